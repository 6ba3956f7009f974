/*
 * Writes a hive as UTF-8 text and reads that text back. The text is a comment header, then for
 * each key a "[root\key\...]" line followed by one "name" = tag:data line per value. Parsing goes
 * one line at a time: a header line sets the current key, and each value line is taken apart by a
 * LineReader and stored with setValue. The size limit is checked on the input and again on the
 * text the parsed hive would be written as.
 */
#include "settings/registry_text_format.h"

#include "core/number_text.h"

#include <QLocale>
#include <QStringDecoder>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Every written file starts with these lines; each begins with ';', which the parser skips as a
// comment.
const char16_t* const fileHeader =
    u"; Curvista registry: the keys and values of every root, in UTF-8.\n"
    u"; [root\\key\\...] starts a key; each line below it is one value, \"name\" = type:data\n"
    u"; (@ names the key's default value). sz, expand_sz, multi_sz: \"text\" with the escapes\n"
    u"; \\\\ \\\" \\0 \\n \\r \\t \\uXXXX. dword, dword_be: a whole number. qword: a decimal "
    u"number.\n"
    u"; binary and hex(type): bytes in hex, separated by commas.\n";

struct TypeTag {
    int type;
    const char16_t* tag;
};

// A type missing from this table is written as hex(N) with its data as bytes, and typeFromTag
// reads that form back.
constexpr TypeTag typeTags[] = {
    {RegistryType::String, u"sz"},
    {RegistryType::ExpandString, u"expand_sz"},
    {RegistryType::MultiString, u"multi_sz"},
    {RegistryType::Dword, u"dword"},
    {RegistryType::DwordBigEndian, u"dword_be"},
    {RegistryType::Qword, u"qword"},
    {RegistryType::Binary, u"binary"},
};

// The characters that a quoted text writes as a backslash and a letter.
struct Escape {
    char16_t character;
    char16_t letter;
};
// Used in both directions: quoted maps a character to its letter, and quotedText maps a letter
// back to its character, so NUL is written as \0.
constexpr Escape kEscapes[] = {{u'\\', u'\\'}, {u'"', u'"'},  {0, u'0'},
                               {u'\n', u'n'},  {u'\r', u'r'}, {u'\t', u't'}};

QString quoted(const QString& text) {
    QString result = QStringLiteral("\"");
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (const auto escape =
                std::find_if(std::begin(kEscapes), std::end(kEscapes),
                             [c](const Escape& e) { return e.character == c.unicode(); });
            escape != std::end(kEscapes)) {
            result += u'\\';
            result += QChar(escape->letter);
            continue;
        }
        // A complete surrogate pair is copied as it is, since UTF-8 can encode the character it
        // forms.
        const bool pair =
            c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        if (pair) {
            result += c;
            result += text[++i];
        } else if (c.unicode() < 0x20 || c.unicode() == 0x7F || c.isSurrogate()) {
            // Control characters would be invisible and half a surrogate pair has no UTF-8
            // form, so both are written as escapes.
            result += u"\\u" + QString::number(c.unicode(), 16).rightJustified(4, u'0');
        } else {
            result += c;
        }
    }
    return result + u'"';
}

// Qword data is held as a double; nan, inf and -inf use the words parseReal checks for, and
// negative zero is spelled out so its sign is not lost.
QString realText(double value) {
    if (std::isnan(value)) return QStringLiteral("nan");
    if (std::isinf(value)) return value > 0 ? QStringLiteral("inf") : QStringLiteral("-inf");
    if (value == 0 && std::signbit(value)) return QStringLiteral("-0");
    // FloatingPointShortest gives the fewest digits that still read back as the same double.
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

// Two lowercase hex digits per byte, joined by commas, e.g. {0x0A, 0xFF} gives "0a,ff"; no bytes
// give an empty string, which parseHexBytes reads back as no bytes.
QString hexBytes(const QByteArray& bytes) {
    QString result;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (i > 0) result += u',';
        result += QString::number(static_cast<unsigned char>(bytes[i]), 16).rightJustified(2, u'0');
    }
    return result;
}

// Only space and tab count as blanks inside a line; line ends are split off before a line reaches
// the reader.
bool isSpace(QChar c) {
    return c == u' ' || c == u'\t';
}

// The value of a run of hex digits, nullopt when anything else is in it (no sign, no blanks).
std::optional<uint> hexValue(QStringView digits) {
    uint value = 0;
    for (QChar c : digits) {
        const char16_t u = c.unicode();
        uint digit;
        if (u >= u'0' && u <= u'9') {
            digit = u - u'0';
        } else if (u >= u'a' && u <= u'f') {
            digit = u - u'a' + 10;
        } else if (u >= u'A' && u <= u'F') {
            digit = u - u'A' + 10;
        } else {
            return std::nullopt;
        }
        value = value * 16 + digit;
    }
    return value;
}

// A cursor over one line of the file.
class LineReader {
public:
    // Keeps a view of the line, so the line's text must outlive the reader. Every method skips
    // leading blanks first, but blanks inside a quoted text are kept.
    explicit LineReader(QStringView line) : m_line(line) {}

    bool atEnd() {
        skipSpaces();
        return m_pos == m_line.size();
    }
    bool take(QChar c) {
        skipSpaces();
        if (m_pos < m_line.size() && m_line[m_pos] == c) {
            ++m_pos;
            return true;
        }
        return false;
    }
    // Leaves the position on stop without consuming it. When stop is absent, it returns an empty
    // view and moves past blanks only, so the caller's take(stop) then fails.
    QStringView takeUntil(QChar stop) {
        skipSpaces();
        const qsizetype end = m_line.indexOf(stop, m_pos);
        if (end < 0) return {};
        const QStringView part = m_line.mid(m_pos, end - m_pos);
        m_pos = end;
        return part;
    }
    // Consumes everything left and trims trailing blanks too.
    QStringView rest() {
        skipSpaces();
        const QStringView part = m_line.mid(m_pos);
        m_pos = m_line.size();
        return part.trimmed();
    }

    // Returns nullopt for a missing opening quote, a missing closing quote or an unknown escape.
    std::optional<QString> quotedText() {
        if (!take(u'"')) return std::nullopt;
        QString text;
        while (m_pos < m_line.size()) {
            const QChar c = m_line[m_pos++];
            if (c == u'"') return text;
            if (c != u'\\') {
                text += c;
                continue;
            }
            // A backslash as the last character of the line has no letter to follow it.
            if (m_pos == m_line.size()) return std::nullopt;
            const char16_t letter = m_line[m_pos++].unicode();
            if (const auto escape =
                    std::find_if(std::begin(kEscapes), std::end(kEscapes),
                                 [letter](const Escape& e) { return e.letter == letter; });
                escape != std::end(kEscapes)) {
                text += QChar(escape->character);
            } else if (letter == u'u') {
                const QStringView digits = m_line.mid(m_pos, 4);
                const std::optional<uint> code = hexValue(digits);
                if (digits.size() != 4 || !code) return std::nullopt;
                m_pos += 4;
                text += QChar(static_cast<char16_t>(*code));
            } else {
                return std::nullopt;
            }
        }
        return std::nullopt;
    }

private:
    void skipSpaces() {
        while (m_pos < m_line.size() && isSpace(m_line[m_pos]))
            ++m_pos;
    }

    QStringView m_line;
    qsizetype m_pos = 0;
};

// Named tags are tried first; otherwise "hex(N)" with a non-negative N, e.g. "hex(7)" gives mid(4,
// 1), which is "7".
std::optional<int> typeFromTag(QStringView tag) {
    for (const TypeTag& entry : typeTags) {
        if (tag == QStringView(entry.tag)) return entry.type;
    }
    if (tag.startsWith(u"hex(") && tag.endsWith(u')')) {
        bool ok = false;
        const int type = tag.mid(4, tag.size() - 5).toInt(&ok);
        if (ok && type >= 0) return type;
    }
    return std::nullopt;
}

// An optional leading minus and then at least one digit; "", "-", "+1" and " 1" are refused.
bool isDecimalInteger(QStringView text) {
    const QStringView digits = text.startsWith(u'-') ? text.mid(1) : text;
    if (digits.isEmpty()) return false;
    for (QChar c : digits) {
        if (c < u'0' || c > u'9') return false;
    }
    return true;
}

// Accepts the int32 minimum up to 0xFFFFFFFF, and values above the int32 maximum wrap through
// uint32, e.g. 3000000000 becomes -1294967296. The writer prints the signed number, so such a
// value is written back negative.
std::optional<std::int32_t> parseDword(QStringView text) {
    if (!isDecimalInteger(text)) return std::nullopt;
    bool ok = false;
    const qlonglong value = text.toLongLong(&ok);
    // A dword is unsigned in the registry; a hand-written 4294967295 is accepted as -1.
    if (!ok || value < std::numeric_limits<std::int32_t>::min() || value > 0xFFFFFFFFLL) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

// The three special words match what realText writes; any other text is left to NumericTextValue.
std::optional<double> parseReal(QStringView text) {
    if (text == u"nan") return std::numeric_limits<double>::quiet_NaN();
    if (text == u"inf") return std::numeric_limits<double>::infinity();
    if (text == u"-inf") return -std::numeric_limits<double>::infinity();
    return NumericTextValue(text);
}

// Splits on commas and trims each part, so "0a, ff" gives {0x0A, 0xFF}. Every part must be exactly
// two hex digits, so "a", "0a0" or a trailing comma fail.
std::optional<QByteArray> parseHexBytes(QStringView text) {
    QByteArray bytes;
    if (text.isEmpty()) return bytes;
    for (QStringView part : text.split(u',')) {
        part = part.trimmed();
        const std::optional<uint> byte = hexValue(part);
        if (part.size() != 2 || !byte) return std::nullopt;
        bytes.append(static_cast<char>(*byte));
    }
    return bytes;
}

// Text types take one quoted text with nothing after it. Every other type reads the rest of the
// line: dword types as a whole number, qword as a real, and binary and hex(N) as bytes.
std::optional<RegistryValue> parseData(int type, LineReader& reader) {
    RegistryValue value;
    value.type = type;
    if (value.holdsText()) {
        std::optional<QString> text = reader.quotedText();
        if (!text || !reader.atEnd()) return std::nullopt;
        value.text = *text;
        return value;
    }
    const QStringView data = reader.rest();
    if (value.holdsNumber()) {
        const std::optional<std::int32_t> number = parseDword(data);
        if (!number) return std::nullopt;
        value.number = *number;
    } else if (type == RegistryType::Qword) {
        const std::optional<double> real = parseReal(data);
        if (!real) return std::nullopt;
        value.real = *real;
    } else {
        const std::optional<QByteArray> bytes = parseHexBytes(data);
        if (!bytes) return std::nullopt;
        value.bytes = *bytes;
    }
    return value;
}

struct KeyHeader {
    RegistryRoot root;
    QStringList names;
};

// The first part is the root, and each later part must be a storable name. "[HKCU]" gives the root
// with no names, while "[HKCU\]" fails on its empty part.
std::optional<KeyHeader> parseKeyHeader(QStringView inner) {
    const QList<QStringView> parts = inner.split(u'\\');
    const std::optional<RegistryRoot> root = RegistryRootFromName(parts.first());
    if (!root) return std::nullopt;
    KeyHeader header{*root, {}};
    for (qsizetype i = 1; i < parts.size(); ++i) {
        if (!IsStorableKeyName(parts[i])) return std::nullopt;
        header.names.append(parts[i].toString());
    }
    return header;
}

}  // namespace

// The inverse of typeFromTag, e.g. an unlisted type 7 gives "hex(7)".
QString RegistryTypeTag(int type) {
    for (const TypeTag& entry : typeTags) {
        if (entry.type == type) return QString::fromUtf16(entry.tag);
    }
    return u"hex(" + QString::number(type) + u')';
}

// Uses the same branch order as parseData, so each type is written in the form it is read back in.
QString RegistryDataText(const RegistryValue& value) {
    if (value.holdsText()) return quoted(value.text);
    if (value.holdsNumber()) return QString::number(value.number);
    if (value.type == RegistryType::Qword) return realText(value.real);
    return hexBytes(value.bytes);
}

// Keys come in the hive's order, each after a blank line, including added keys that hold no
// values. Values follow as, e.g., "ShowGrid" = dword:1, with @ for the default value.
QByteArray RegistryText(const RegistryHive& hive) {
    QString text = QString::fromUtf16(fileHeader);
    for (const RegistryHive::Key* key : hive.keys()) {
        text += u"\n[" + RegistryRootLongName(key->root);
        for (const QString& name : key->names)
            text += u'\\' + name;
        text += u"]\n";
        for (const RegistryHive::NamedValue& entry : key->values) {
            text += (entry.name.isEmpty() ? QStringLiteral("@") : quoted(entry.name)) + u" = " +
                    RegistryTypeTag(entry.value.type) + u':' + RegistryDataText(entry.value) +
                    u'\n';
        }
    }
    return text.toUtf8();
}

// On failure errorLine receives the 1-based line of the fault, or 0 when the size is the fault.
std::optional<RegistryHive> ParseRegistryText(const QByteArray& text, int* errorLine) {
    auto tooLarge = [errorLine]() -> std::optional<RegistryHive> {
        if (errorLine) *errorLine = 0;
        return std::nullopt;
    };
    if (text.size() > MaxRegistryTextSize) return tooLarge();
    RegistryHive hive;
    std::optional<KeyHeader> current;
    qsizetype start = 0;
    // With <= the last line is read even without a final newline; a trailing newline yields one
    // more empty line, which is skipped.
    for (int number = 1; start <= text.size(); ++number) {
        qsizetype end = text.indexOf('\n', start);
        if (end < 0) end = text.size();
        QByteArrayView bytes = QByteArrayView(text).sliced(start, end - start);
        start = end + 1;
        auto fail = [&]() -> std::optional<RegistryHive> {
            if (errorLine) *errorLine = number;
            return std::nullopt;
        };
        // A UTF-8 byte order mark is dropped, and only at the start of the first line.
        if (number == 1 && bytes.startsWith("\xEF\xBB\xBF")) bytes = bytes.sliced(3);
        // Each line is decoded on its own, so invalid UTF-8 fails with that line's number.
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString line = decoder.decode(bytes);
        if (decoder.hasError()) return fail();
        QStringView content = QStringView(line);
        // Drops the carriage return of a CRLF line end before trimming.
        if (content.endsWith(u'\r')) content.chop(1);
        content = content.trimmed();
        if (content.isEmpty() || content.startsWith(u';') || content.startsWith(u'#')) continue;

        if (content.startsWith(u'[')) {
            if (!content.endsWith(u']')) return fail();
            current = parseKeyHeader(content.mid(1, content.size() - 2));
            if (!current) return fail();
            // The key is added even when no values follow, so an empty key survives a round trip.
            hive.addKey(current->root, current->names);
            continue;
        }
        // A value line before any key header has no key to belong to.
        if (!current) return fail();
        LineReader reader(content);
        RegistryPath path{current->root, current->names, QString()};
        // The default value is spelled only as @, because a quoted empty name is refused.
        if (!reader.take(u'@')) {
            const std::optional<QString> name = reader.quotedText();
            if (!name || name->isEmpty()) return fail();
            path.valueName = *name;
        }
        if (!reader.take(u'=')) return fail();
        const std::optional<int> type = typeFromTag(reader.takeUntil(u':').trimmed());
        if (!type || !reader.take(u':')) return fail();
        const std::optional<RegistryValue> value = parseData(*type, reader);
        if (!value) return fail();
        // A value name that repeats in the same key, ignoring case, replaces the earlier data and
        // keeps the first spelling and position.
        hive.setValue(path, *value);
    }
    // Refuses input whose written form would exceed the limit, so whatever is read can also be
    // written back.
    if (RegistryText(hive).size() > MaxRegistryTextSize) return tooLarge();
    return hive;
}
