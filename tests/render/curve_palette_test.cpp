#include "render/curve_palette.h"

#include <gtest/gtest.h>

namespace {

struct BackgroundCase {
    const char* name;
    int background;
    int atLeast;  // usable palette colours
};

class CurvePaletteTest : public testing::TestWithParam<BackgroundCase> {};

// Every usable colour once, each standing out from the background and from the others;
// then the round starts again in the same order.
TEST_P(CurvePaletteTest, DistinctColoursThatStandOutUntilThePaletteIsUsedUp) {
    const int background = GetParam().background;
    int usable = 0;
    for (const int colour : CurvePalette())
        usable += ContrastRatio(colour, background) >= MinCurveContrast;
    ASSERT_GE(usable, GetParam().atLeast);

    const std::vector<int> colours = NewCurveColours({}, background, usable + 3);
    ASSERT_EQ(colours.size(), std::size_t(usable + 3));
    for (int i = 0; i < usable; ++i) {
        EXPECT_GE(ContrastRatio(colours[i], background), MinCurveContrast) << i;
        for (int j = 0; j < i; ++j)
            EXPECT_GE(ColourDistance(colours[i], colours[j]), 2 * SameColourDistance) << i << j;
    }
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(colours[usable + i], colours[i]);
}

// The curves in the table count: their colours, and colours near them, come last.
TEST_P(CurvePaletteTest, ColoursOfTheTableAreTakenAlready) {
    const int background = GetParam().background;
    const std::vector<int> fresh = NewCurveColours({}, background, 4);
    // A user's colour one step from the second palette colour still takes it.
    const std::vector<int> taken = {fresh[0], fresh[1] ^ 1, fresh[0], 0x123456};
    const std::vector<int> next = NewCurveColours(taken, background, 2);
    EXPECT_EQ(next, (std::vector<int>{fresh[2], fresh[3]}));
}

INSTANTIATE_TEST_SUITE_P(Backgrounds, CurvePaletteTest,
                         testing::Values(BackgroundCase{"White", 0xFFFFFF, 12},
                                         BackgroundCase{"Black", 0x000000, 12},
                                         BackgroundCase{"DarkGrey", 0x202020, 12},
                                         BackgroundCase{"PaleYellow", 0xE0FFFF, 12},
                                         BackgroundCase{"Navy", 0x800000, 12},
                                         BackgroundCase{"MiddleGrey", 0x808080, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CurvePalette, ColoursAreClearlyDistinct) {
    const std::vector<int>& palette = CurvePalette();
    for (std::size_t i = 0; i < palette.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_GE(ColourDistance(palette[i], palette[j]), 2 * SameColourDistance)
                << std::hex << palette[i] << " " << palette[j];
}

TEST(CurvePalette, ContrastFollowsTheWcagFormula) {
    EXPECT_DOUBLE_EQ(RelativeLuminance(0xFFFFFF), 1);
    EXPECT_DOUBLE_EQ(RelativeLuminance(0), 0);
    EXPECT_DOUBLE_EQ(ContrastRatio(0, 0xFFFFFF), 21);
    EXPECT_DOUBLE_EQ(ContrastRatio(0x777777, 0x777777), 1);
    // Pure red (red in the low byte) against white: 4.0 in the WCAG tables.
    EXPECT_NEAR(ContrastRatio(0x0000FF, 0xFFFFFF), 4.0, 0.01);
    // A pale yellow, as a random colour could be: too faint on white.
    EXPECT_LT(ContrastRatio(0x80FFFF, 0xFFFFFF), MinCurveContrast);
}

}  // namespace
