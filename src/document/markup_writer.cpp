/*
 * Serializes a function table and custom-function modules into a tag markup returned as UTF-8
 * bytes. Every value is one "<name/text>" element built by the value helpers. appendRecord writes
 * one record block and appendFunctions writes a count plus one line per function.
 * MarkupDocumentBytes writes the header, the module reference, the records in slot order and, when
 * present, the embedded module; MarkupModuleBytes writes a module alone. Any text that cannot be
 * stored verbatim turns the whole result into std::nullopt, so no partial output is ever returned.
 */
#include "document/curve_kinds.h"
#include "document/document_formats.h"
#include "document/markup_parser.h"
#include "document/module_path.h"
#include "document/record_builder.h"
#include "document/string_builder.h"

namespace document_detail {

namespace {

// Written as the first line of both document and module output.
const QString Declaration = QStringLiteral("<?xml version=\"2.0\" encoding=\"utf-8\"?>");

// Values are stored verbatim up to the next ">": a value holding "<" or ">" would break
// the markup.
bool storable(const QString& value) {
    return !value.contains(u'<') && !value.contains(u'>');
}

// Builds "<name/text>" with the text unescaped: value("count", 3) gives "<count/3>". Callers pass
// user text through storable first.
QString value(const QString& name, const QString& text) {
    return u'<' + name + u'/' + text + u'>';
}
QString value(const QString& name, int number) {
    return value(name, QString::number(number));
}
// Doubles go through DocumentNumber, so NaN is written as 0 and an infinity as plus or minus
// NoBound, the same text the plain writer uses.
QString number(const QString& name, double number) {
    return value(name, DocumentNumber(number));
}

// Opens a group and writes its three display settings inside it. The caller appends any further
// values and the closing tag, as in "<d1><show/1><colour/2><width/1></d1>".
QString penGroup(const QString& name, int show, int colour, int width) {
    return u'<' + name + u'>' + value(QStringLiteral("show"), show) +
           value(QStringLiteral("colour"), colour) + value(QStringLiteral("width"), width);
}

// Writes one record as a <func> block: the document text as def, the range line for expression
// kinds, the two derivative groups and the integral group for kind 'y', then the <prop> group.
// Returns false when the text holds "<" or ">" or has no known kind; that check runs before
// anything is appended.
bool appendRecord(CStringBuilder& builder, const FunctionRecord& record,
                  const DisplayLetters& letters) {
    const QChar kind = record.kind();
    const QString text = DocumentText(record, letters);
    if (!storable(text) || DocumentTextKind(text).isNull()) return false;
    builder.AppendLine(QStringLiteral("<func>"));
    builder.AppendLine(value(QStringLiteral("def"), text));
    if (IsExpressionKind(kind)) {
        builder.AppendLine(number(QStringLiteral("begin"), record.RangeBegin) +
                           number(QStringLiteral("end"), record.RangeEnd) +
                           number(QStringLiteral("a"), record.ConstA));
    }
    if (kind == u'y') {
        builder.AppendLine(
            penGroup(QStringLiteral("d1"), record.D1Show, record.D1Colour, record.D1Width) +
            QStringLiteral("</d1>"));
        builder.AppendLine(
            penGroup(QStringLiteral("d2"), record.D2Show, record.D2Colour, record.D2Width) +
            QStringLiteral("</d2>"));
        // The integral group also carries its start point before its closing tag.
        builder.AppendLine(penGroup(QStringLiteral("integral"), record.IntShow, record.IntColour,
                                    record.IntWidth) +
                           number(QStringLiteral("zerox"), record.IntStartX) +
                           number(QStringLiteral("zeroy"), record.IntStartY) +
                           QStringLiteral("</integral>"));
    }
    builder.AppendLine(QStringLiteral("<prop>"));
    builder.AppendLine(value(QStringLiteral("show"), record.Visible));
    builder.AppendLine(value(QStringLiteral("colour"), record.Colour));
    builder.AppendLine(value(QStringLiteral("width"), record.Width));
    builder.AppendLine(value(QStringLiteral("draw"), record.DrawLines));
    builder.AppendLine(QStringLiteral("</prop></func>"));
    return true;
}

// Writes the count line, then one line per function with its name, parameter count and body; the
// head is not stored. Returns false at the first name or body holding "<" or ">", with earlier
// lines already appended; both callers then discard the builder.
bool appendFunctions(CStringBuilder& builder, const QList<CustomFunction>& functions) {
    builder.AppendLine(value(QStringLiteral("count"), int(functions.size())));
    for (const CustomFunction& function : functions) {
        if (!storable(function.Name) || !storable(function.Body)) return false;
        builder.AppendLine(QStringLiteral("<func>") + value(QStringLiteral("name"), function.Name) +
                           value(QStringLiteral("paramcount"), function.ParamCount) +
                           value(QStringLiteral("def"), function.Body) + QStringLiteral("</func>"));
    }
    return true;
}

}  // namespace

// The reference is made relative to documentPath, so it must be computed for the path actually
// being written to.
std::optional<QByteArray> MarkupDocumentBytes(const QString& documentPath,
                                              const DocumentContext& context) {
    const QString reference =
        StoredModuleReference(documentPath, context.modules.ExternalModulePath);
    if (!storable(reference)) return std::nullopt;
    CStringBuilder builder;
    builder.AppendLine(Declaration);
    builder.AppendLine(QStringLiteral("<KR>"));
    builder.AppendLine(value(QStringLiteral("version"), 9));
    builder.AppendLine(value(QStringLiteral("template"), reference));
    builder.AppendLine(value(QStringLiteral("count"), context.table.FunctionCount));
    // Slots are 1-based, and the first record that cannot be written abandons the whole document.
    for (int slot = 1; slot <= context.table.FunctionCount; ++slot)
        if (!appendRecord(builder, context.table[slot], context.letters)) return std::nullopt;
    const QList<CustomFunction>& embedded = context.modules.module(EmbeddedModule);
    // The embedded block is written only when that module has functions, so an empty module leaves
    // no <KRM> element.
    if (!embedded.isEmpty()) {
        builder.AppendLine(QStringLiteral("<KRM>"));
        if (!appendFunctions(builder, embedded)) return std::nullopt;
        builder.AppendLine(QStringLiteral("</KRM>"));
    }
    builder.AppendLine(QStringLiteral("</KR>"));
    // The markup is encoded as UTF-8, unlike the plain formats.
    return mXMLParser::Utf8Encode(builder.ToString());
}

// A stand-alone module carries its own version value and then only the function list.
std::optional<QByteArray> MarkupModuleBytes(const QList<CustomFunction>& functions) {
    CStringBuilder builder;
    builder.AppendLine(Declaration);
    builder.AppendLine(QStringLiteral("<KRM>"));
    builder.AppendLine(value(QStringLiteral("version"), 2));
    if (!appendFunctions(builder, functions)) return std::nullopt;
    builder.AppendLine(QStringLiteral("</KRM>"));
    return mXMLParser::Utf8Encode(builder.ToString());
}

}  // namespace document_detail
