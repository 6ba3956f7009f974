/*
 * Decodes a Code text into a PreparedCurve and compiles its programs: one for an expression curve,
 * X then Y for a parametric one, none for other kinds. The results are cached by Code text, and
 * the cache is pruned to the codes of the table's records.
 */
#include "render/prepared_curve.h"

#include "document/function_table.h"

#include <QSet>

PreparedCurve::PreparedCurve(const QString& code) : description(DescribeCurve(code)) {
    if (const auto* e = std::get_if<curve::Expression>(&description)) {
        programs.push_back(expr::Program::fromCode(e->tokens));
    } else if (const auto* p = std::get_if<curve::Parametric>(&description)) {
        programs.push_back(expr::Program::fromCode(p->xTokens));
        programs.push_back(expr::Program::fromCode(p->yTokens));
    }
}

std::shared_ptr<const PreparedCurve> CurveCache::get(const QString& code) {
    // A new code gets an empty entry here, which the next line fills once; later calls share that
    // same curve.
    std::shared_ptr<const PreparedCurve>& curve = m_curves[code];
    if (!curve) curve = std::make_shared<const PreparedCurve>(code);
    return curve;
}

void CurveCache::keepOnly(const FunctionTable& table) {
    QSet<QString> used;
    for (int i = 1; i <= table.FunctionCount; ++i)
        used.insert(table[i].Code);
    m_curves.removeIf([&used](const auto& it) { return !used.contains(it.key()); });
}
