/*
 * Turns function-table records into traceable curves and answers pointer queries about them in
 * pixels. TracedCurve::of compiles a record into one or two programs, at maps a parameter to a
 * world point by the record's kind, and searchRange bounds the parameters worth searching in a
 * TraceView. FollowPointer, StepAlong and PixelDistance move between pixels and world coordinates
 * through the view, and PickCurve runs PixelDistance over the visible slots to choose one. The y
 * and x kinds are read straight off the pointer's column or row; the other kinds go through an
 * evenly sampled search refined by golden section.
 */
#include "calc/curve_trace.h"

#include "calc/function_calculator.h"
#include "calc/golden_section.h"
#include "core/constants.h"
#include "document/curve_description.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace calc {

namespace {

// The open parameter ends used for θ when ρ=f(θ) has an unbounded range.
constexpr double TwoPi = 6.28318530717959;
// Samples of the parameter when the nearest point is searched: fine enough that the
// refinement between two neighbours finds the nearest point of a curve that winds a few
// times across the view.
constexpr int SearchSamples = 4000;
// Bounds both the golden-section refinement and the halving or doubling loop in StepAlong.
constexpr int RefineSteps = 60;
// Around the pointer, y=f(x) and x=f(y) are sampled this far on either side and this
// finely, in pixels: a steep curve passes near the pointer away from its own column.
constexpr double NearbyPixels = 8;
// From -8 to 8 pixels in quarter-pixel steps gives 65 samples, all exact because 0.25 is a power
// of two.
constexpr double NearbyStep = 0.25;

// The UndefinedValue marker, an infinity and a NaN all count as no point.
bool defined(double v) {
    return v != UndefinedValue && std::isfinite(v);
}

double pixelDistance(QPointF a, QPointF b) {
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

// Projects p onto the segment with t clamped to [0, 1], so the nearest point never leaves a..b; a
// zero-length segment falls back to the distance from a.
double segmentDistance(QPointF p, QPointF a, QPointF b) {
    const QPointF ab = b - a;
    const double length2 = QPointF::dotProduct(ab, ab);
    if (length2 == 0) return pixelDistance(p, a);
    const double t = std::clamp(QPointF::dotProduct(p - a, ab) / length2, 0.0, 1.0);
    return pixelDistance(p, a + t * ab);
}

// The distance of the pointer from the point at parameter t, infinite where there is none.
double distanceAt(const TracedCurve& curve, const TraceView& view, QPointF pixel, double t) {
    const TracePoint p = curve.at(t);
    return p.point ? pixelDistance(view.toPixel(*p.point), pixel)
                   : std::numeric_limits<double>::infinity();
}

// The parameter nearest to the pointer: the best of evenly spaced samples, refined by a
// golden-section search between its neighbours.
std::optional<double> nearestParameter(const TracedCurve& curve, const TraceView& view,
                                       QPointF pixel) {
    const auto [low, high] = curve.searchRange(view);
    // Written negated so that a NaN end also gives nothing, as does a record range that lies
    // wholly outside the view (low > high).
    if (!(low <= high)) return std::nullopt;
    const double step = (high - low) / SearchSamples;
    int best = -1;
    double bestDistance = std::numeric_limits<double>::infinity();
    for (int k = 0; k <= SearchSamples; ++k) {
        const double d = distanceAt(curve, view, pixel, low + k * step);
        if (d < bestDistance) {
            bestDistance = d;
            best = k;
        }
    }
    // best stays -1 only when every sample was infinitely far, that is, no sample had a point.
    if (best < 0) return std::nullopt;
    const double t = low + best * step;
    // The bracket is the best sample's two neighbours, clamped to the first and last samples, with
    // the best sample and its distance passed as the starting guess.
    return GoldenSectionMinimum([&](double u) { return distanceAt(curve, view, pixel, u); },
                                low + std::max(best - 1, 0) * step,
                                low + std::min(best + 1, SearchSamples) * step, t, bestDistance,
                                RefineSteps);
}

}  // namespace

TraceView TraceView::of(const SettingsRecord& view, QSize pixels) {
    // Width and height are kept at least 1 so that toWorld never divides by zero.
    return TraceView{view.XMin, view.XMax, view.YMin, view.YMax, pixels.expandedTo(QSize(1, 1))};
}

QPointF TraceView::toPixel(QPointF world) const {
    // Pixel rows grow downwards, so world yMax maps to row 0; for x in 0..10 on 100 pixels, x =
    // 2.5 maps to column 25.
    return {(world.x() - xMin) * pixels.width() / (xMax - xMin),
            (yMax - world.y()) * pixels.height() / (yMax - yMin)};
}

QPointF TraceView::toWorld(QPointF pixel) const {
    return {xMin + pixel.x() * (xMax - xMin) / pixels.width(),
            yMax - pixel.y() * (yMax - yMin) / pixels.height()};
}

std::optional<TracedCurve> TracedCurve::of(const FunctionRecord& record) {
    const CurveDescription description = DescribeCurve(record.Code);
    TracedCurve curve;
    curve.m_kind = record.kind();
    // Parametric records need separate programs for X(t) and Y(t); every other expression kind
    // uses m_first alone.
    if (const auto* p = std::get_if<curve::Parametric>(&description)) {
        curve.m_first = expr::Program::fromCode(p->xTokens);
        curve.m_second = expr::Program::fromCode(p->yTokens);
    } else if (const auto* e = std::get_if<curve::Expression>(&description)) {
        curve.m_first = expr::Program::fromCode(e->tokens);
    } else {
        return std::nullopt;
    }
    curve.m_constA = record.ConstA;
    curve.m_begin = record.RangeBegin;
    curve.m_end = record.RangeEnd;
    return curve;
}

double TracedCurve::value(const expr::Program& program, double parameter) const {
    return program.evaluate(parameter, m_constA);
}

TracePoint TracedCurve::at(double parameter) const {
    TracePoint result{parameter, std::nullopt};
    // The negated range test also rejects a NaN parameter, and isfinite rejects infinities even
    // when the range ends are infinite.
    if (!(parameter >= m_begin && parameter <= m_end) || !std::isfinite(parameter)) return result;
    const double v = value(m_first, parameter);
    if (!defined(v)) return result;
    // y: (t, f); x: (f, t); P: ρ=f(θ) turned into Cartesian form; B: θ=f(ρ) with the parameter as
    // radius; otherwise parametric, where Y(t) must be defined too.
    switch (m_kind.unicode()) {
        case u'y':
            result.point = QPointF(parameter, v);
            break;
        case u'x':
            result.point = QPointF(v, parameter);
            break;
        case u'P':
            result.point = QPointF(v * std::cos(parameter), v * std::sin(parameter));
            break;
        case u'B':
            result.point = QPointF(parameter * std::cos(v), parameter * std::sin(v));
            break;
        default: {
            const double y = value(m_second, parameter);
            if (defined(y)) result.point = QPointF(v, y);
            break;
        }
    }
    return result;
}

std::pair<double, double> TracedCurve::searchRange(const TraceView& view) const {
    const auto within = [this](double low, double high) {
        return std::pair(std::max(m_begin, low), std::min(m_end, high));
    };
    const auto closed = [this](double open) {
        // An end at or beyond ±NoBound counts as open and is replaced by ±open.
        return std::pair(m_begin <= -NoBound ? -open : m_begin, m_end >= NoBound ? open : m_end);
    };
    switch (m_kind.unicode()) {
        case u'y':
            return within(view.xMin, view.xMax);
        case u'x':
            return within(view.yMin, view.yMax);
        case u'P':
            return closed(TwoPi);
        case u'B': {
            // The largest distance from the origin to a corner of the view, so every visible point
            // has a radius of at most rMax.
            const double rMax = std::max(std::hypot(view.xMin, view.yMin),
                                         std::max(std::hypot(view.xMin, view.yMax),
                                                  std::max(std::hypot(view.xMax, view.yMin),
                                                           std::hypot(view.xMax, view.yMax))));
            return within(-rMax, rMax);
        }
        default:
            return closed(10);
    }
}

std::optional<double> TracedCurve::slopeAt(double x) const {
    if (m_kind != u'y') return std::nullopt;
    const double h = DerivativeStep(x);
    const TracePoint left = at(x - h / 2);
    const TracePoint right = at(x + h / 2);
    if (!left.point || !right.point) return std::nullopt;
    // Central difference over x ± h/2, using the same step as DerivativeAt in the function
    // calculator.
    const double slope = (right.point->y() - left.point->y()) / h;
    if (!std::isfinite(slope)) return std::nullopt;
    return slope;
}

TracePoint FollowPointer(const TracedCurve& curve, const TraceView& view, QPointF pixel) {
    const QPointF world = view.toWorld(pixel);
    switch (curve.kind().unicode()) {
        case u'y':
            // Only the pointer's column matters here; its height is ignored.
            return curve.at(world.x());
        case u'x':
            return curve.at(world.y());
        default: {
            const std::optional<double> t = nearestParameter(curve, view, pixel);
            return t ? curve.at(*t) : TracePoint{};
        }
    }
}

TracePoint StepAlong(const TracedCurve& curve, const TraceView& view, double parameter,
                     int direction) {
    // A direction of 0 counts as forwards.
    const double sign = direction < 0 ? -1 : 1;
    if (curve.kind() == u'y')
        return curve.at(parameter + sign * (view.xMax - view.xMin) / view.pixels.width());
    if (curve.kind() == u'x')
        return curve.at(parameter + sign * (view.yMax - view.yMin) / view.pixels.height());
    const auto [low, high] = curve.searchRange(view);
    double step = (high - low) / SearchSamples;
    // Falls back to a fixed step when the search range is empty, degenerate or NaN.
    if (!(step > 0)) step = 1e-3;
    const TracePoint from = curve.at(parameter);
    // Without a starting point there is nothing to measure against, so one plain step is taken.
    if (!from.point) return curve.at(parameter + sign * step);
    const QPointF start = view.toPixel(*from.point);
    // Halve or double the step until the point moves by half a pixel to one and a half.
    for (int i = 0; i < RefineSteps; ++i) {
        const TracePoint next = curve.at(parameter + sign * step);
        // Leaving here makes the final call repeat the same step, so the result is that same
        // missing point.
        if (!next.point) break;
        const double moved = pixelDistance(view.toPixel(*next.point), start);
        if (moved < 0.5)
            step *= 2;
        else if (moved > 1.5)
            step /= 2;
        else
            return next;
    }
    // After RefineSteps rounds without landing between 0.5 and 1.5 pixels, the last step tried is
    // used.
    return curve.at(parameter + sign * step);
}

std::optional<double> PixelDistance(const TracedCurve& curve, const TraceView& view,
                                    QPointF pixel) {
    const QChar kind = curve.kind();
    // For parametric and polar kinds the distance is measured to the nearest point that
    // FollowPointer finds.
    if (kind != u'y' && kind != u'x') {
        const TracePoint nearest = FollowPointer(curve, view, pixel);
        if (!nearest.point) return std::nullopt;
        return pixelDistance(view.toPixel(*nearest.point), pixel);
    }
    // The polyline through the points a few pixels either side of the pointer, leaving out
    // the jumps across a pole or a gap that the plot does not join either.
    const double span = kind == u'y' ? view.pixels.height() : view.pixels.width();
    std::optional<double> best;
    std::optional<QPointF> previous;
    for (double offset = -NearbyPixels; offset <= NearbyPixels; offset += NearbyStep) {
        const QPointF along = kind == u'y' ? QPointF(pixel.x() + offset, pixel.y())
                                           : QPointF(pixel.x(), pixel.y() + offset);
        const QPointF world = view.toWorld(along);
        const TracePoint p = curve.at(kind == u'y' ? world.x() : world.y());
        if (!p.point) {
            // Forgetting the previous point keeps any segment from bridging an undefined sample.
            previous.reset();
            continue;
        }
        const QPointF here = view.toPixel(*p.point);
        double d = pixelDistance(here, pixel);
        // A segment is used only between consecutive defined samples closer than span; otherwise
        // only the sample itself counts.
        if (previous && pixelDistance(*previous, here) < span)
            d = std::min(d, segmentDistance(pixel, *previous, here));
        if (!best || d < *best) best = d;
        previous = here;
    }
    return best;
}

int PickCurve(const FunctionTable& table, const TraceView& view, QPointF pixel, double tolerance) {
    int picked = 0;
    // Starting at tolerance means only curves within it can be picked, and <= lets a later slot at
    // an equal distance replace an earlier one.
    double nearest = tolerance;
    for (int slot = 1; slot <= table.FunctionCount; ++slot) {
        if (!table[slot].Visible) continue;
        const std::optional<TracedCurve> curve = TracedCurve::of(table[slot]);
        if (!curve) continue;
        const std::optional<double> d = PixelDistance(*curve, view, pixel);
        if (d && *d <= nearest) {
            nearest = *d;
            picked = slot;
        }
    }
    return picked;
}

}  // namespace calc
