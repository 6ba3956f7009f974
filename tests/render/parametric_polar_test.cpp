/*
 * Runs the renderer on a recording surface through RenderFixture and checks the segments and
 * points it draws in the curve colour for parametric, polar, angle-of-radius and polygon entries.
 * Each test adds records, calls init, then reads primitives back by kind and colour in world
 * coordinates, so line counts stand for sampling steps. Precision settings choose range, geometric
 * or view-based sampling. Polygons are checked for closing, single-precision vertices and what
 * happens when a vertex is too large.
 */
#include "render/polygon_curve.h"
#include "render_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using Primitive = RecordingSurface::Primitive;

// Both ends of every segment must lie within 1e-12 of the unit circle.
void expectOnUnitCircle(const std::vector<Primitive>& lines) {
    for (const Primitive& l : lines) {
        EXPECT_NEAR(std::hypot(l.x1, l.y1), 1, 1e-12);
        EXPECT_NEAR(std::hypot(l.x2, l.y2), 1, 1e-12);
    }
}

TEST(Parametric, RangeSamplingOverMinusTenToTen) {
    RenderFixture f;
    f.add("C;t;cos[t];sin[t]");
    f.init();
    const auto lines = f.lines(CurveColour);
    // 1000 * 2^(4 - 2) steps over [-10, 10]: about 3.2 turns of the circle.
    EXPECT_NEAR(double(lines.size()), 4001, 1);
    expectOnUnitCircle(lines);
    // The first sample is exactly t = -10, while the last step may not land on 10 exactly, hence
    // the looser 0.01.
    EXPECT_NEAR(lines.front().x1, std::cos(-10), 1e-12);
    EXPECT_NEAR(lines.back().x2, std::cos(10), 0.01);
}

TEST(Parametric, GeometricSamplingCoversTwentyDecadesEachSide) {
    RenderFixture f;
    // Type 0 steps t geometrically towards and away from zero, and t = 0 itself is set as a lone
    // point at (cos 0, sin 0) = (1, 0).
    f.settings.ParamPrecisionType = 0;
    f.add("C;t;cos[t];sin[t]");
    f.init();
    const auto points = f.points(CurveColour);
    ASSERT_EQ(points.size(), 1u) << "t = 0 is set as a point";
    EXPECT_EQ(points[0].x1, 1);
    EXPECT_EQ(points[0].y1, 0);
    const auto lines = f.lines(CurveColour);
    EXPECT_NEAR(double(lines.size()), 4000, 2);
    expectOnUnitCircle(lines);
}

TEST(Parametric, ViewSamplingOnePixelApart) {
    RenderFixture f;
    f.settings.ParamPrecisionType = 2;
    // With x = t the parameter step is the x step: one pixel is 1/40 at 40 pixels a unit, and
    // sampling starts at the left edge x = -8.
    f.add("C;t;t;t/4");
    f.init();
    const auto lines = f.lines(CurveColour);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front().x1, -8);
    EXPECT_NEAR(lines.front().x2 - lines.front().x1, 1.0 / 40, 1e-15);
}

TEST(Polar, UnitCircleTracedTwiceByDefault) {
    RenderFixture f;
    f.settings.PolarPrecisionType = 1;
    f.add(u"ρ=1"_qs);
    f.init();
    const auto lines = f.lines(CurveColour);
    // -2π..2π with the step π/100 / 5.
    EXPECT_NEAR(double(lines.size()), 2000, 2);
    expectOnUnitCircle(lines);
}

TEST(Polar, NegativeRadiusLiesOnTheOppositeRay) {
    RenderFixture f;
    FunctionRecord r = RecordFromText(u"ρ=-2"_qs);
    // A range of [0, 0.5] with DrawLines off makes the renderer set points instead of lines.
    r.RangeBegin = 0;
    r.RangeEnd = 0.5;
    r.DrawLines = 0;
    f.add(r);
    f.init();
    const auto points = f.points(CurveColour);
    ASSERT_FALSE(points.empty());
    // At θ = 0 a radius of -2 lands on (-2, 0), the opposite ray, and for θ up to 0.5 y = -2 sin θ
    // stays at or below 0.
    EXPECT_DOUBLE_EQ(points.front().x1, -2);
    EXPECT_LE(points.back().y1, 0);
}

TEST(AngleOfRadius, StartsAtTheNearestVisibleRadius) {
    RenderFixture f;
    // With the origin in view the nearest visible radius is 0, so the first segment starts at the
    // origin.
    f.add(u"θ=ρ"_qs);
    f.init();
    auto lines = f.lines(CurveColour);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front().x1, 0);
    EXPECT_EQ(lines.front().y1, 0);

    RenderFixture far;
    far.settings.CentreX = 20;  // x from 12 to 28, y from -6 to 6
    // The ray θ = 0 first enters the window at x = 12, radius 12, where the first segment starts.
    far.add(u"θ=0"_qs);
    far.init();
    lines = far.lines(CurveColour);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front().x1, 12);
}

TEST(Polygon, ClosedTriangle) {
    RenderFixture f;
    // Four vertices whose last equals the first give three sides, the last closing back to the
    // start.
    f.add("Line,0,0,1,0,1,1,0,0,");
    f.init();
    const auto lines = f.lines(CurveColour);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ((std::vector<double>{lines[0].x1, lines[0].y1, lines[0].x2, lines[0].y2}),
              (std::vector<double>{0, 0, 1, 0}));
    EXPECT_EQ((std::vector<double>{lines[2].x1, lines[2].y1, lines[2].x2, lines[2].y2}),
              (std::vector<double>{1, 1, 0, 0}));
}

TEST(Polygon, CoordinatesAreSinglePrecision) {
    RenderFixture f;
    f.add("Line,0.1,0,1,0,");
    f.init();
    ASSERT_EQ(f.lines(CurveColour).size(), 1u);
    // 0.1 comes back as the nearest float widened to double, not as the double 0.1.
    EXPECT_EQ(f.lines(CurveColour)[0].x1, double(0.1f));
}

TEST(Polygon, TooLargeForTheSurfaceReportsAndSkipsTheRest) {
    RenderFixture f;
    // The vertex at 1e15 cannot be drawn, so only the side from (0, 0) to (1, 1) appears and the
    // sides after it are skipped.
    f.add("Line,0,0,1,1,1e15,0,2,2,");
    FunctionRecord next = RecordFromText("y=x");
    // A second entry in its own colour shows drawing goes on with the next record after the
    // report.
    next.Colour = 0x123456;
    f.add(next);
    f.init();
    EXPECT_EQ(f.lines(CurveColour).size(), 1u) << "the first side only";
    EXPECT_FALSE(f.lines(0x123456).empty()) << "the next entry is drawn";
    EXPECT_TRUE(f.status.texts.contains(QString::fromUtf16(PolygonTooLargeText)));
    EXPECT_EQ(f.surface.ofKind(RecordingSurface::Kind::Text, CurveColour).size(), 1u)
        << "the polygon's legend";
}

}  // namespace
