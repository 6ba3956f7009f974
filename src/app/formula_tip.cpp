#include "app/formula_tip.h"

#include "document/function_record.h"
#include "render/conic_curves.h"
#include "render/legend.h"

namespace {

// The mode that the plot routine of a record's kind leaves for its legend: the kind, the
// direction of a hyperbola or parabola (its flag 1 along x, 2 along y), and "Cy" after a
// parametric curve.
QString LegendMode(const FunctionRecord& record) {
    const QString& code = record.Code;
    const QString kind = code.section(code.contains(u';') ? u';' : u',', 0, 0);
    if (kind == u"C") return QStringLiteral("Cy");
    const int directionField = kind == u"QH" ? 4 : kind == u"QP" ? 1 : -1;
    if (directionField < 0) return kind;
    const double direction = ConicNumbers(code).value(directionField);
    if (direction == 1) return kind + u'X';
    if (direction == 2) return kind + u'Y';
    return kind;
}

}  // namespace

QString FormulaTip(const FunctionRecord& record, const SettingsRecord& settings) {
    QString tip;
    for (const LegendPiece& piece : LegendPieces(record, LegendMode(record), settings))
        tip += piece.text;
    return tip;
}
