#pragma once

#include <QString>

struct FunctionRecord;
struct PlotContext;
struct PreparedCurve;

// Runs the curve routine of the entry's kind on its prepared curve (made from its Code).
// evalMode receives what the legend needs: the kind, "Cy" for a parametric curve, or the
// direction of a hyperbola or parabola; an unknown kind draws nothing. False when a newer
// drawing stopped the routine.
bool PlotEntry(const FunctionRecord& record, const PreparedCurve& curve, PlotContext& context,
               QString& evalMode);
