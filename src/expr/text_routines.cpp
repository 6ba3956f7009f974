/*
 * Classifies UTF-16 units and scans names in expression text. nameLength is the one scanner: a
 * name starts with a letter, underscore or code above 160 that does not end a name, and continues
 * over name characters. ReadIdentifier, TokenAt, IsIdentifier and RenameLetters all build on it.
 * The exported position functions turn their 1-based positions into 0-based indexes first.
 */
#include "expr/text_routines.h"

namespace expr {

namespace {

// Characters above code 160 that the grammar reads as operators or blanks: they end a
// name, so that x×2 multiplies and x−1 subtracts.
bool endsName(char16_t c) {
    // Codes not listed fall to the range test, which also makes 8192 through 8202 end a name.
    switch (c) {
        case u'\u00D7':  // ×
        case u'\u00F7':  // ÷
        case u'\u2215':  // ∕
        case u'\u2212':  // −
        case 5760:
        case 8232:
        case 8233:
        case 8239:
        case 8287:
        case 12288:
            return true;
        default:
            return c >= 8192 && c <= 8202;
    }
}

bool startsName(char16_t c) {
    // Digits are class 2, so they may continue a name but never start one, and nameLength returns
    // 0 at a digit.
    const int cls = CharClass(c);
    return (cls == 1 || cls == 3) && !endsName(c);
}

// Length of the name starting at the 0-based index, 0 when none starts there.
qsizetype nameLength(QStringView text, qsizetype index) {
    // An index outside the text gives 0 rather than reading past either end.
    if (index < 0 || index >= text.size() || !startsName(text[index].unicode())) return 0;
    qsizetype end = index + 1;
    while (end < text.size() && IsNameChar(text[end].unicode()))
        ++end;
    return end - index;
}

}  // namespace

int CharClass(char16_t code) {
    if ((code >= u'A' && code <= u'Z') || (code >= u'a' && code <= u'z') || code == u'_') return 1;
    if (code >= u'0' && code <= u'9') return 2;
    return code > 160 ? 3 : 0;
}

bool IsNameChar(char16_t code) {
    return CharClass(code) != 0 && !endsName(code);
}

QString ReadIdentifier(QStringView text, qsizetype start) {
    // The 1-based start becomes the 0-based index that nameLength expects.
    return text.mid(start - 1, nameLength(text, start - 1)).toString();
}

QString TokenAt(QStringView text, qsizetype position) {
    if (position < 1 || position > text.size()) return QString();
    const qsizetype length = nameLength(text, position - 1);
    // In "ab+1", position 1 gives "ab" and position 3 gives "+", so some token is always returned
    // inside the text.
    return text.mid(position - 1, length > 0 ? length : 1).toString();
}

bool IsIdentifier(QStringView text) {
    return text.isEmpty() || nameLength(text, 0) == text.size();
}

// Overlaps count: "aaa" holds "aa" twice, at index 0 and at index 1.
int CountOccurrences(QStringView text, QStringView pattern) {
    if (pattern.isEmpty() || pattern.size() > text.size()) return 0;
    int count = 0;
    for (qsizetype i = 0; i + pattern.size() <= text.size(); ++i)
        if (text.mid(i, pattern.size()) == pattern) ++count;
    return count;
}

QString RenameLetters(QStringView text, const QStringList& sources,
                      const QStringList& replacements) {
    QString result;
    result.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        const qsizetype length = nameLength(text, i);
        if (length == 0) {
            result += text[i++];
            continue;
        }
        const QStringView name = text.mid(i, length);
        // Only one-unit names are looked up, so "xy" is copied whole even when "x" is a source;
        // indexOf takes the first equal source.
        const qsizetype k = length == 1 ? sources.indexOf(name.toString()) : -1;
        // A source with no replacement at its index leaves the name unchanged.
        if (k >= 0 && k < replacements.size())
            result += replacements[k];
        else
            result += name;
        i += length;
    }
    return result;
}

QString LowerCaseExpression(QStringView text) {
    // Every unit is written below, so the uninitialized buffer is fully filled and keeps the
    // input's length.
    QString result(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i)
        result[i] = text[i].toLower();
    return result;
}

}  // namespace expr
