/*
 * Hands one prepared entry to its curve routine, chosen by the alternative its description holds
 * and, for an expression, by its kind letter; the routine's result is returned unchanged.
 */
#include "render/plot_entry.h"

#include "document/function_record.h"
#include "render/conic_curves.h"
#include "render/explicit_curves.h"
#include "render/legend.h"
#include "render/parametric_polar_curves.h"
#include "render/plot_context.h"
#include "render/polygon_curve.h"
#include "render/prepared_curve.h"

bool PlotEntry(const FunctionRecord& record, const PreparedCurve& curve, PlotContext& context,
               QString& evalMode) {
    // Set before any drawing, so the legend mode is filled even when a routine stops early;
    // PlotConic receives it and can change it.
    evalMode = LegendMode(curve.description);
    const std::vector<expr::Program>& programs = curve.programs;
    if (const auto* e = std::get_if<curve::Expression>(&curve.description)) {
        switch (e->kind.unicode()) {
            case u'y':
                return PlotExplicitY(record, programs[0], context);
            case u'x':
                return PlotExplicitX(record, programs[0], context);
            case u'P':
                return PlotPolar(record, programs[0], context);
            // Every expression kind other than y, x and P goes here, not only B.
            default:
                return PlotAngleOfRadius(record, programs[0], context);
        }
    }
    // The first program gives x and the second y.
    if (std::holds_alternative<curve::Parametric>(curve.description))
        return PlotParametric(record, programs[0], programs[1], context);
    if (const auto* polygon = std::get_if<curve::Polygon>(&curve.description))
        return PlotPolygon(record, *polygon, context);
    if (const auto* conic = std::get_if<curve::Conic>(&curve.description))
        return PlotConic(record, *conic, context, evalMode);
    return true;
}
