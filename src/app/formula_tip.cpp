/*
 * Builds a list line's tooltip by joining the text of every legend piece for the record's curve,
 * in legend order.
 */
#include "app/formula_tip.h"

#include "document/function_record.h"
#include "render/legend.h"

QString FormulaTip(const FunctionRecord& record, const SettingsRecord& settings) {
    QString tip;
    const CurveDescription curve = DescribeCurve(record.Code);
    for (const LegendPiece& piece : LegendPieces(record, curve, LegendMode(curve), settings))
        tip += piece.text;
    return tip;
}
