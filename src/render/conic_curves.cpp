/*
 * Draws conic sections on the plot surface. PlotConic sets the pen, wraps the context in a
 * ConicPainter and dispatches on the shape. Circles and ellipses become one ellipse primitive.
 * Axis-aligned hyperbolas and parabolas are sampled as x = f(y) or y = f(x). The general quadratic
 * goes to GeneralConic, which draws asymptotes and directrices and then solves the equation column
 * by column and row by row. Every drawing call returns false when the context says to stop, and
 * the && chains pass that straight back out. evalMode starts as the shape's tag and is refined for
 * oriented hyperbolas and parabolas.
 */
#include "render/conic_curves.h"

#include "document/curve_description.h"
#include "document/function_record.h"
#include "render/plot_context.h"
#include "render/sampling.h"

#include <algorithm>
#include <cmath>

namespace {

// Draws pieces of a conic on the context's surface; every method returns false when the
// drawing must stop.
class ConicPainter {
public:
    // m_s is the context's settings, whose XMin..XMax and YMin..YMax bound the view.
    explicit ConicPainter(PlotContext& context) : m_c(context), m_s(context.settings) {}

    // The curve y = f(x) for x over [from, to], one pixel apart; with rangeTest a segment
    // is drawn only when one end's y lies in the view.
    template <class F>
    bool columns(double from, double to, F f, bool rangeTest) {
        // Infinite bounds are clamped to the view, so a scan from -INFINITY to INFINITY covers
        // exactly the visible range. The loop reads points[k + 1] for k < count(), so there is one
        // more sample point than count().
        const Samples xs = SampleRange(std::max(from, m_s.XMin), std::min(to, m_s.XMax), step());
        std::vector<double> ys(xs.points.size());
        for (std::size_t k = 0; k < ys.size(); ++k)
            ys[k] = f(xs.points[k]);
        for (std::size_t k = 0; k < xs.count(); ++k) {
            if (rangeTest && !(m_c.inRangeY(ys[k]) || m_c.inRangeY(ys[k + 1]))) continue;
            if (!segment(xs.points[k], ys[k], xs.points[k + 1], ys[k + 1])) return false;
        }
        return true;
    }

    // The curve x = f(y) for y over [from, to], one pixel (along x) apart.
    template <class F>
    bool rows(double from, double to, F f, bool rangeTest) {
        const Samples ys = SampleRange(std::max(from, m_s.YMin), std::min(to, m_s.YMax), step());
        std::vector<double> xs(ys.points.size());
        for (std::size_t k = 0; k < xs.size(); ++k)
            xs[k] = f(ys.points[k]);
        for (std::size_t k = 0; k < ys.count(); ++k) {
            if (rangeTest && !(m_c.inRangeX(xs[k]) || m_c.inRangeX(xs[k + 1]))) continue;
            if (!segment(xs[k], ys.points[k], xs[k + 1], ys.points[k + 1])) return false;
        }
        return true;
    }

    // The line through (x0, y0) with the slope, from x = XMax to x = XMin. A vertical
    // line, or one too steep for that, runs from y = YMax to y = YMin instead.
    bool lineWithSlope(double x0, double y0, double slope) {
        // A false drawLine means the line could not be drawn, for example because its ends are too
        // large. The code then falls back to the vertical form below.
        if (std::isfinite(slope) && m_c.surface.drawLine(m_s.XMax, y0 + slope * (m_s.XMax - x0),
                                                         m_s.XMin, y0 + slope * (m_s.XMin - x0)))
            return m_c.pieceDrawn();
        // An infinite slope gives inverse 0, which is the vertical line x = x0. For a finite
        // slope, the line is rebuilt from y = YMax to y = YMin.
        const double inverse = std::isfinite(slope) ? 1 / slope : 0;
        return segment(x0 + (m_s.YMax - y0) * inverse, m_s.YMax, x0 + (m_s.YMin - y0) * inverse,
                       m_s.YMin);
    }

    bool vertical(double x) { return segment(x, m_s.YMax, x, m_s.YMin); }
    bool horizontalLeftwards(double y) { return segment(m_s.XMax, y, m_s.XMin, y); }
    bool horizontalRightwards(double y) { return segment(m_s.XMin, y, m_s.XMax, y); }

    bool ellipse(double cx, double cy, double rx, double ry) {
        // An ellipse that cannot be drawn is skipped and counts as success. Otherwise the context
        // decides whether to go on.
        return !m_c.surface.drawEllipse(cx, cy, rx, ry) || m_c.pieceDrawn();
    }

private:
    // One pixel of x. rows also uses it as the y step.
    double step() const { return m_c.pixelX(); }
    // A segment that cannot be drawn (NaN, infinite or too large ends) is skipped.
    bool segment(double x1, double y1, double x2, double y2) {
        return !m_c.surface.drawLine(x1, y1, x2, y2) || m_c.pieceDrawn();
    }

    PlotContext& m_c;
    const SettingsRecord& m_s;
};

double number(const curve::Conic& n, int i) {
    return n.number(i);
}

bool plotEllipse(const FunctionRecord& record, const curve::Conic& n, ConicPainter& draw) {
    const double a = number(n, 0), b = number(n, 1), h = number(n, 2), k = number(n, 3);
    // The primitive's radius is the larger semi-axis, the ratio vertical to horizontal.
    const double radius = std::max(a, b), ratio = b / a;
    const double rx = std::abs(ratio) <= 1 ? radius : radius / ratio;
    const double ry = std::abs(ratio) <= 1 ? radius * ratio : radius;
    if (!draw.ellipse(h, k, rx, ry)) return false;
    if (!record.ShowDirectrix) return true;
    if (a > b) {
        // c is the focal distance. For a = 5, b = 3, c = 4 and the directrices are x = h ± 6.25.
        const double c = std::sqrt(a * a - b * b);
        return draw.vertical(h + a * a / c) && draw.vertical(h - a * a / c);
    }
    if (b > a) {
        const double c = std::sqrt(b * b - a * a);
        return draw.horizontalRightwards(k + b * b / c) && draw.horizontalRightwards(k - b * b / c);
    }
    // When a equals b the ellipse is a circle and has no directrix.
    return true;
}

bool plotHyperbola(const FunctionRecord& record, const curve::Conic& n, ConicPainter& draw,
                   QString& evalMode) {
    const double a = number(n, 0), b = number(n, 1), h = number(n, 2), k = number(n, 3);
    const double t = number(n, 4);
    // s(u) is the distance of a branch from the centre at offset u along the conjugate axis. At u
    // = 0 it is a.
    auto s = [a, b](double u) { return a * std::sqrt(u * u / (b * b) + 1); };
    const double c = std::sqrt(a * a + b * b);
    // t = 1 opens left and right: x = h ± s(y − k), with asymptote slopes ±b/a.
    if (t == 1) {
        evalMode = QStringLiteral("QHX");
        const bool drawn =
            draw.rows(
                -INFINITY, INFINITY, [&](double y) { return h + s(y - k); }, false) &&
            draw.rows(
                -INFINITY, INFINITY, [&](double y) { return h - s(y - k); }, false);
        if (!drawn) return false;
        if (record.ShowAsymptotes &&
            !(draw.lineWithSlope(h, k, b / a) && draw.lineWithSlope(h, k, -b / a)))
            return false;
        return !record.ShowDirectrix ||
               (draw.vertical(h + a * a / c) && draw.vertical(h - a * a / c));
    }
    // t = 2 opens up and down: y = k ± s(x − h), with asymptote slopes ±a/b and directrices y = k
    // ± a²/c.
    if (t == 2) {
        evalMode = QStringLiteral("QHY");
        const bool drawn =
            draw.columns(
                -INFINITY, INFINITY, [&](double x) { return k + s(x - h); }, false) &&
            draw.columns(
                -INFINITY, INFINITY, [&](double x) { return k - s(x - h); }, false);
        if (!drawn) return false;
        if (record.ShowAsymptotes &&
            !(draw.lineWithSlope(h, k, a / b) && draw.lineWithSlope(h, k, -a / b)))
            return false;
        return !record.ShowDirectrix ||
               (draw.horizontalLeftwards(k + a * a / c) && draw.horizontalLeftwards(k - a * a / c));
    }
    // Any other t draws nothing and lets plotting continue.
    return true;
}

bool plotParabola(const FunctionRecord& record, const curve::Conic& n, ConicPainter& draw,
                  QString& evalMode) {
    // With t = 1 the curve is (y − k)² = 2p(x − h), whose directrix is x = h − p/2. With t = 2 the
    // same holds with x and y swapped.
    const double p = number(n, 0), t = number(n, 1), h = number(n, 2), k = number(n, 3);
    if (t == 1) {
        evalMode = QStringLiteral("QPX");
        if (!draw.rows(
                -INFINITY, INFINITY, [&](double y) { return (y - k) * (y - k) / (2 * p) + h; },
                false))
            return false;
        return !record.ShowDirectrix || draw.vertical(h - p / 2);
    }
    if (t == 2) {
        evalMode = QStringLiteral("QPY");
        if (!draw.columns(
                -INFINITY, INFINITY, [&](double x) { return (x - h) * (x - h) / (2 * p) + k; },
                false))
            return false;
        return !record.ShowDirectrix || draw.horizontalLeftwards(k - p / 2);
    }
    // Any other t draws nothing and lets plotting continue.
    return true;
}

// A x^2 + B xy + C y^2 + D x + E y + F = 0.
class GeneralConic {
public:
    // delta is the discriminant B² − 4AC. (x0, y0) is the centre, where both partial derivatives
    // vanish. With delta 0 the centre is not finite, and it is used only in asymptotes and
    // directrices, which require a nonzero delta.
    GeneralConic(const FunctionRecord& record, const curve::Conic& n, ConicPainter& draw)
        : m_record(record),
          m_draw(draw),
          A(number(n, 0)),
          B(number(n, 1)),
          C(number(n, 2)),
          D(number(n, 3)),
          E(number(n, 4)),
          F(number(n, 5)),
          delta(B * B - 4 * A * C),
          x0((2 * C * D - B * E) / delta),
          y0((2 * A * E - B * D) / delta) {}

    bool plot() {
        // Asymptotes are drawn only for hyperbola-type conics (delta > 0). Directrices are drawn
        // for any nonzero delta.
        if (delta > 0 && m_record.ShowAsymptotes && !asymptotes()) return false;
        if (delta != 0 && m_record.ShowDirectrix && !directrices()) return false;
        // When delta = 0 and A = 0, B is 0 too, so y does not depend on x in a usable way. Only
        // the row pass, which then takes its linear branch, draws the curve.
        if (!(delta == 0 && A == 0) && !columnPass()) return false;
        // The row pass fills the steep stretches that one-pixel column sampling misses.
        return rowPass();
    }

private:
    bool asymptotes() {
        double slope1, slope2;
        if (B != 0) {
            // l1 and l2 are the eigenvalues of the quadratic form. m is the asymptote slope in the
            // rotated frame and T is the tangent of the rotation. The two slopes combine m and T
            // by tangent addition.
            const double R = std::sqrt(B * B + (A - C) * (A - C));
            const double l1 = (A + C + R) / 2, l2 = (A + C - R) / 2;
            const double m = std::sqrt(std::abs(l1 / l2)), T = (C - A + R) / B;
            slope1 = (m + T) / (1 - m * T);
            slope2 = (-m + T) / (1 + m * T);
        } else {
            // Without an xy term the axes are aligned, and the slopes are ±√|A/C|.
            slope1 = std::sqrt(std::abs(A / C));
            slope2 = -slope1;
        }
        // A slope that comes out infinite (1 - mT = 0, as for xy = 1) is the vertical
        // asymptote through the centre.
        return m_draw.lineWithSlope(x0, y0, slope1) && m_draw.lineWithSlope(x0, y0, slope2);
    }

    bool directrices() {
        // Rotates by the angle θ that removes the xy term, with cos 2θ = k/√(k² + 1). s and c are
        // sin θ and cos θ, both taken non-negative. A1, C1, D1 and E1 are the rotated
        // coefficients.
        double s = 0, c = 1, A1 = A, C1 = C, D1 = D, E1 = E;
        if (B != 0) {
            const double k = (A - C) / B;
            const double cos2 = k / std::sqrt(k * k + 1);
            s = std::sqrt((1 - cos2) / 2);
            c = std::sqrt((1 + cos2) / 2);
            A1 = A * c * c + C * s * s + B * s * c;
            C1 = A * s * s + C * c * c - B * s * c;
            D1 = D * c + E * s;
            E1 = E * c - D * s;
        }
        // Completing the squares gives A1·(x′ − x0′)² + C1·(y′ − y0′)² = K.
        const double K = D1 * D1 / (4 * A1) + E1 * E1 / (4 * C1) - F;
        // The foci lie on the axis chosen here. For a hyperbola it is the axis whose coefficient
        // has the sign of K. For an ellipse it is the one with the smaller coefficient, which has
        // the longer semi-axis.
        const bool alongX = delta > 0 ? A1 * K > 0 : A1 < C1;
        // P and Q are the squared semi-axes along and across the focal axis, with Q negative for a
        // hyperbola. e = √(P − Q) is the focal distance and d = P/e is the directrix distance. For
        // x²/25 + y²/9 = 1: P = 25, Q = 9, e = 4, d = 6.25.
        const double P = alongX ? K / A1 : K / C1, Q = alongX ? K / C1 : K / A1;
        const double e = std::sqrt(P - Q), d = P / e;
        for (const double side : {d, -d}) {
            bool drawn;
            if (alongX) {
                // c x + s y = c x0 + s y0 + side
                const double r = c * x0 + s * y0 + side;
                // With s = 0 the focal axis is the x axis, so the directrix is vertical. Otherwise
                // it is written through its x intercept with slope −c/s.
                drawn = s == 0 ? m_draw.vertical(r / c) : m_draw.lineWithSlope(r / c, 0, -c / s);
            } else {
                // -s x + c y = -s x0 + c y0 + side
                const double r = -s * x0 + c * y0 + side;
                drawn = m_draw.lineWithSlope(0, r / c, s / c);
            }
            if (!drawn) return false;
        }
        return true;
    }

    // The bracket shared by the two discriminants.
    double bracket() const { return A * E * E + B * B * F + C * D * D - 4 * A * C * F - B * D * E; }

    // Draws the scan over the parts of [-inf, inf] where the discriminant with the value v
    // and the roots (centre -+ 2 sqrt(v)) / delta is not negative.
    template <class Scan>
    bool limitedScan(double v, double centre, Scan scan) {
        // With delta 0 the discriminant is linear. The code draws the whole range or nothing,
        // depending only on the sign of v.
        if (delta == 0) return v >= 0 ? scan(-INFINITY, INFINITY) : true;
        // A negative or NaN v means an ellipse-type conic has no real points.
        if (delta < 0 && !(v >= 0)) return true;
        // For a hyperbola-type conic, a negative v means the discriminant is positive everywhere.
        if (delta > 0 && v < 0) return scan(-INFINITY, INFINITY);
        const double r1 = (centre - 2 * std::sqrt(v)) / delta,
                     r2 = (centre + 2 * std::sqrt(v)) / delta;
        const double low = std::min(r1, r2), high = std::max(r1, r2);
        // Ellipse-type conics are real only between the roots, and hyperbola-type conics only
        // outside them.
        if (delta < 0) return scan(low, high);
        return scan(-INFINITY, low) && scan(high, INFINITY);
    }

    bool columnPass() {
        // Without a y² term the equation is linear in y.
        if (C == 0) {
            return m_draw.columns(
                -INFINITY, INFINITY,
                [this](double x) { return -(A * x * x + D * x + F) / (B * x + E); }, true);
        }
        auto branch = [this](double x, double sign) {
            // The discriminant of C·y² + (Bx + E)·y + (Ax² + Dx + F) = 0, taken as a quadratic in
            // y.
            const double disc = delta * x * x + (2 * B * E - 4 * C * D) * x + (E * E - 4 * C * F);
            return (-(B * x + E) + sign * std::sqrt(disc)) / (2 * C);
        };
        // v and centre describe the discriminant's own roots in x, so limitedScan samples only
        // where real y values exist.
        return limitedScan(C * bracket(), 2 * C * D - B * E, [&](double from, double to) {
            return m_draw.columns(
                       from, to, [&](double x) { return branch(x, 1); }, true) &&
                   m_draw.columns(
                       from, to, [&](double x) { return branch(x, -1); }, true);
        });
    }

    bool rowPass() {
        // Without an x² term the equation is linear in x.
        if (A == 0) {
            return m_draw.rows(
                -INFINITY, INFINITY,
                [this](double y) { return -(C * y * y + E * y + F) / (B * y + D); }, true);
        }
        if (delta > 0 && m_record.ShowAsymptotes && !asymptotes()) return false;
        auto branch = [this](double y, double sign) {
            const double disc = delta * y * y + (2 * B * D - 4 * A * E) * y + (D * D - 4 * A * F);
            return (-(B * y + D) + sign * std::sqrt(disc)) / (2 * A);
        };
        return limitedScan(A * bracket(), 2 * A * E - B * D, [&](double from, double to) {
            return m_draw.rows(
                       from, to, [&](double y) { return branch(y, 1); }, true) &&
                   m_draw.rows(
                       from, to, [&](double y) { return branch(y, -1); }, true);
        });
    }

    const FunctionRecord& m_record;
    ConicPainter& m_draw;
    // delta, x0 and y0 are initialised from A through F, so these members must stay declared after
    // them.
    const double A, B, C, D, E, F, delta, x0, y0;
};

}  // namespace

bool PlotConic(const FunctionRecord& record, const curve::Conic& conic, PlotContext& context,
               QString& evalMode) {
    const curve::Conic& n = conic;
    // The shape's default tag. plotHyperbola and plotParabola overwrite it by orientation.
    evalMode = ConicTag(conic.shape);
    context.surface.setPen(record.Width, record.Colour);
    ConicPainter draw(context);
    switch (conic.shape) {
        case curve::ConicShape::Circle:
            // The circle's centre is (number 0, number 1) and its radius is number 2 for both
            // axes.
            return draw.ellipse(number(n, 0), number(n, 1), number(n, 2), number(n, 2));
        case curve::ConicShape::Ellipse:
            return plotEllipse(record, n, draw);
        case curve::ConicShape::Hyperbola:
            return plotHyperbola(record, n, draw, evalMode);
        case curve::ConicShape::Parabola:
            return plotParabola(record, n, draw, evalMode);
        case curve::ConicShape::General:
            return GeneralConic(record, n, draw).plot();
    }
    return true;
}
