/*
 * Tests the view geometry helpers through small tables. TickStep picks a tick spacing for a zoom,
 * and ViewResolvesEveryPixel asks whether each pixel still gets its own double. GridPositions,
 * SampleRange and GeometricSamples must return bounded point lists, and PolarExtentOf measures a
 * rectangle from the origin. FitOtherAxis, SetViewScales and SetViewRectangle convert between
 * ranges and scales held in a shared SettingsRecord.
 */
#include "render/view.h"
#include "render/sampling.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <optional>

namespace {

struct TickCase {
    const char* name;
    double gridSize, init, step;
    std::optional<double> tick;
};

class TickStepTest : public testing::TestWithParam<TickCase> {};

// The expected tick is the largest init × stepⁿ, for any integer n, whose length gridSize × tick
// stays within 2742. For StepTwo, 4 × 600 = 2400 fits and 8 × 600 = 4800 does not; for InitFive,
// 0.5 × 600 = 300 fits and 5 × 600 = 3000 does not. No tick exists for an init that is not
// positive, a step of 1 that never changes the length, or a gridSize of 1e-320, whose tick would
// pass the largest double.
TEST_P(TickStepTest, LargestStepAtMost2742Twips) {
    const TickCase& c = GetParam();
    const std::optional<double> tick = TickStep(c.gridSize, c.init, c.step);
    ASSERT_EQ(tick.has_value(), c.tick.has_value());
    if (tick) {
        // EXPECT_DOUBLE_EQ allows a few units of rounding, since ticks such as 0.1 have no exact
        // double form.
        EXPECT_DOUBLE_EQ(*tick, *c.tick);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, TickStepTest,
                         testing::Values(TickCase{"Default", 600, 1, 10, 1},
                                         TickCase{"ZoomedIn", 6000, 1, 10, 0.1},
                                         TickCase{"ZoomedOut", 60, 1, 10, 10},
                                         TickCase{"StepTwo", 600, 1, 2, 4},
                                         TickCase{"InitFive", 600, 5, 10, 0.5},
                                         TickCase{"InitZero", 600, 0, 10, std::nullopt},
                                         TickCase{"InitNegative", 600, -1, 10, std::nullopt},
                                         TickCase{"StepOne", 600, 1, 1, std::nullopt},
                                         TickCase{"Overflow", 1e-320, 1, 10, std::nullopt}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ResolutionCase {
    const char* name;
    double centreX, centreY, gridSize;
    QSize pixels;
    bool resolves;
};

class ViewResolutionTest : public testing::TestWithParam<ResolutionCase> {};

TEST_P(ViewResolutionTest, EveryPixelHasItsOwnCoordinate) {
    const ResolutionCase& c = GetParam();
    SettingsRecord view;
    view.CentreX = c.centreX;
    view.CentreY = c.centreY;
    view.GridSize = view.GridSizeY = c.gridSize;
    // The surface is given as pixels × 15, so with gridSize 600 a 1280 × 800 surface spans 32 × 20
    // view units.
    SetViewRectangle(view, c.pixels.width() * 15.0, c.pixels.height() * 15.0);
    // A view resolves only when its span holds at least one double per pixel. Near 1e12 doubles
    // are about 1.2e-4 apart, which is plenty. Near 1e15 they are 0.125 apart, giving only 256
    // across and 160 down. Near 1e18 they are 128 apart and the span vanishes. A gridSize of
    // 1e-320 makes the span infinite, and an empty surface has no pixel that could fail.
    EXPECT_EQ(ViewResolvesEveryPixel(view, c.pixels), c.resolves);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ViewResolutionTest,
    testing::Values(ResolutionCase{"Default", 0, 0, 600, QSize(1280, 800), true},
                    ResolutionCase{"FarButFine", 1e12, -1e12, 600, QSize(1280, 800), true},
                    ResolutionCase{"ZoomedInNearOrigin", 0, 0, 1e250, QSize(1280, 800), true},
                    ResolutionCase{"EmptySurface", 1e18, 0, 600, QSize(0, 0), true},
                    ResolutionCase{"RangeVanishes", 1e18, 0, 600, QSize(1280, 800), false},
                    ResolutionCase{"TooFewDoublesAcross", 1e15, 0, 600, QSize(1280, 800), false},
                    ResolutionCase{"TooFewDoublesDown", 0, 1e15, 600, QSize(1280, 800), false},
                    ResolutionCase{"TinyRange", 1, 1, 1e17, QSize(1280, 800), false},
                    ResolutionCase{"InfiniteRange", 0, 0, 1e-320, QSize(1280, 800), false}),
    [](const auto& info) { return std::string(info.param.name); });

// Positions are the multiples of the step between the two ends. From -0.5 to 2.5 by 1 this gives
// 0, 1 and 2, with 0 as +0. Steps of 0.1 must not drift, so 0.1 to 0.35 gives three, and π/2 is
// the only multiple of π/2 between 1 and 2.
TEST(GridPositions, MultiplesInsideTheRangeWithoutNegativeZero) {
    const std::vector<double> v = GridPositions(-0.5, 2.5, 1);
    ASSERT_EQ(v, (std::vector<double>{0, 1, 2}));
    EXPECT_FALSE(std::signbit(v[0]));
    EXPECT_EQ(GridPositions(0.1, 0.35, 0.1).size(), 3u);
    EXPECT_EQ(GridPositions(1, 2, HalfPi), (std::vector<double>{HalfPi}));
}

TEST(GridPositions, BoundedFarFromTheOriginAndWhenTooDense) {
    // first + 1 == first near 1e17: the positions repeat but stay bounded.
    EXPECT_LE(GridPositions(1e17, 1e17 + 64, 1).size(), std::size_t(MaxGridLines));
    // A step of 1e-9 over a unit range would need a billion lines; the test expects an empty list
    // rather than a partial one, and the same for a zero step.
    EXPECT_TRUE(GridPositions(0, 1, 1e-9).empty());
    EXPECT_TRUE(GridPositions(0, 1, 0).empty());
}

struct ExtentCase {
    const char* name;
    double xMin, xMax, yMin, yMax, rMin, rMax;
};

class PolarExtentTest : public testing::TestWithParam<ExtentCase> {};

// rMin is the distance from the origin to the nearest point of the rectangle, 0 when the origin is
// inside, and rMax the distance to its farthest corner. For LeftBelow, corners (3, 4) and (6, 8)
// give 5 and 10. For Above, the nearest point (0, 5) lies on an edge, not at a corner.
TEST_P(PolarExtentTest, NearestAndFarthestVisiblePoint) {
    const ExtentCase& c = GetParam();
    SettingsRecord view;
    view.XMin = c.xMin, view.XMax = c.xMax, view.YMin = c.yMin, view.YMax = c.yMax;
    const PolarExtent extent = PolarExtentOf(view);
    EXPECT_DOUBLE_EQ(extent.rMin, c.rMin);
    EXPECT_DOUBLE_EQ(extent.rMax, c.rMax);
}

INSTANTIATE_TEST_SUITE_P(Cases, PolarExtentTest,
                         testing::Values(ExtentCase{"OriginInside", -3, 4, -1, 2, 0,
                                                    std::hypot(4, 2)},
                                         ExtentCase{"LeftBelow", 3, 6, 4, 8, 5, 10},
                                         ExtentCase{"RightBelow", -6, -3, 4, 8, 5, 10},
                                         ExtentCase{"RightAbove", -6, -3, -8, -4, 5, 10},
                                         ExtentCase{"LeftAbove", 3, 6, -8, -4, 5, 10},
                                         ExtentCase{"Above", -2, 3, 5, 9, 5, std::hypot(3, 9)},
                                         ExtentCase{"Beside", -9, -5, -1, 2, 5, std::hypot(9, 2)}),
                         [](const auto& info) { return std::string(info.param.name); });

// The points hold the counted samples plus the far end of the last segment: 0 to 1 by 0.25 counts
// 0 through 1, five samples, then adds 1.25. A zero step acts as a step of 1 here, and a range
// whose ends meet still counts one sample.
TEST(SampleRange, CountingLoopWithTheFarEndOfTheLastSegment) {
    const Samples s = SampleRange(0, 1, 0.25);
    EXPECT_EQ(s.points, (std::vector<double>{0, 0.25, 0.5, 0.75, 1, 1.25}));
    EXPECT_EQ(s.count(), 5u);
    EXPECT_EQ(SampleRange(0, 2, 0).points, (std::vector<double>{0, 1, 2, 3}));
    EXPECT_EQ(SampleRange(2, 2, 1).count(), 1u);
}

TEST(SampleRange, NothingForAnEmptyRangeOrAStepBackwards) {
    EXPECT_EQ(SampleRange(1, 0, 0.1).count(), 0u);
    EXPECT_EQ(SampleRange(0, 1, -0.1).count(), 0u);
    EXPECT_EQ(SampleRange(0, 1, NAN).count(), 0u);
    EXPECT_EQ(SampleRange(NAN, 1, 0.1).count(), 0u);
}

TEST(SampleRange, StepsThatCannotMoveOrWouldNeverEndAreCoarsened) {
    // Near 1e17 neighbouring doubles are 16 apart, so a step of 1e-6 could never advance. The test
    // expects a step of at least 16, hence at most 160 / 16 + 1 = 11 samples. A request for 1e15
    // samples, or a span that overflows to infinity, is held to MaxSamples + 1.
    const Samples far = SampleRange(1e17, 1e17 + 160, 1e-6);
    EXPECT_GE(far.step, 16);
    EXPECT_LE(far.count(), 11u);
    EXPECT_LE(SampleRange(0, 1e12, 1e-3).count(), MaxSamples + 1);
    EXPECT_LE(SampleRange(-1.7e308, 1.7e308, 1).count(), MaxSamples + 1);
    const Samples down = SampleRangeDown(1, 0, 0.25);
    EXPECT_EQ(down.points, (std::vector<double>{1, 0.75, 0.5, 0.25, 0, -0.25}));
}

TEST(GeometricSamples, TwentyDecadesBoundedWhateverTheFactor) {
    // Factor 10 from 1e-10 to 1e10 counts 20 samples and ends on 1e10 within rounding. A negative
    // start, a factor of 1 or one barely above it stay bounded. A factor below 1 moves away from
    // the end and gives nothing.
    const Samples s = GeometricSamples(1e-10, 1e10, 10);
    EXPECT_EQ(s.count(), 20u);
    EXPECT_DOUBLE_EQ(s.points.back(), 1e10);
    EXPECT_LE(GeometricSamples(-1e-10, 1e10, 1).count(), MaxSamples + 1);
    EXPECT_LE(GeometricSamples(1e-10, 1e10, 1 + 1e-15).count(), MaxSamples + 1);
    EXPECT_EQ(GeometricSamples(1e-10, 1e10, 0.5).count(), 0u);
}

}  // namespace

namespace {

// The ends are halved before adding so that ranges near ±1e308 give a finite centre;
// FitOtherAxisTest checks that fitted views keep this form.
SettingsRecord viewOf(double xMin, double xMax, double yMin, double yMax) {
    SettingsRecord view;
    view.XMin = xMin, view.XMax = xMax, view.YMin = yMin, view.YMax = yMax;
    view.CentreX = xMin / 2 + xMax / 2;
    view.CentreY = yMin / 2 + yMax / 2;
    return view;
}

struct FitCase {
    const char* name;
    SettingsRecord view;
    ViewAxis given;
    double width, height;
    std::optional<std::array<double, 4>> fitted;  // XMin, XMax, YMin, YMax
};

class FitOtherAxisTest : public testing::TestWithParam<FitCase> {};

// The given axis keeps its range and sets the scale, and the other axis is resized about its own
// centre to match. For YFollowsX, 30 units over 9000 is 300 per unit, so 6000 becomes 20 units,
// -10 to 10. For AboutTheOtherCentre, 1200 / 300 = 4 units about 10 gives 8 to 12. On failure the
// view must stay untouched.
TEST_P(FitOtherAxisTest, GivesBothAxesTheSameScale) {
    const FitCase& c = GetParam();
    SettingsRecord view = c.view;
    ASSERT_EQ(FitOtherAxis(view, c.given, c.width, c.height), c.fitted.has_value());
    const std::array<double, 4> ranges{view.XMin, view.XMax, view.YMin, view.YMax};
    if (!c.fitted) {
        EXPECT_EQ(ranges, (std::array{c.view.XMin, c.view.XMax, c.view.YMin, c.view.YMax}));
        return;
    }
    EXPECT_EQ(ranges, *c.fitted);
    EXPECT_EQ(view.CentreX, view.XMin / 2 + view.XMax / 2);
    EXPECT_EQ(view.CentreY, view.YMin / 2 + view.YMax / 2);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FitOtherAxisTest,
    testing::Values(
        FitCase{"YFollowsX", viewOf(0, 30, -5, 5), ViewAxis::X, 9000, 6000,
                std::array{0.0, 30.0, -10.0, 10.0}},
        FitCase{"XFollowsY", viewOf(-7.5, 7.5, 0, 20), ViewAxis::Y, 9000, 6000,
                std::array{-15.0, 15.0, 0.0, 20.0}},
        FitCase{"AboutTheOtherCentre", viewOf(-1, 1, 9, 11), ViewAxis::X, 600, 1200,
                std::array{-1.0, 1.0, 8.0, 12.0}},
        FitCase{"OtherRangeReversed", viewOf(0, 30, 9, 5), ViewAxis::X, 9000, 6000, std::nullopt},
        FitCase{"GivenRangeEmpty", viewOf(2, 2, -5, 5), ViewAxis::X, 9000, 6000, std::nullopt},
        FitCase{"NoArea", viewOf(0, 30, -5, 5), ViewAxis::X, 0, 6000, std::nullopt},
        FitCase{"Overflows", viewOf(-1e308, 1e308, -5, 5), ViewAxis::X, 1000, 9000, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SetViewScalesTest, IsTheInverseOfSetViewRectangle) {
    SettingsRecord view = viewOf(0, 30, -10, 10);
    SetViewScales(view, 9000, 6000);
    // 30 units over 9000 and 20 over 6000 both give 300, which SetViewRectangle turns back into
    // the same ranges.
    EXPECT_EQ(view.GridSize, 300);
    EXPECT_EQ(view.GridSizeY, 300);
    EXPECT_EQ(view.CentreX, 15);
    SetViewRectangle(view, 9000, 6000);
    EXPECT_EQ(view.XMin, 0);
    EXPECT_EQ(view.YMax, 10);

    SettingsRecord unmeasured = viewOf(-1e308, 1e308, 0, 1);
    unmeasured.GridSize = 500;
    SetViewScales(unmeasured, 0, 0);
    EXPECT_EQ(unmeasured.GridSize, 500);  // nothing to measure it by
    EXPECT_EQ(unmeasured.CentreX, 0);     // the middle of a range near the largest double
}

}  // namespace
