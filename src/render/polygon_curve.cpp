#include "render/polygon_curve.h"

#include "core/number_text.h"
#include "document/function_record.h"
#include "render/plot_context.h"

#include <algorithm>

bool PlotPolygon(const FunctionRecord& record, PlotContext& context) {
    const QList<QStringView> fields = QStringView(record.Code).split(u',');
    // Fields after the kind, without the empty one after the final comma.
    const qsizetype numbers = fields.size() - 1 - (fields.back().isEmpty() ? 1 : 0);
    const qsizetype sides = std::min<qsizetype>(record.TokenCount, numbers / 2 - 1);
    auto coordinate = [&fields](qsizetype index) {
        return double(float(LeadingNumber(fields[1 + index])));
    };
    context.surface.setPen(record.Width, record.Colour);
    for (qsizetype j = 0; j < sides; ++j) {
        if (!context.surface.drawLine(coordinate(2 * j), coordinate(2 * j + 1),
                                      coordinate(2 * j + 2), coordinate(2 * j + 3))) {
            context.showStatus(QString::fromUtf16(PolygonTooLargeText));
            return true;
        }
        if (!context.pieceDrawn()) return false;
    }
    return true;
}
