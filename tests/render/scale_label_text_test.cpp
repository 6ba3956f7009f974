/*
 * Checks ScaleLabelTexts against a table of axis rows. Each case rebuilds evenly spaced values
 * from a start, a spacing and a count. It expects the shortest texts that still tell neighbouring
 * labels apart, using exponent form for very large or tiny values and multiples of π when the pi
 * flag is set.
 */
#include "render/scale_label_text.h"
#include "render/view.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct TextCase {
    const char* name;
    double first;  // the values are first + k * spacing, k = 0 .. count - 1
    double spacing;
    int count;
    bool pi;
    QStringList expected;
};

class ScaleLabelTextTest : public testing::TestWithParam<TextCase> {};

TEST_P(ScaleLabelTextTest, ShortestTextsThatTellNeighboursApart) {
    const TextCase& c = GetParam();
    std::vector<double> values;
    // The start is snapped to a whole multiple of the spacing, so each value is an integer times
    // the spacing: for Tenths, 0.1 / 0.1 rounds to 1, giving 1 × 0.1, 2 × 0.1 and 3 × 0.1.
    const double first = std::round(c.first / c.spacing);
    for (int k = 0; k < c.count; ++k)
        values.push_back((first + k) * c.spacing + 0.0);
    EXPECT_EQ(ScaleLabelTexts(values, c.pi), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Axes, ScaleLabelTextTest,
    testing::Values(
        TextCase{"General", -1, 1, 3, false, {"-1", "0", "1"}},
        TextCase{"Tenths", 0.1, 0.1, 3, false, {"0.1", "0.2", "0.3"}},
        TextCase{"Huge", 1e19, 1e18, 3, false, {"1E+19", "1.1E+19", "1.2E+19"}},
        TextCase{"TinyNearOrigin", -1e-9, 1e-9, 3, false, {"-1E-09", "0", "1E-09"}},
        TextCase{
            "TinyOffOrigin", 1 - 1e-10, 1e-10, 3, false, {"0.9999999999", "1", "1.0000000001"}},
        // 15 digits stop short of 10000.00000000001: all texts get the digit they need.
        TextCase{"LateDigits",
                 10000,
                 1e-11,
                 3,
                 false,
                 {"10000", "10000.00000000001", "10000.00000000002"}},
        TextCase{"LateDigitsRounded",
                 10000,
                 2.5e-11,
                 3,
                 false,
                 {"10000", "10000.00000000003", "10000.00000000005"}},
        TextCase{
            "LateDigitsBeyondFixedPoint", 1e17, 16, 2, false, {"1E+17", "1.0000000000000002E+17"}},
        TextCase{"Pi", -Pi, HalfPi, 5, true, {u"-π"_qs, u"-0.5π"_qs, u"0"_qs, u"0.5π"_qs, u"π"_qs}},
        TextCase{"PiMultiples", 2 * Pi, Pi, 2, true, {u"2π"_qs, u"3π"_qs}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
