/*
 * Samples parametric, polar and angle-of-radius curves along a parameter and turns each sample
 * into an (x, y) point for drawCurve. Each routine picks its sampling from the settings' precision
 * type and the entry's range, evaluates its own programs over all samples with the entry's ConstA,
 * and stops once pieceDrawn reports a newer drawing.
 */
#include "render/parametric_polar_curves.h"

#include "document/function_record.h"
#include "expr/program.h"
#include "render/plot_context.h"
#include "render/sampling.h"
#include "render/view.h"

#include <algorithm>
#include <cmath>

namespace {

// A point of the curve at every parameter value; missing where either coordinate is.
struct CurvePoints {
    // xs[k] and ys[k] belong to the same sample, so one undefined coordinate removes the whole
    // point.
    std::vector<double> xs, ys;
    bool exists(std::size_t k) const { return IsDefined(xs[k]) && IsDefined(ys[k]); }
};

// Draws the curve through the points of one sampling: segment k joins point k and point
// k + 1 (the next parameter value). False when the drawing must stop.
bool drawCurve(const FunctionRecord& record, PlotContext& context, const CurvePoints& p,
               std::size_t count) {
    // A missing point makes a gap: nothing is drawn from it, and the segment into it was already
    // skipped at k - 1.
    for (std::size_t k = 0; k < count; ++k) {
        if (!p.exists(k)) continue;
        if (record.DrawLines) {
            // Both ends must exist, and the view test is loose: an x from one end and a y from the
            // other can satisfy it.
            if (!p.exists(k + 1) ||
                !context.segmentInView(p.xs[k], p.ys[k], p.xs[k + 1], p.ys[k + 1]))
                continue;
            context.surface.drawLine(p.xs[k], p.ys[k], p.xs[k + 1], p.ys[k + 1]);
        } else {
            context.surface.drawPoint(p.xs[k], p.ys[k]);
        }
        // Checked only after something was drawn; false ends the whole curve, not just this
        // sample.
        if (!context.pieceDrawn()) return false;
    }
    return true;
}

// A bound at or beyond NoBound in size marks an open end: openLow(-NoBound, -10) gives -10, while
// openLow(-3, -10) stays -3.
double openLow(double bound, double open) {
    return bound <= -NoBound ? open : bound;
}
double openHigh(double bound, double open) {
    return bound >= NoBound ? open : bound;
}

class Parametric {
public:
    Parametric(const FunctionRecord& record, const expr::Program& x, const expr::Program& y,
               PlotContext& context)
        : m_record(record), m_context(context), m_x(x), m_y(y) {}

    CurvePoints points(const std::vector<double>& ts) const {
        return {EvaluateAll(m_x, ts, m_record.ConstA), EvaluateAll(m_y, ts, m_record.ConstA)};
    }

    // An empty sampling draws nothing and counts as finished; otherwise both coordinates are
    // evaluated for every sample before anything is drawn.
    bool draw(const Samples& samples) const {
        return samples.count() == 0 ||
               drawCurve(m_record, m_context, points(samples.points), samples.count());
    }

private:
    const FunctionRecord& m_record;
    PlotContext& m_context;
    expr::Program m_x, m_y;
};

}  // namespace

bool PlotParametric(const FunctionRecord& record, const expr::Program& x, const expr::Program& y,
                    PlotContext& context) {
    const SettingsRecord& s = context.settings;
    context.surface.setPen(record.Width, record.Colour);
    const Parametric curve(record, x, y, context);
    switch (s.ParamPrecisionType) {
        case 0: {
            const CurvePoints origin = curve.points({0.0});
            if (origin.exists(0)) {
                context.surface.drawPoint(origin.xs[0], origin.ys[0]);
                if (!context.pieceDrawn()) return false;
            }
            // 20 decades on each side at 0.01 * 2^(ParamPrecision - 2) decades a step.
            const double q = std::pow(10.0, 0.01 * std::exp2(s.ParamPrecision - 2));
            return curve.draw(GeometricSamples(-1e-10, 1e10, q)) &&
                   curve.draw(GeometricSamples(1e-10, 1e10, q));
        }
        case 1: {
            const double start = openLow(record.RangeBegin, -10);
            const double end = openHigh(record.RangeEnd, 10);
            // An open range with ParamPrecision 4 gives 20 / 1000 = 0.02; each step lower doubles
            // the sample count.
            const double step = (end - start) / (1000 * std::exp2(4 - s.ParamPrecision));
            return curve.draw(SampleRange(start, end, step));
        }
        case 2:
            // t runs across the view's x range, narrowed to the entry's range, one x pixel apart.
            return curve.draw(SampleRange(std::max(record.RangeBegin, s.XMin),
                                          std::min(record.RangeEnd, s.XMax), context.pixelX()));
        default:
            return true;
    }
}

bool PlotPolar(const FunctionRecord& record, const expr::Program& f, PlotContext& context) {
    const SettingsRecord& s = context.settings;
    Samples samples;
    if (s.PolarPrecisionType == 0 || s.PolarPrecisionType == 1) {
        const double start = openLow(record.RangeBegin, -2 * Pi);
        const double end = openHigh(record.RangeEnd, 2 * Pi);
        // With the open range 4π and PolarPrecision 1, type 0 gives a step of about 0.063, while
        // type 1 gives about 0.031.
        const double step = s.PolarPrecisionType == 0 ? (end - start) * 0.005 / s.PolarPrecision
                                                      : 0.0314159265358979 / s.PolarPrecision;
        samples = SampleRange(start, end, step);
    } else if (s.PolarPrecisionType == 2) {
        samples =
            SampleRange(std::max(record.RangeBegin, s.XMin), std::min(record.RangeEnd, s.XMax),
                        context.pixelX() * s.FunctionPrecision);
    }
    if (samples.count() == 0) return true;
    const expr::Program program = f;
    const std::vector<double> r = EvaluateAll(program, samples.points, record.ConstA);
    CurvePoints p{std::vector<double>(r.size()), std::vector<double>(r.size())};
    for (std::size_t k = 0; k < r.size(); ++k) {
        const double theta = samples.points[k];
        // A negative r puts the point on the opposite side of the origin; an undefined r leaves
        // both coordinates undefined, so drawCurve breaks the curve there.
        p.xs[k] = IsDefined(r[k]) ? r[k] * std::cos(theta) : UndefinedValue;
        p.ys[k] = IsDefined(r[k]) ? r[k] * std::sin(theta) : UndefinedValue;
    }
    context.surface.setPen(record.Width, record.Colour);
    return drawCurve(record, context, p, samples.count());
}

bool PlotAngleOfRadius(const FunctionRecord& record, const expr::Program& f, PlotContext& context) {
    const SettingsRecord& s = context.settings;
    // The radii a visible point can have.
    auto distanceFromZero = [](double low, double high) {
        return low <= 0 && 0 <= high ? 0.0 : std::min(std::abs(low), std::abs(high));
    };
    // rNear and rFar are the distances from the origin to the nearest and farthest points of the
    // view: x -5..5 and y 2..4 give rNear = 2 and rFar = hypot(4, 5) ≈ 6.4.
    const double rNear =
        std::hypot(distanceFromZero(s.YMin, s.YMax), distanceFromZero(s.XMin, s.XMax));
    const double rFar = std::hypot(std::max(std::abs(s.YMin), std::abs(s.YMax)),
                                   std::max(std::abs(s.XMin), std::abs(s.XMax)));
    // The entry's range is narrowed to those radii; if nothing is left, no samples are made and
    // the routine returns true.
    const double start = record.RangeBegin > rNear ? record.RangeBegin : rNear;
    const double end = record.RangeEnd < rFar ? record.RangeEnd : rFar;
    const Samples samples = SampleRange(start, end, context.pixelX() * s.FunctionPrecision);
    if (samples.count() == 0) return true;
    const expr::Program program = f;
    const std::vector<double> theta = EvaluateAll(program, samples.points, record.ConstA);
    CurvePoints p{std::vector<double>(theta.size()), std::vector<double>(theta.size())};
    for (std::size_t k = 0; k < theta.size(); ++k) {
        const double r = samples.points[k];
        p.xs[k] = IsDefined(theta[k]) ? r * std::cos(theta[k]) : UndefinedValue;
        p.ys[k] = IsDefined(theta[k]) ? r * std::sin(theta[k]) : UndefinedValue;
    }
    context.surface.setPen(record.Width, record.Colour);
    return drawCurve(record, context, p, samples.count());
}
