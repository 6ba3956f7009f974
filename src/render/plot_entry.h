#pragma once

#include <QString>

struct FunctionRecord;
struct PlotContext;

// Runs the curve routine of the entry's kind (the first field of Code, split at ";" when
// it holds one, else at ","). evalMode receives what the legend needs: the kind, "Cy" for
// a parametric curve, or the direction of a hyperbola or parabola; an unknown kind draws
// nothing. False when a newer drawing stopped the routine.
bool PlotEntry(const FunctionRecord& record, PlotContext& context, QString& evalMode);

// The kind field of a record's Code.
QString KindOf(const FunctionRecord& record);
