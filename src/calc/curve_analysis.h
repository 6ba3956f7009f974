#pragma once

#include "calc/function_calculator.h"

#include <optional>
#include <vector>

struct FunctionRecord;

// Zeros, extrema and intersections of y = f(x) curves over a range [xMin, xMax], shared by
// the window and `curvista-cli`. A function is a callable that returns UndefinedValue where
// it is undefined (calc::Function).
//
// The range is sampled at `samples` + 1 evenly spaced points (at least MinimumSamples, at
// most MaximumSamples), and every feature the samples show is refined to full double
// precision where the mathematics allows it (a simple zero), and to about 1e-10 of the
// sample spacing otherwise (an extremum, a touching zero). Only points where the function
// is continuous count: a pole, a jump or an undefined gap is neither a zero nor an
// extremum, and a flat stretch (a constant) has none of either.
//
// Results come in ascending x, each once. A range that IsAnalysableRange refuses gives no
// results. The work is bounded by the sample count: no range or function makes it hang.
namespace calc {

inline constexpr int MinimumSamples = 10000;
inline constexpr int MaximumSamples = 1 << 20;

struct Extremum {
    double x = 0;
    double y = 0;
    bool maximum = false;  // a local maximum, otherwise a local minimum
};

struct CurvePoint {
    double x = 0;
    double y = 0;
};

// Both ends finite and xMin < xMax.
bool IsAnalysableRange(double xMin, double xMax);

// The zeros in [xMin, xMax], ends included: sign changes across which f is continuous, and
// touching zeros (an extremum whose value is zero within rounding, corners included).
std::vector<double> FindZeros(const Function& f, double xMin, double xMax, int samples);

// The local maxima and minima strictly inside (xMin, xMax), corners included.
std::vector<Extremum> FindExtrema(const Function& f, double xMin, double xMax, int samples);

// The points where the curves of f and g meet, tangencies included: the zeros of f - g,
// with y = f(x).
std::vector<CurvePoint> FindIntersections(const Function& f, const Function& g, double xMin,
                                          double xMax, int samples);

// A y = f(x) record of the function table as the plotter draws it: its compiled code with
// the record's constant a, on the part of [xMin, xMax] inside the record's own range.
struct ExplicitCurve {
    Function f;
    double begin = 0;
    double end = 0;
};
// Nothing for a record of another kind.
std::optional<ExplicitCurve> ExplicitCurveOf(const FunctionRecord& record, double xMin,
                                             double xMax);

}  // namespace calc
