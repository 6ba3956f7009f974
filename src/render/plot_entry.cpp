#include "render/plot_entry.h"

#include "document/function_record.h"
#include "render/conic_curves.h"
#include "render/explicit_curves.h"
#include "render/parametric_polar_curves.h"
#include "render/plot_context.h"
#include "render/polygon_curve.h"

QString KindOf(const FunctionRecord& record) {
    const QString& code = record.Code;
    return code.section(code.contains(u';') ? u';' : u',', 0, 0);
}

bool PlotEntry(const FunctionRecord& record, PlotContext& context, QString& evalMode) {
    const QString kind = KindOf(record);
    evalMode = kind;
    if (kind == u"y") return PlotExplicitY(record, context);
    if (kind == u"x") return PlotExplicitX(record, context);
    if (kind == u"C") {
        evalMode = QStringLiteral("Cy");
        return PlotParametric(record, context);
    }
    if (kind == u"P") return PlotPolar(record, context);
    if (kind == u"B") return PlotAngleOfRadius(record, context);
    if (kind == u"Line") return PlotPolygon(record, context);
    if (kind == u"Quad" || kind == u"QC" || kind == u"QE" || kind == u"QH" || kind == u"QP")
        return PlotConic(record, context, evalMode);
    return true;
}
