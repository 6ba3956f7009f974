#pragma once

#include "render/sampling.h"

#include <vector>

struct FunctionRecord;
struct PlotContext;
namespace expr {
class Program;
}

// The samples of a drawn y = f(x) curve: its program, its sampling range [start, end],
// the sample positions with the step h, and f at each of them.
struct CurveSamples {
    const expr::Program& program;
    double start, end;
    const Samples& samples;
    const std::vector<double>& values;
    double constA;
};

// The secondary curves of a y = f(x) entry, each in its own colour and width, in the
// entry's line or point mode, each announcing itself in the progress text first. Each
// returns false when a newer drawing stopped it.
//
// First derivative: central difference (f(x + h/2) - f(x - h/2)) / h at every sample.
bool PlotFirstDerivative(const FunctionRecord& record, const CurveSamples& curve,
                         PlotContext& context);
// Second derivative: second difference (f(x + h) - 2 f(x) + f(x - h)) / h^2, written as
// the difference of two first differences.
bool PlotSecondDerivative(const FunctionRecord& record, const CurveSamples& curve,
                          PlotContext& context);
// The integral curve through (IntStartX, IntStartY): right-hand rectangle sums outwards
// from the start point, rightwards then leftwards. A start point outside the view is
// reached by a lead-in that only accumulates (at most MaxSamples steps, coarsened beyond).
// Each pass stops at the first undefined value and where the curve leaves the view.
bool PlotIntegral(const FunctionRecord& record, const CurveSamples& curve, PlotContext& context);
