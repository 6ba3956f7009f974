/*
 * Checks the text conversions of numbers. NumberText writes 15 significant digits with an "E±nn"
 * exponent when one is needed. LeadingNumber reads the longest number at the start of a text.
 * IsNumericText and NumericTextValue accept a whole trimmed text only. The rounding helpers round
 * halves to even.
 */
#include "core/number_text.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(NumberText, GeneralFifteenDigitText) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0.0, "0"},
        {600.0, "600"},
        {0.1 + 0.2, "0.3"},
        {1.79769313486231e308, "1.79769313486231E+308"},
        {-1.79769313486231e308, "-1.79769313486231E+308"},
        {1e-5, "1E-05"},
        {123456789012345678.0, "1.23456789012346E+17"},
        {0.123456789012345678, "0.123456789012346"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NumberText(c.value), QString::fromLatin1(c.text));
}

TEST(NumberText, LeadingNumber) {
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"3abc", 3}, {"  -2.5e1x", -25}, {"abc", 0},     {"", 0},  {".5", 0.5},
        {"1e", 1},   {"+7", 7},          {"1.2.3", 1.2}, {"-", 0}, {"1E+308", 1e308},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(LeadingNumber(QString::fromLatin1(c.text)), c.value);
    }
}

TEST(NumberText, NumericTextTest) {
    // Surrounding whitespace, tabs and CR LF included, is ignored. Only a single decimal number
    // counts, so hex, a comma and a bare sign or point do not.
    for (const char* yes : {"1", " -2.5 ", "+.5", "5.", "1e5", "1E-05", "\t3\r\n"})
        EXPECT_TRUE(IsNumericText(QString::fromLatin1(yes))) << yes;
    for (const char* no : {"", " ", ".", "-", "1e", "1 2", "abc", "1.2.3", "0x10", "e5", "1,5"})
        EXPECT_FALSE(IsNumericText(QString::fromLatin1(no))) << no;
    EXPECT_EQ(NumericTextValue(u" 2.5 "), 2.5);
    // A numeric text outside double's range gives no value.
    EXPECT_FALSE(NumericTextValue(u"1e999").has_value());
}

TEST(NumberText, BankersRounding) {
    EXPECT_EQ(RoundHalfEven(2.5), 2.0);
    EXPECT_EQ(RoundHalfEven(3.5), 4.0);
    EXPECT_EQ(RoundHalfEven(-2.5), -2.0);
    EXPECT_EQ(ToInt32HalfEven(7.5), 8);
    EXPECT_EQ(ToInt32HalfEven(2147483647.4), 2147483647);
    // 2147483647.5 rounds to the even 2147483648, one past int32's maximum. -2147483648.5 rounds
    // to the even -2147483648, which fits.
    EXPECT_FALSE(ToInt32HalfEven(2147483647.5).has_value());
    EXPECT_EQ(ToInt32HalfEven(-2147483648.5), -2147483648LL);
    EXPECT_FALSE(ToInt32HalfEven(std::nan("")).has_value());
    EXPECT_EQ(RoundTo15Digits(0.123456789012345678), 0.123456789012346);
}
