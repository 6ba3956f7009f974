#pragma once

#include "document/curve_description.h"
#include "expr/program.h"

#include <QHash>
#include <QString>

#include <memory>
#include <vector>

class FunctionTable;

// A record's curve decoded once and its expressions compiled once, for every drawing of
// that Code text.
struct PreparedCurve {
    CurveDescription description;
    // The programs of an expression curve (one) or of a parametric curve (X, then Y). They
    // are never run themselves: each routine runs its own copy, so that one prepared curve
    // serves any number of threads.
    std::vector<expr::Program> programs;

    explicit PreparedCurve(const QString& code);
};

// The prepared curves of the Code texts drawn, kept while a record has that Code. A Code
// changes whenever what its programs depend on changes (an edit, a module or a letter
// change recompiles the record), so the text alone is the key. Used from one thread.
class CurveCache {
public:
    std::shared_ptr<const PreparedCurve> get(const QString& code);
    // Forgets the curves that no record of the table has.
    void keepOnly(const FunctionTable& table);

private:
    QHash<QString, std::shared_ptr<const PreparedCurve>> m_curves;
};
