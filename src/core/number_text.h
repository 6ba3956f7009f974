#pragma once

#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>

// The conversions between numbers and text that the whole program shares. None of them
// depends on the user's locale: "." is the decimal point everywhere.

// The general number text: up to 15 significant digits, "." as decimal point, an exponent
// written E+308 / E-05 where needed (C's %.15G).
QString NumberText(double value);

// A general text with 17 significant digits, which reads back as the same double (C's
// %.17g: lower-case exponent, trailing zeros dropped).
QString ExactNumberText(double value);

// The leading number of a text: blanks skipped, an optional sign, digits with one ".",
// an optional exponent; "3abc" gives 3, a text without a number gives 0.
double LeadingNumber(QStringView text);

// True when the whole text, apart from surrounding blanks, is one decimal number: optional
// sign, digits with at most one "." (at least one digit), optional exponent with digits.
bool IsNumericText(QStringView text);

// The value of a text that IsNumericText accepts (nullopt otherwise, or when it overflows).
std::optional<double> NumericTextValue(QStringView text);

// Rounding to an integer with halves going to the even neighbour.
double RoundHalfEven(double value);

// RoundHalfEven into a 32-bit integer; nullopt when the result does not fit (or for NaN).
std::optional<std::int32_t> ToInt32HalfEven(double value);

// The value rounded to 15 significant digits, as NumberText and back would give it.
double RoundTo15Digits(double value);
