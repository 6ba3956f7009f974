#pragma once

struct FunctionRecord;
struct PlotContext;
namespace expr {
class Program;
}

// The kinds sampled along a parameter instead of x, in the entry's colour and width, as
// segments between consecutive samples (line mode; a segment is drawn when both ends
// exist and it is in view: an end's x and an end's y in the view's ranges) or as points.
// Each runs its own copies of the programs given (they may be shared between threads) and
// returns false when a newer drawing stopped it.

// x = X(t), y = Y(t) (kind "C"), t sampled by ParamPrecisionType: 0 geometrically over
// +-1e-10 .. +-1e10 (and t = 0 as a point), 1 over the range (-10..10 when open) in
// 1000 * 2^(4 - ParamPrecision) steps, 2 across the view one pixel apart.
bool PlotParametric(const FunctionRecord& record, const expr::Program& x, const expr::Program& y,
                    PlotContext& context);

// r = f(θ) (kind "P"), θ sampled by PolarPrecisionType: 0 in 200 * PolarPrecision steps
// over the range (-2π..2π when open), 1 with the step π/100 / PolarPrecision over it, 2
// across the view every FunctionPrecision pixels.
bool PlotPolar(const FunctionRecord& record, const expr::Program& r, PlotContext& context);

// θ = f(r) (kind "B"), r sampled every FunctionPrecision pixels over the radii that can
// be visible (within the entry's range).
bool PlotAngleOfRadius(const FunctionRecord& record, const expr::Program& theta,
                       PlotContext& context);
