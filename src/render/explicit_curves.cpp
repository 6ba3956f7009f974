/*
 * Draws the explicit curves y = f(x) and x = f(y). Each routine clips the entry's range to the
 * view and samples it once every FunctionPrecision pixels. It evaluates its own copy of the
 * program at every sample, then draws segments or points and checks after each piece whether a
 * newer drawing has stopped it. For y = f(x) the samples and values then go as one CurveSamples to
 * the first-derivative, second-derivative and integral routines, in that order, and the first
 * false ends the chain.
 */
#include "render/explicit_curves.h"

#include "document/function_record.h"
#include "expr/program.h"
#include "render/derivative_curves.h"
#include "render/plot_context.h"
#include "render/sampling.h"

#include <algorithm>

bool PlotExplicitY(const FunctionRecord& record, const expr::Program& f, PlotContext& context) {
    const SettingsRecord& s = context.settings;
    Surface& surface = context.surface;
    const expr::Program program = f;
    // The sampled span is the overlap of the entry's range and the view; e.g. range [-10, 2] in a
    // view [-5, 5] is sampled over [-5, 2].
    const double start = std::max(record.RangeBegin, s.XMin);
    const double end = std::min(record.RangeEnd, s.XMax);
    const Samples samples = SampleRange(start, end, context.pixelX() * s.FunctionPrecision);
    const std::vector<double> values = EvaluateAll(program, samples.points, record.ConstA);
    const std::vector<double>& xs = samples.points;

    surface.setPen(record.Width, record.Colour);
    for (std::size_t k = 0; k < samples.count(); ++k) {
        const double y1 = values[k];
        if (!IsDefined(y1)) continue;
        if (record.DrawLines) {
            const double y2 = values[k + 1];
            // A segment needs both ends defined and at least one end within the view's y range;
            // otherwise it is skipped, and the sample k is still counted.
            if (!IsDefined(y2) || !(context.inRangeY(y1) || context.inRangeY(y2))) continue;
            surface.drawLine(xs[k], y1, xs[k + 1], y2);
        } else {
            surface.drawPoint(xs[k], y1);
        }
        if (!context.pieceDrawn()) return false;
    }

    // CurveSamples only refers to program, samples and values, so these locals must outlive the
    // three calls below.
    const CurveSamples curve{program, start, end, samples, values, record.ConstA};
    if (record.D1Show && !PlotFirstDerivative(record, curve, context)) return false;
    if (record.D2Show && !PlotSecondDerivative(record, curve, context)) return false;
    if (record.IntShow && !PlotIntegral(record, curve, context)) return false;
    return true;
}

bool PlotExplicitX(const FunctionRecord& record, const expr::Program& f, PlotContext& context) {
    const SettingsRecord& s = context.settings;
    Surface& surface = context.surface;
    const expr::Program program = f;
    const Samples samples =
        SampleRange(std::max(record.RangeBegin, s.YMin), std::min(record.RangeEnd, s.YMax),
                    context.pixelY() * s.FunctionPrecision);
    const std::vector<double> values = EvaluateAll(program, samples.points, record.ConstA);
    const std::vector<double>& ys = samples.points;

    surface.setPen(record.Width, record.Colour);
    for (std::size_t k = 0; k < samples.count(); ++k) {
        const double x1 = values[k];
        if (!IsDefined(x1)) continue;
        if (record.DrawLines) {
            const double x2 = values[k + 1];
            if (!IsDefined(x2) || !(context.inRangeX(x1) || context.inRangeX(x2))) continue;
            surface.drawLine(x1, ys[k], x2, ys[k + 1]);
        } else {
            surface.drawPoint(x1, ys[k]);
        }
        if (!context.pieceDrawn()) return false;
    }
    return true;
}
