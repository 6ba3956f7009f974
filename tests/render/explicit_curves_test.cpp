/*
 * Checks how explicit curves, y in x and x in y, and their derivatives and integral become
 * recorded line and point primitives. Each test fills a RenderFixture with settings and function
 * records, calls init to render, and filters the recorded primitives by colour. The ExactSamples
 * fixture sets 480 twips a unit on both axes, so every sample lies on a multiple of 1/32 and
 * positions can be compared exactly.
 */
#include "render/view.h"
#include "render_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using Primitive = RecordingSurface::Primitive;

// Distinct colours for the first and second derivative and the integral, so their primitives can
// be told apart from the curve's own when filtered by colour.
constexpr int D1 = 0x0000AA, D2 = 0x00AA00, Integral = 0xAA0000;

// 480 twips a unit: one pixel is 1/32, so the samples -10 + k/32 are exact.
class ExactSamples : public testing::Test {
protected:
    // With 640 pixels across at 32 a unit the view spans x from -10 to 10; the 480 pixel height
    // gives y from -7.5 to 7.5.
    ExactSamples() { f.settings.GridSize = f.settings.GridSizeY = 480; }
    RenderFixture f;
};

TEST_F(ExactSamples, LineModeJoinsConsecutiveSamplesInView) {
    f.add("y=x/2");
    f.init();
    const auto lines = f.lines(CurveColour);
    // Samples k = 0 .. 640 give 641 segments, each joining a sample to the next; the last runs
    // from 10 to 10 + 1/32, just past the right edge.
    ASSERT_EQ(lines.size(), 641u);
    for (const Primitive& l : lines) {
        EXPECT_EQ(l.x2 - l.x1, 1.0 / 32);
        EXPECT_EQ(l.y1, l.x1 / 2);
    }
    EXPECT_EQ(lines.front().x1, -10);
    EXPECT_EQ(lines.back().x2, 10 + 1.0 / 32);
}

TEST_F(ExactSamples, PointModeSetsOnePointPerSampleWithoutRangeTest) {
    FunctionRecord r = RecordFromText("y=x^3");
    r.DrawLines = 0;
    r.D1Show = r.D2Show = r.IntShow = 1;
    r.D1Colour = D1, r.D2Colour = D2, r.IntColour = Integral;
    f.add(r);
    f.init();
    // All 641 samples get a point for the curve and both derivatives, although y=x^3 leaves the y
    // range of ±7.5 near |x| = 1.96.
    EXPECT_EQ(f.points(CurveColour).size(), 641u);
    EXPECT_EQ(f.points(D1).size(), 641u);
    EXPECT_EQ(f.points(D2).size(), 641u);
    EXPECT_TRUE(f.lines(CurveColour).empty());
}

TEST_F(ExactSamples, SteepSegmentsAtPolesWhenOneEndIsInView) {
    f.settings.GridSizeY = 6;  // y from -600 to 600
    f.add("y=tg[x]");
    f.init();
    const auto lines = f.lines(CurveColour);
    const bool crossesPole = std::any_of(lines.begin(), lines.end(), [](const Primitive& l) {
        // A segment straddling π/2 runs from above +30 to below -30, so the pole is crossed by a
        // steep segment rather than left open.
        return l.x1 < HalfPi && l.x2 > HalfPi && l.y1 > 30 && l.y2 < -30;
    });
    EXPECT_TRUE(crossesPole);
}

TEST_F(ExactSamples, SquareRootStartsAtTheFirstDefinedSample) {
    f.add("y=sqrt[x]");
    f.add("y=sqrt[x+1/64]");
    f.init();
    const auto lines = f.lines(CurveColour);
    double first = INFINITY;
    for (const Primitive& l : lines)
        first = std::min(first, l.x1);
    // The smallest start over both curves is 0, the first defined sample of sqrt[x].
    EXPECT_EQ(first, 0);
    // The second: the sample -1/32 is undefined, its pair with -1/64 draws nothing.
    const auto shifted =
        std::count_if(lines.begin(), lines.end(), [](const Primitive& l) { return l.x1 < 0; });
    EXPECT_EQ(shifted, 0);
}

TEST_F(ExactSamples, ZeroPrecisionStepsOneWorldUnit) {
    f.settings.FunctionPrecision = 0;
    f.add("y=x/4");
    f.init();
    const auto lines = f.lines(CurveColour);
    // A precision of 0 steps one world unit: samples -10 .. 10 give 21 segments.
    ASSERT_EQ(lines.size(), 21u);
    for (const Primitive& l : lines)
        EXPECT_EQ(l.x2 - l.x1, 1);
}

TEST_F(ExactSamples, RangeOutsideTheViewDrawsNothingButTheLegend) {
    FunctionRecord r = RecordFromText("y=x");
    r.RangeBegin = 100;
    r.Definition = QStringLiteral("x");
    f.add(r);
    f.init();
    EXPECT_TRUE(f.lines(CurveColour).empty());
    // The legend is still written once in the curve colour, though no segment falls in view.
    EXPECT_EQ(f.surface.ofKind(RecordingSurface::Kind::Text, CurveColour).size(), 1u);
}

TEST_F(ExactSamples, ExplicitXOfYExchangesTheAxes) {
    f.add("x=y^2-3");
    f.init();
    const auto lines = f.lines(CurveColour);
    ASSERT_FALSE(lines.empty());
    for (const Primitive& l : lines) {
        // Samples step along y by 1/32 and x is computed from y, so each x1 is exactly y1^2 - 3.
        EXPECT_EQ(l.x1, l.y1 * l.y1 - 3);
        EXPECT_EQ(l.y2 - l.y1, 1.0 / 32);
        // A segment is kept when either end's x lies in [-10, 10].
        EXPECT_TRUE((l.x1 >= -10 && l.x1 <= 10) || (l.x2 >= -10 && l.x2 <= 10));
    }
}

// Builds a record from text with the secondary colours set and the integral anchored at (x0, c),
// so F(x0) = c.
FunctionRecord withSecondaryCurves(const QString& text, double x0, double c) {
    FunctionRecord r = RecordFromText(text);
    r.D1Colour = D1, r.D2Colour = D2, r.IntColour = Integral;
    r.IntStartX = x0;
    r.IntStartY = c;
    return r;
}

TEST_F(ExactSamples, DerivativesOfASquare) {
    FunctionRecord r = withSecondaryCurves("y=x^2", 0, 0);
    r.D1Show = r.D2Show = 1;
    f.add(r);
    f.init();
    const auto d1 = f.lines(D1);
    ASSERT_FALSE(d1.empty());
    for (const Primitive& l : d1) {
        // The derivative of x^2 is 2x at both ends of each segment, within 1e-9.
        EXPECT_NEAR(l.y1, 2 * l.x1, 1e-9);
        EXPECT_NEAR(l.y2, 2 * l.x2, 1e-9);
    }
    EXPECT_TRUE(std::any_of(d1.begin(), d1.end(), [](const Primitive& l) {
        return l.x1 == 1 && std::abs(l.y1 - 2) < 1e-9;
    }));
    const auto d2 = f.lines(D2);
    // The second derivative has a segment at each of the 641 samples, all at 2 within 1e-6.
    ASSERT_EQ(d2.size(), 641u);
    for (const Primitive& l : d2)
        EXPECT_NEAR(l.y1, 2, 1e-6);
}

TEST_F(ExactSamples, IntegralOfOneIsTheDiagonalOnBothSides) {
    FunctionRecord r = withSecondaryCurves("y=1", 0, 0);
    r.IntShow = 1;
    f.add(r);
    f.init();
    const auto lines = f.lines(Integral);
    ASSERT_FALSE(lines.empty());
    bool left = false, right = false;
    for (const Primitive& l : lines) {
        // With x0 = 0 and C = 0, F(x) = x exactly, and segments appear on both sides of the start.
        EXPECT_EQ(l.y1, l.x1);
        EXPECT_EQ(l.y2, l.x2);
        left = left || l.x2 < 0;
        right = right || l.x2 > 0;
    }
    EXPECT_TRUE(left && right);
}

TEST_F(ExactSamples, IntegralStopsAtTheFirstUndefinedValue) {
    FunctionRecord r = withSecondaryCurves("y=1/x", 1, 0);
    r.IntShow = 1;
    f.add(r);
    f.init();
    // Leftward from x0 = 1 in steps of 1/32, the last defined sample is 1/32.
    double leftmost = INFINITY;
    for (const Primitive& l : f.lines(Integral))
        leftmost = std::min({leftmost, l.x1, l.x2});
    EXPECT_EQ(leftmost, 1.0 / 32) << "1/0 at the next step ends the leftward pass";
}

TEST_F(ExactSamples, IntegralFromFarLeftAccumulatesFromItsStart) {
    FunctionRecord r = withSecondaryCurves("y=1", -100, -90);
    r.IntShow = 1;
    f.add(r);
    f.init();
    const auto lines = f.lines(Integral);
    ASSERT_FALSE(lines.empty());
    // F(x) = x - x0 + C = x + 10 at the left edge x = -10, up to the lead-in's last step.
    EXPECT_EQ(lines.front().x1, -10);
    // F(-10) = -10 + 100 - 90 = 0; the tolerance of one step allows for where the lead-in lands at
    // the edge.
    EXPECT_NEAR(lines.front().y1, 0, 1.0 / 32 + 1e-12);
}

TEST_F(ExactSamples, IntegralLeavingTheViewIsNotResumed) {
    FunctionRecord r = withSecondaryCurves("y=10cos[x]", 0, 0);
    r.IntShow = 1;
    f.add(r);
    f.init();
    // F = 10 sin x leaves [-7.5, 7.5] near x = 0.85 and would come back after pi - 0.85.
    for (const Primitive& l : f.lines(Integral)) {
        // Every segment end stays within |x| < 0.9, so neither pass picks the curve up again when
        // it comes back into view.
        EXPECT_LT(std::abs(l.x1), 0.9);
        EXPECT_LT(std::abs(l.x2), 0.9);
    }
}

}  // namespace
