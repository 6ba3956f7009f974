/*
 * Converts between function records and their document text, the single string both file formats
 * store per record. Function kinds are written as their defined letter, "=" and a body in the
 * kind's canonical variable. Parametric curves are written as "C;parameter;x;y", polygons as
 * "Line,..." and conics as a tagged list; the last two are kept verbatim as Code. DocumentText and
 * SetRecordFromDocumentText are inverses, and the latter compiles through a caller-supplied
 * compiler. RecompileExpressionRecords recompiles a whole table against the current modules.
 */
#include "document/record_builder.h"

#include "core/error_table.h"
#include "core/number_text.h"
#include "core/program_error.h"
#include "document/curve_description.h"
#include "document/curve_kinds.h"
#include "document/function_table.h"
#include "expr/compiler.h"
#include "expr/text_routines.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

// Compiled tokens are comma-separated, so the count is commas plus one; empty token text still
// counts as 1.
int tokenCount(const QString& tokens) {
    return expr::CountOccurrences(tokens, u",") + 1;
}

// Marked noreturn so that callers can use it where control must not continue.
[[noreturn]] void fail(int number) {
    RaiseStringError(number);
}

// "Line," x1 "," y1 "," ... with an even number (4 to 2000) of numeric coordinates; the
// closing comma that the writers put after the last one is optional.
void setPolygon(FunctionRecord& record, const QString& text) {
    // Example: "Line,0,0,3,4," loses its tag and trailing empty item, which leaves 4 coordinates,
    // or two vertices, and a TokenCount of 1, one less than the vertex count. Code and Definition
    // keep the text exactly as given.
    QStringList items = text.split(u',');
    if (items.first() != QStringLiteral("Line")) fail(ErrorNumber::UnknownRecord);
    items.removeFirst();
    if (!items.isEmpty() && items.last().isEmpty()) items.removeLast();
    const qsizetype coordinates = items.size();
    if (coordinates % 2 != 0 || coordinates < 4 || coordinates > 2 * MaxPolygonVertices)
        fail(ErrorNumber::PolygonInvalid);
    for (const QString& item : items)
        if (!IsNumericText(item)) fail(ErrorNumber::PolygonInvalid);
    record.Code = text;
    record.Definition = text;
    record.TokenCount = int(coordinates / 2 - 1);
}

int conicFlag(const QStringList& items, int index) {
    // Takes the item's leading number converted to an int; a number that cannot be converted
    // raises ConicInvalid.
    const auto value = ToInt32HalfEven(LeadingNumber(items[index]));
    if (!value) fail(ErrorNumber::ConicInvalid);
    return *value;
}

// A tag and exactly its number of values; the display flags are taken from their places.
void setConic(FunctionRecord& record, const QString& text) {
    // The counts include the tag: "QC" takes 3 values, "QE" and "QP" 5, "QH" 7 and "Quad" 8. The
    // flags are the trailing items: the directrix is last for QE and QP, and asymptotes then
    // directrix close QH and Quad; QC has no flags. Other values are stored unchecked.
    const QStringList items = text.split(u',');
    const QString& tag = items.first();
    qsizetype expected = 0;
    if (tag == QStringLiteral("QC"))
        expected = 4;
    else if (tag == QStringLiteral("QE") || tag == QStringLiteral("QP"))
        expected = 6;
    else if (tag == QStringLiteral("QH"))
        expected = 8;
    else if (tag == QStringLiteral("Quad"))
        expected = 9;
    else
        fail(ErrorNumber::UnknownRecord);
    if (items.size() != expected) fail(ErrorNumber::ConicInvalid);
    // Both flags are reset first so that a kind without them clears any earlier setting on the
    // record.
    record.ShowAsymptotes = 0;
    record.ShowDirectrix = 0;
    if (tag == QStringLiteral("Quad")) {
        record.ShowAsymptotes = conicFlag(items, 7);
        record.ShowDirectrix = conicFlag(items, 8);
    } else if (tag == QStringLiteral("QH")) {
        record.ShowAsymptotes = conicFlag(items, 6);
        record.ShowDirectrix = conicFlag(items, 7);
    } else if (tag != QStringLiteral("QC")) {
        record.ShowDirectrix = conicFlag(items, 5);
    }
    record.Code = text;
    record.Definition = text;
    record.TokenCount = 0;
}

void setParametric(FunctionRecord& record, const QString& text, const ExpressionCompiler& compile) {
    // Example: "C;t;cos(t);sin(t)" compiles both coordinates with variable t and stores
    // "cos(t);sin(t)" as Definition. Only the first character of the parameter field is used, and
    // parts after the fourth are ignored.
    const QStringList parts = text.split(u';');
    if (parts.size() < 4 || parts[0] != QStringLiteral("C") || parts[1].isEmpty())
        fail(ErrorNumber::UnknownRecord);
    const QString parameter = parts[1].left(1);
    const QString xTokens = compile(parts[2], parameter);
    const QString yTokens = compile(parts[3], parameter);
    record.Definition = parts[2] + u';' + parts[3];
    record.Code = CurveCode(curve::Parametric{parameter, xTokens, yTokens, QString()});
    record.TokenCount = tokenCount(xTokens);
    record.TokenCount2 = tokenCount(yTokens);
}

}  // namespace

QChar DocumentTextKind(const QString& text) {
    // A first character known to FunctionKindDefining gives that kind's letter, while 'C', 'L' and
    // 'Q' stand for themselves. A null QChar means no known kind, which both writers and the plain
    // reader refuse.
    if (text.isEmpty()) return QChar();
    const QChar first = text.front();
    if (const CurveKind* k = FunctionKindDefining(first)) return k->letter;
    if (first == u'C' || first == u'L' || first == u'Q') return first;
    return QChar();
}

void SetRecordFromDocumentText(FunctionRecord& record, const QString& text,
                               const DisplayLetters& letters, const ExpressionCompiler& compile) {
    const QChar kind = DocumentTextKind(text);
    const CurveKind* k = CurveKindOf(kind);
    if (k && k->isFunction()) {
        // Function text must be the defined letter followed by "=", as DocumentText writes it.
        if (text.size() < 2 || text[1] != u'=') fail(ErrorNumber::UnknownRecord);
        const QString body = text.mid(2);
        // The body compiles with the kind's canonical variable, while Definition keeps it renamed
        // to the user's display letter. DocumentText renames it back, so files do not depend on
        // the display letters.
        const QString tokens = compile(body, k->variable);
        record.Code = CurveCode(curve::Expression{k->letter, tokens});
        record.TokenCount = tokenCount(tokens);
        record.TokenCount2 = 0;
        record.Definition = expr::RenameLetters(body, QStringList{k->variable},
                                                QStringList{letters.*k->variableLetter});
        return;
    }
    switch (kind.unicode()) {
        case u'C':
            return setParametric(record, text, compile);
        case u'L':
            return setPolygon(record, text);
        case u'Q':
            return setConic(record, text);
        default:
            fail(ErrorNumber::UnknownRecord);
    }
}

QString DocumentText(const FunctionRecord& record, const DisplayLetters& letters) {
    // Inverse of SetRecordFromDocumentText. Function kinds rename the display letter back to the
    // canonical variable, and parametric records put "C;" and the parameter's first character
    // before Definition. Any other record gives its Code, which for polygons and conics read here
    // is the text they were read from.
    const CurveKind* k = CurveKindOf(record.kind());
    if (k && k->isFunction()) {
        return QString(k->defined) + u'=' +
               expr::RenameLetters(record.Definition, QStringList{letters.*k->variableLetter},
                                   QStringList{k->variable});
    }
    const CurveDescription curve = DescribeCurve(record.Code);
    if (const auto* p = std::get_if<curve::Parametric>(&curve))
        return QStringLiteral("C;") + p->parameter.left(1) + u';' + record.Definition;
    return record.Code;
}

DocumentOutcome RecompileExpressionRecords(FunctionTable& table, const ModuleSlots& modules,
                                           const DisplayLetters& letters) {
    expr::CompilerState state;
    state.LetterA = letters.LetterA;
    state.customFunctions = &modules;
    // VariableNames is reset on each call because records need different variables; empty text
    // counts as a failure.
    const auto compile = [&state](const QString& text, const QString& variable, QString& tokens) {
        state.VariableNames = QStringList{variable};
        return !text.isEmpty() && expr::CheckAndCompile(text, tokens, state) == 0;
    };
    for (int slot = 1; slot <= table.FunctionCount; ++slot) {
        FunctionRecord& record = table[slot];
        const QChar kind = record.kind();
        if (!IsExpressionKind(kind)) continue;
        bool compiled = false;
        const CurveDescription curve = DescribeCurve(record.Code);
        if (const auto* p = std::get_if<curve::Parametric>(&curve)) {
            // Code carries the parameter text as entered; its first character is the variable.
            const QString variable = p->parameter.left(1);
            const qsizetype split = record.Definition.indexOf(u';');
            QString xTokens, yTokens;
            // Definition holds "x;y", so a missing ";" means the record cannot be recompiled.
            compiled = split >= 0 && compile(record.Definition.left(split), variable, xTokens) &&
                       compile(record.Definition.mid(split + 1), variable, yTokens);
            if (compiled) {
                record.Code =
                    CurveCode(curve::Parametric{p->parameter, xTokens, yTokens, QString()});
                record.TokenCount = tokenCount(xTokens);
                record.TokenCount2 = tokenCount(yTokens);
            }
        } else if (kind != u'C') {
            QString tokens;
            compiled =
                compile(record.Definition, letters.*CurveKindOf(kind)->variableLetter, tokens);
            if (compiled) {
                record.Code = CurveCode(curve::Expression{kind, tokens});
                record.TokenCount = tokenCount(tokens);
            }
        }
        if (!compiled)
            return DocumentOutcome::failed(DocumentMessage::plain(
                DocumentMessage::Form::Information,
                QCoreApplication::translate(
                    "Document", "您的函数需要修改,因为您引用的那些自定义函数已不存在!")));
    }
    return DocumentOutcome();
}
