/*
 * Reads tagged text by index arithmetic on a QStringView. FindElement finds "<name" followed by a
 * name end, and parseElementAt measures that element. skipElement steps over child elements, so a
 * closing tag inside a child is never taken for the parent's own. parseElementAt and skipElement
 * call each other, and the depth they pass is capped at MaxNesting. GetElement and NextElement
 * turn Element bounds into value text, and NextElement moves the caller's position past each hit.
 * Utf8Encode and Utf8Decode convert the file's bytes.
 */
#include "document/markup_parser.h"

#include <QStringDecoder>

namespace mXMLParser {

namespace {

constexpr qsizetype npos = -1;

// A start at or past the end returns npos without searching.
qsizetype find(QStringView text, QStringView what, qsizetype from) {
    return from >= text.size() ? npos : text.indexOf(what, from);
}

qsizetype find(QStringView text, QChar what, qsizetype from) {
    return from >= text.size() ? npos : text.indexOf(what, from);
}

bool endsName(QChar c) {
    return c == u'>' || c == u'/' || IsMarkupSpace(c);
}

std::optional<Element> parseElementAt(QStringView text, qsizetype start, qsizetype nameLength,
                                      int depth);

// The index of the ">" that ends the element (or instruction, or stray closing tag)
// starting at the "<" at index lt; npos when it does not end.
qsizetype skipElement(QStringView text, qsizetype lt, int depth) {
    // A "<" as the last character ends nothing.
    if (lt + 1 >= text.size()) return npos;
    const QChar next = text[lt + 1];
    if (next == u'?') {
        // Instructions end at "?>"; close + 1 is the index of its ">".
        const qsizetype close = find(text, u"?>", lt + 2);
        return close == npos ? npos : close + 1;
    }
    if (next == u'/') return find(text, u'>', lt + 2);
    qsizetype nameEnd = lt + 1;
    while (nameEnd < text.size() && !endsName(text[nameEnd]))
        ++nameEnd;
    // Returning lt itself makes the caller carry on at lt + 1, past the "<".
    if (nameEnd == lt + 1) return lt;  // a lone "<" is text
    const auto element = parseElementAt(text, lt, nameEnd - lt - 1, depth);
    return element ? element->end : npos;
}

// The element whose "<" + name starts at `start` (the name already checked).
std::optional<Element> parseElementAt(QStringView text, qsizetype start, qsizetype nameLength,
                                      int depth) {
    // Depth grows by one for each nested element, so markup nested more deeply than MaxNesting
    // reads as malformed.
    if (depth > MaxNesting) return std::nullopt;
    const qsizetype nameEnd = start + 1 + nameLength;
    const qsizetype gt = find(text, u'>', nameEnd);
    if (gt == npos) return std::nullopt;
    // Any "/" between the name and the first ">" makes a value element. For example, "<a/5>" at
    // index 0 gives valueBegin 3, with valueEnd and end both 4.
    const qsizetype slash = find(text.left(gt), u'/', nameEnd);
    if (slash != npos) {
        // <name/value>: the value runs to the first ">" after the "/", which is gt.
        return Element{start, slash + 1, gt, gt};
    }
    const QStringView name = text.mid(start + 1, nameLength);
    const QString closing = QStringLiteral("</") + name;
    qsizetype pos = gt + 1;
    qsizetype close = npos;
    for (;;) {
        // The closing tag is searched for again only when the last one found lies before pos, that
        // is, inside a child that was skipped.
        if (close == npos || close < pos) {
            // The next "</name" followed by optional blanks and ">".
            close = find(text, closing, pos);
            while (close != npos) {
                qsizetype after = close + closing.size();
                while (after < text.size() && IsMarkupSpace(text[after]))
                    ++after;
                if (after < text.size() && text[after] == u'>') break;
                // A "</name" not followed by blanks and ">" is passed over; for example, "</ab>"
                // when looking for "</a".
                close = find(text, closing, close + 1);
            }
            if (close == npos) return std::nullopt;
        }
        // The next "<" is either the closing tag or a child; a child is skipped whole, so nothing
        // inside it can end this element.
        const qsizetype lt = find(text, u'<', pos);
        if (lt == close) break;
        const qsizetype skipped = skipElement(text, lt, depth + 1);
        if (skipped == npos) return std::nullopt;
        pos = skipped + 1;
    }
    qsizetype end = close + closing.size();
    // The closing tag was checked to reach a ">" after its blanks, so this scan stops inside the
    // text.
    while (text[end] != u'>')
        ++end;
    return Element{start, gt + 1, close, end};
}

}  // namespace

bool IsMarkupSpace(QChar c) {
    const char16_t u = c.unicode();
    return (u >= 9 && u <= 13) || u == 32 || u == 0x85 || u == 0xA0 || u == 0x1680 ||
           (u >= 0x2000 && u <= 0x200A) || u == 0x2028 || u == 0x2029 || u == 0x202F ||
           u == 0x205F || u == 0x3000;
}

std::optional<Element> FindElement(QStringView text, QStringView name, qsizetype from) {
    if (name.isEmpty()) return std::nullopt;
    const QString opening = QStringLiteral("<") + name;
    // A negative start is searched from 0.
    qsizetype hit = find(text, opening, std::max<qsizetype>(from, 0));
    while (hit != npos) {
        const qsizetype after = hit + opening.size();
        // A name end must follow, so "<ab" is not a hit for "a".
        if (after < text.size() && endsName(text[after]))
            return parseElementAt(text, hit, name.size(), 0);
        hit = find(text, opening, hit + 1);
    }
    return std::nullopt;
}

QString GetElement(QStringView text, QStringView name, int occurrence) {
    qsizetype position = 0;
    QString value = NotFound;
    // Each call starts after the previous hit; an occurrence of 0 or less returns NotFound.
    for (int i = 0; i < occurrence; ++i) {
        value = NextElement(text, name, position);
        if (value == NotFound) break;
    }
    return value;
}

QString NextElement(QStringView text, QStringView name, qsizetype& position) {
    const auto element = FindElement(text, name, position);
    if (!element) return NotFound;
    // The position moves past the closing ">", so the next search starts after the whole element,
    // children included.
    position = element->end + 1;
    return text.mid(element->valueBegin, element->valueEnd - element->valueBegin).toString();
}

QByteArray Utf8Encode(const QString& text) {
    return text.toUtf8();
}

std::optional<QString> Utf8Decode(const QByteArray& bytes) {
    // With stateless decoding and hasError checked, any decoding error gives nullopt.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError()) return std::nullopt;
    // Only one leading U+FEFF is removed.
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
    return text;
}

}  // namespace mXMLParser
