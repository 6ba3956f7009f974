#include "render/derivative_curves.h"

#include "document/function_record.h"
#include "expr/program.h"
#include "render/plot_context.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// The sample positions moved by offset, evaluated as one block.
std::vector<double> valuesAt(const CurveSamples& curve, double offset) {
    std::vector<double> points(curve.samples.count());
    for (std::size_t k = 0; k < points.size(); ++k)
        points[k] = curve.samples.points[k] + offset;
    return EvaluateAll(curve.program, points, curve.constA);
}

// Draws the segment (x1, y1)-(x2, y2) when y1 or y2 lies in the view, or the point
// (x1, y1) in point mode. False when the drawing must stop.
bool drawPiece(const FunctionRecord& record, PlotContext& context, double x1, double y1, double x2,
               double y2) {
    if (record.DrawLines) {
        if (!(context.inRangeY(y1) || context.inRangeY(y2))) return true;
        context.surface.drawLine(x1, y1, x2, y2);
    } else {
        context.surface.drawPoint(x1, y1);
    }
    return context.pieceDrawn();
}

// The lead-in from x0 to the edge of the view: w accumulated with step q, direction +1
// or -1, up to the first undefined value.
double leadIn(const CurveSamples& curve, double x0, double edge, double q, int direction,
              double w) {
    const Samples lead = direction > 0 ? SampleRange(x0, edge, q) : SampleRangeDown(x0, edge, q);
    if (lead.count() == 0) return w;
    const std::vector<double> v = EvaluateAll(curve.program, lead.points, curve.constA);
    const double step = lead.step * direction;
    for (std::size_t k = 0; k < lead.count(); ++k) {
        if (!IsDefined(v[k + 1])) break;
        w = w + v[k + 1] * step;
    }
    return w;
}

// One pass of the integral curve from u0 to the far edge; false when the drawing must stop.
bool integralPass(const FunctionRecord& record, const CurveSamples& curve, PlotContext& context,
                  double u0, double edge, double h, double w, int direction) {
    const Samples pass = direction > 0 ? SampleRange(u0, edge, h) : SampleRangeDown(u0, edge, h);
    if (pass.count() == 0) return true;
    const std::vector<double> v = EvaluateAll(curve.program, pass.points, curve.constA);
    const double step = pass.step * direction;
    for (std::size_t k = 0; k < pass.count(); ++k) {
        const double a = w;
        if (!IsDefined(v[k + 1])) break;
        w = w + v[k + 1] * step;
        // The curve is not resumed once it has left the view vertically.
        if (!(context.inRangeY(a) || context.inRangeY(w))) break;
        if (!drawPiece(record, context, pass.points[k], a, pass.points[k + 1], w)) return false;
    }
    return true;
}

}  // namespace

bool PlotFirstDerivative(const FunctionRecord& record, const CurveSamples& curve,
                         PlotContext& context) {
    context.progress(QCoreApplication::translate("Renderer", "条一导("), 0.2);
    context.surface.setPen(record.D1Width, record.D1Colour);
    const double h = curve.samples.step;
    const std::vector<double>& xs = curve.samples.points;
    const std::vector<double> a = valuesAt(curve, -h / 2);
    const std::vector<double> b = valuesAt(curve, h / 2);
    const std::vector<double> c =
        record.DrawLines ? valuesAt(curve, 1.5 * h) : std::vector<double>();
    for (std::size_t k = 0; k < curve.samples.count(); ++k) {
        if (!IsDefined(a[k]) || !IsDefined(b[k])) continue;
        const double d0 = (b[k] - a[k]) / h;
        double d1 = d0;
        if (record.DrawLines) {
            if (!IsDefined(c[k])) continue;
            d1 = (c[k] - b[k]) / h;
        }
        if (!drawPiece(record, context, xs[k], d0, xs[k + 1], d1)) return false;
    }
    return true;
}

bool PlotSecondDerivative(const FunctionRecord& record, const CurveSamples& curve,
                          PlotContext& context) {
    context.progress(QCoreApplication::translate("Renderer", "条二导("), 0.4);
    context.surface.setPen(record.D2Width, record.D2Colour);
    const double h = curve.samples.step;
    const std::vector<double>& xs = curve.samples.points;
    const std::vector<double>& f = curve.values;  // f(x) at k, f(x + h) at k + 1
    const std::vector<double> a = valuesAt(curve, -h);
    const std::vector<double> g = record.DrawLines ? valuesAt(curve, 2 * h) : std::vector<double>();
    for (std::size_t k = 0; k < curve.samples.count(); ++k) {
        const double b = f[k], c = f[k + 1];
        if (!IsDefined(a[k]) || !IsDefined(b) || !IsDefined(c)) continue;
        const double d0 = ((c - b) / h - (b - a[k]) / h) / h;
        double d1 = d0;
        if (record.DrawLines) {
            if (!IsDefined(g[k])) continue;
            d1 = ((g[k] - c) / h - (c - b) / h) / h;
        }
        if (!drawPiece(record, context, xs[k], d0, xs[k + 1], d1)) return false;
    }
    return true;
}

bool PlotIntegral(const FunctionRecord& record, const CurveSamples& curve, PlotContext& context) {
    context.progress(QCoreApplication::translate("Renderer", "条积分("), 0.6);
    context.surface.setPen(record.IntWidth, record.IntColour);
    if (curve.samples.count() == 0) return true;
    const double s = curve.start, e = curve.end, h = curve.samples.step;
    const double x0 = record.IntStartX;

    // The lead-in step stays near 10000 steps for a start at the origin and a view far
    // from it (the rule tests the edge itself, not its distance from x0).
    double w = record.IntStartY;
    if (x0 < s) w = leadIn(curve, x0, s, s / h > 10000 ? s / 10000 : h, 1, w);
    if (!integralPass(record, curve, context, std::max(s, x0), e, h, w, 1)) return false;

    w = record.IntStartY;
    if (x0 > e) w = leadIn(curve, x0, e, e / h > 10000 ? e / 10000 : h, -1, w);
    return integralPass(record, curve, context, std::min(e, x0), s, h, w, -1);
}
