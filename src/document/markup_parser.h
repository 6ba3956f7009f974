#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <optional>

// mXMLParser: the tag reader of the markup documents. It is not an XML parser: there are
// value elements <name/value> (the value runs to the next ">") and content elements
// <name>content</name>; no escaping, no attributes. Lookups never raise errors: a missing
// or malformed element gives the marker NotFound.
//
// Positions follow one convention: a position is the number of characters already
// consumed, so 0 searches from the start and NextElement leaves the position just after
// the element it found. Nested elements are followed to at most MaxNesting levels; deeper
// markup counts as malformed.
namespace mXMLParser {

inline constexpr int MaxNesting = 64;
inline const QString NotFound = QStringLiteral("^ERROR");

struct Element {
    qsizetype start = 0;       // index of the "<"
    qsizetype valueBegin = 0;  // value or content: [valueBegin, valueEnd)
    qsizetype valueEnd = 0;
    qsizetype end = 0;  // index of the closing ">"
};

// The first element called name that starts at or after index `from`.
std::optional<Element> FindElement(QStringView text, QStringView name, qsizetype from = 0);

// The value or content of the occurrence-th element called name, or NotFound.
QString GetElement(QStringView text, QStringView name, int occurrence = 1);

// The value or content of the first element called name after `position`; on success the
// position moves past that element.
QString NextElement(QStringView text, QStringView name, qsizetype& position);

QByteArray Utf8Encode(const QString& text);
// The text of UTF-8 bytes without a leading U+FEFF; nullopt for bytes that are not UTF-8.
std::optional<QString> Utf8Decode(const QByteArray& bytes);

// The reader's white space: 9-13, space, U+0085, U+00A0, U+1680, U+2000-U+200A, U+2028,
// U+2029, U+202F, U+205F, U+3000.
bool IsMarkupSpace(QChar c);

}  // namespace mXMLParser
