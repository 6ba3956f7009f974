#include "core/number_text.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <string>

#include <locale.h>

namespace {

bool isBlank(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}
bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// Length of the decimal number at the start of text (after no blanks), 0 when none.
qsizetype numberLength(QStringView text) {
    qsizetype i = 0;
    const qsizetype n = text.size();
    if (i < n && (text[i] == u'+' || text[i] == u'-')) ++i;
    qsizetype digits = 0;
    while (i < n && isDigit(text[i]))
        ++i, ++digits;
    if (i < n && text[i] == u'.') {
        ++i;
        while (i < n && isDigit(text[i]))
            ++i, ++digits;
    }
    if (digits == 0) return 0;
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        qsizetype j = i + 1;
        if (j < n && (text[j] == u'+' || text[j] == u'-')) ++j;
        const qsizetype expStart = j;
        while (j < n && isDigit(text[j]))
            ++j;
        if (j > expStart) i = j;
    }
    return i;
}

// The C library's conversions follow LC_NUMERIC, which the application sets from the
// user's environment: "1.5" would read as 1 under a comma locale. Numbers are read under a
// C locale of their own, with strtod's rounding, overflow and underflow rules.
double parseAscii(const char* number) {
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return strtod_l(number, nullptr, cLocale);
}
double parseAscii(QStringView number) {
    return parseAscii(number.toLatin1().constData());
}

// printf's %.<precision>g in the C locale; std::to_chars is defined that way.
std::string generalText(double value, int precision) {
    char buffer[40];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, precision);
    return std::string(buffer, result.ptr);
}

QStringView trimmedBlanks(QStringView text) {
    qsizetype begin = 0, end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    return text.mid(begin, end - begin);
}

}  // namespace

QString NumberText(double value) {
    return QString::fromLatin1(generalText(value, 15)).toUpper();
}

QString ExactNumberText(double value) {
    return QString::fromLatin1(generalText(value, 17));
}

double LeadingNumber(QStringView text) {
    qsizetype i = 0;
    while (i < text.size() && isBlank(text[i]))
        ++i;
    const QStringView rest = text.mid(i);
    const qsizetype length = numberLength(rest);
    return length == 0 ? 0.0 : parseAscii(rest.left(length));
}

bool IsNumericText(QStringView text) {
    const QStringView core = trimmedBlanks(text);
    return !core.isEmpty() && numberLength(core) == core.size();
}

std::optional<double> NumericTextValue(QStringView text) {
    if (!IsNumericText(text)) return std::nullopt;
    const double value = parseAscii(trimmedBlanks(text));
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

double RoundHalfEven(double value) {
    return std::nearbyint(value);
}

std::optional<std::int32_t> ToInt32HalfEven(double value) {
    const double rounded = RoundHalfEven(value);
    if (!(rounded >= -2147483648.0 && rounded <= 2147483647.0)) return std::nullopt;
    return static_cast<std::int32_t>(rounded);
}

double RoundTo15Digits(double value) {
    return parseAscii(generalText(value, 15).c_str());
}
