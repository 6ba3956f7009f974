/*
 * Draws a polygon entry as sides between consecutive vertices, two coordinates per vertex.
 */
#include "render/polygon_curve.h"

#include "document/curve_description.h"
#include "document/function_record.h"
#include "render/plot_context.h"
#include "render/renderer.h"

#include <algorithm>

bool PlotPolygon(const FunctionRecord& record, const curve::Polygon& polygon,
                 PlotContext& context) {
    // 8 coordinates give at most 3 sides, which TokenCount can lower further; fewer than 2
    // coordinates give a negative count, so no side.
    const qsizetype sides =
        std::min<qsizetype>(record.TokenCount, polygon.coordinates.size() / 2 - 1);
    auto coordinate = [&polygon](qsizetype index) { return polygon.coordinate(index); };
    context.surface.setPen(record.Width, record.Colour);
    for (qsizetype j = 0; j < sides; ++j) {
        if (!context.surface.drawLine(coordinate(2 * j), coordinate(2 * j + 1),
                                      coordinate(2 * j + 2), coordinate(2 * j + 3))) {
            // A refused side ends only this polygon, and true lets the drawing go on.
            context.showStatus(StatusText(PolygonTooLargeText));
            return true;
        }
        if (!context.pieceDrawn()) return false;
    }
    return true;
}
