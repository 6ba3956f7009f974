#pragma once

#include <QString>

struct FunctionRecord;
struct PlotContext;
namespace curve {
struct Conic;
}

// Conic sections, drawn from closed formulas (no evaluator), always as lines in the
// entry's colour and width. The conic's tag and numbers, as its Code writes them:
//   QC,a,b,r          circle about (a, b) with radius |r|
//   QE,a,b,h,k        (x-h)^2/a^2 + (y-k)^2/b^2 = 1
//   QH,a,b,h,k,t      t = 1: (x-h)^2/a^2 - (y-k)^2/b^2 = 1; t = 2: the same along y
//   QP,p,t,h,k        t = 1: (y-k)^2 = 2p(x-h); t = 2: (x-h)^2 = 2p(y-k)
//   Quad,A,B,C,D,E,F  A x^2 + B xy + C y^2 + D x + E y + F = 0
// (flags that follow the numbers are not read here). Curves are scanned one pixel apart
// across the view; asymptotes and directrices are drawn when the entry shows them. A
// step whose computation fails (a square root of a negative number, a division by zero,
// an overflow) is skipped.
//
// Returns false when a newer drawing stopped it. evalMode receives what the legend needs:
// the kind, or QHX / QHY / QPX / QPY for the direction of a hyperbola or parabola.
bool PlotConic(const FunctionRecord& record, const curve::Conic& conic, PlotContext& context,
               QString& evalMode);
