/*
 * Writes the plain document and module formats, which plain_reader reads back: comma-separated
 * items with one line per record, or one raw line per function. Both writers check that every text
 * survives the unescaped format and return std::nullopt otherwise. Both encode through
 * ToAnsiArrayByCP with code page 936 rather than UTF-8.
 */
#include "core/number_text.h"
#include "document/curve_kinds.h"
#include "document/document_formats.h"
#include "document/module_path.h"
#include "document/record_builder.h"
#include "document/string_builder.h"

#include <cmath>

namespace document_detail {

// NaN is written as 0 and infinities as plus or minus NoBound. The markup writer uses this routine
// too.
QString DocumentNumber(double value) {
    if (std::isnan(value)) return QStringLiteral("0");
    if (std::isinf(value)) return NumberText(value > 0 ? NoBound : -NoBound);
    return NumberText(value);
}

namespace {

// A quoted item has no escaping: a quote or a line break inside it cannot be stored.
bool quotable(const QString& text) {
    return !text.contains(u'"') && !text.contains(u'\r') && !text.contains(u'\n');
}

QString quoted(const QString& text) {
    return u'"' + text + u'"';
}

// Emits the items in the order readRecord reads them at version 6 and later, including every pen
// and integral field of a 'y' record. The text is quoted so it may hold commas. A text with a
// quote or a line break, or with no known kind, gives std::nullopt.
std::optional<QString> recordLine(const FunctionRecord& record, const DisplayLetters& letters) {
    const QChar kind = record.kind();
    const QString text = DocumentText(record, letters);
    if (!quotable(text) || DocumentTextKind(text).isNull()) return std::nullopt;
    QStringList items{quoted(text)};
    if (IsExpressionKind(kind)) {
        items << DocumentNumber(record.RangeBegin) << DocumentNumber(record.RangeEnd)
              << DocumentNumber(record.ConstA);
    }
    if (kind == u'y') {
        for (int value :
             {record.D1Show, record.D1Colour, record.D1Width, record.D2Show, record.D2Colour,
              record.D2Width, record.IntShow, record.IntColour, record.IntWidth})
            items << QString::number(value);
        items << DocumentNumber(record.IntStartX) << DocumentNumber(record.IntStartY);
    }
    for (int value : {record.Colour, record.Width, record.Visible, record.DrawLines})
        items << QString::number(value);
    return items.join(u',');
}

}  // namespace

// The header version 8 is below the reader's limit of 9 and at least 6, so every field written
// here is read back.
std::optional<QByteArray> PlainDocumentBytes(const QString& documentPath,
                                             const DocumentContext& context) {
    const QString reference =
        StoredModuleReference(documentPath, context.modules.ExternalModulePath);
    if (!quotable(reference)) return std::nullopt;
    CStringBuilder builder;
    builder.AppendLine(QStringLiteral("VQKR8"));
    // An empty reference is written as "" and read back as an empty item, meaning no external
    // module. Embedded functions are not written; the plain reader clears them.
    builder.AppendLine(quoted(reference));
    builder.AppendLine(QString::number(context.table.FunctionCount));
    for (int slot = 1; slot <= context.table.FunctionCount; ++slot) {
        const auto line = recordLine(context.table[slot], context.letters);
        if (!line) return std::nullopt;
        builder.AppendLine(*line);
    }
    return builder.ToAnsiArrayByCP(936);
}

// Each line is Head=Body, for example "f[x,y]=x*y", which is read back through the version 2 path.
std::optional<QByteArray> PlainModuleBytes(const QList<CustomFunction>& functions) {
    CStringBuilder builder;
    builder.AppendLine(QStringLiteral("KRM2"));
    builder.AppendLine(QString::number(functions.size()));
    for (const CustomFunction& function : functions) {
        // One raw line split at "=": neither part may hold one, nor a line break.
        const QString line = function.Head + u'=' + function.Body;
        if (line.count(u'=') != 1 || line.contains(u'\r') || line.contains(u'\n'))
            return std::nullopt;
        builder.AppendLine(line);
    }
    return builder.ToAnsiArrayByCP(936);
}

}  // namespace document_detail
