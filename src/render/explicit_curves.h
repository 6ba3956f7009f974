#pragma once

struct FunctionRecord;
struct PlotContext;
namespace expr {
class Program;
}

// The explicit kinds, sampled once every FunctionPrecision pixels across the view (within
// the entry's range), drawn in the entry's colour and width as segments between
// consecutive samples (line mode) or as points. A segment is drawn when both ends are
// defined and one end's value lies in the view; a point is always set. The routines run
// their own copy of the program f, so the one given may be shared between threads.
//
// y = f(x) (kind "y"), followed by its first and second derivative and its integral curve
// when the entry shows them. Returns false when a newer drawing stopped it.
bool PlotExplicitY(const FunctionRecord& record, const expr::Program& f, PlotContext& context);

// x = f(y) (kind "x"): the same with the axes exchanged; no secondary curves.
bool PlotExplicitX(const FunctionRecord& record, const expr::Program& f, PlotContext& context);
