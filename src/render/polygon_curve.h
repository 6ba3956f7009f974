#pragma once

struct FunctionRecord;
struct PlotContext;
namespace curve {
struct Polygon;
}

// A polygon or polyline (kind "Line"): the TokenCount + 1 vertices of the polygon,
// read as single-precision numbers; the TokenCount sides are drawn in order, always
// as lines, without a range test. A side that cannot be drawn (a coordinate too large for
// the surface) ends the polygon with "坐标系设置不当,多边形无法画下!" in the status panel.
// A polygon with fewer vertices than TokenCount says draws the sides it has. Returns false
// when a newer drawing stopped it.
bool PlotPolygon(const FunctionRecord& record, const curve::Polygon& polygon, PlotContext& context);

inline constexpr char16_t PolygonTooLargeText[] = u"坐标系设置不当,多边形无法画下!";
