#pragma once

#include "document/function_table.h"
#include "expr/program.h"
#include "settings/settings_record.h"

#include <QChar>
#include <QPointF>
#include <QSize>

#include <optional>
#include <utility>

// Following a curve of the function table with the pointer, without a window. Pixels count
// from the top-left corner of the surface; the view is the rectangle XMin..XMax, YMin..YMax
// of the settings shown on a surface of `pixels`. Nothing here fails: an undefined value,
// a parameter outside the record's range or a curve with no visible point gives a point
// that does not exist.
namespace calc {

struct TraceView {
    double xMin = 0, xMax = 1, yMin = 0, yMax = 1;
    QSize pixels{1, 1};

    static TraceView of(const SettingsRecord& view, QSize pixels);
    QPointF toPixel(QPointF world) const;
    QPointF toWorld(QPointF pixel) const;
};

// A point of a traced curve: its parameter (x for y=f(x), y for x=f(y), θ for ρ=f(θ), ρ
// for θ=f(ρ), t for a parametric curve) and where it lies, if it exists.
struct TracePoint {
    double parameter = 0;
    std::optional<QPointF> point;
};

// A record of an expression kind (y, x, P, B, C) with its compiled code.
class TracedCurve {
public:
    // Nothing for polygons, conics and empty records.
    static std::optional<TracedCurve> of(const FunctionRecord& record);

    QChar kind() const { return m_kind; }
    TracePoint at(double parameter) const;
    // The parameters searched for the point nearest to the pointer: the record's range
    // within the view (x, y and the visible radii for θ=f(ρ)), open ends at ±10 for t and
    // ±2π for θ.
    std::pair<double, double> searchRange(const TraceView& view) const;
    // The slope of y=f(x) at x by the central difference of the function calculator;
    // nothing for the other kinds or where the difference is undefined.
    std::optional<double> slopeAt(double x) const;

private:
    double value(const expr::Program& program, double parameter) const;

    QChar m_kind;
    expr::Program m_first;   // the function, or X(t)
    expr::Program m_second;  // Y(t)
    double m_constA = 0;
    double m_begin = 0;
    double m_end = 0;
};

// The point that follows the pointer: at its x for y=f(x), at its y for x=f(y), and at the
// parameter whose point is nearest to it for the parametric and polar kinds.
TracePoint FollowPointer(const TracedCurve& curve, const TraceView& view, QPointF pixel);

// The point about one pixel further along the curve, towards larger parameters when
// `direction` is positive: x or y moves by one pixel; a parameter step is sized so that
// the point moves by about one pixel.
TracePoint StepAlong(const TracedCurve& curve, const TraceView& view, double parameter,
                     int direction);

// How far the pointer is from the curve, in pixels; nothing when no point of the curve is
// near enough to measure.
std::optional<double> PixelDistance(const TracedCurve& curve, const TraceView& view, QPointF pixel);

// The slot of the visible curve nearest to the pointer within `tolerance` pixels (the one
// drawn last among equally near ones), or 0.
int PickCurve(const FunctionTable& table, const TraceView& view, QPointF pixel,
              double tolerance = 5);

}  // namespace calc
