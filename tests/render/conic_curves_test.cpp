/*
 * Draws single conic entries alone through RenderFixture and checks the recorded primitives
 * against closed-form geometry. The entries are circle, ellipse, hyperbola, parabola and the
 * general quadratic "Quad". Drawn writes the asymptote and directrix flags into the record before
 * one init. Its helpers pick out the curve-coloured lines and ellipses, and edgeToEdge separates
 * full-width or full-height auxiliary lines from the short sampled segments of the curve.
 * Directrix positions are checked as a²/c from the centre, asymptote slopes as ±b/a.
 */
#include "render_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using Kind = RecordingSurface::Kind;
using Primitive = RecordingSurface::Primitive;

// A conic entry drawn alone in the default view (x in [-8, 8], y in [-6, 6]).
struct Drawn {
    // Both flags overwrite whatever the parsed text set, and init then draws exactly once.
    explicit Drawn(const QString& code, int asymptotes = 0, int directrix = 0) {
        FunctionRecord r = RecordFromText(code);
        r.ShowAsymptotes = asymptotes;
        r.ShowDirectrix = directrix;
        f.add(r);
        f.init();
    }
    std::vector<Primitive> lines() const { return f.lines(CurveColour); }
    std::vector<Primitive> ellipses() const { return f.surface.ofKind(Kind::Ellipse, CurveColour); }
    // Lines that run from one edge of the view to the other.
    std::vector<Primitive> edgeToEdge() const {
        std::vector<Primitive> found;
        const SettingsRecord& s = f.settings;
        // A line counts if it spans x from edge to edge in either order, or runs from the top edge
        // down to the bottom. A line drawn upward is not picked up.
        for (const Primitive& l : lines())
            if ((l.x1 == s.XMax && l.x2 == s.XMin) || (l.x1 == s.XMin && l.x2 == s.XMax) ||
                (l.y1 == s.YMax && l.y2 == s.YMin))
                found.push_back(l);
        return found;
    }
    RenderFixture f;
};

double slope(const Primitive& l) {
    // Infinite or not a number for a vertical line, so this is only called on slanted ones.
    return (l.y2 - l.y1) / (l.x2 - l.x1);
}
double interceptY(const Primitive& l) {
    return l.y1 - slope(l) * l.x1;
}

TEST(Conic, CircleIsOneCirclePrimitive) {
    const Drawn d("QC,1,-2,-3");
    ASSERT_EQ(d.ellipses().size(), 1u);
    const Primitive e = d.ellipses()[0];
    // QC,1,-2,3 becomes one ellipse centred at (1,-2) with both radii equal to 3.
    EXPECT_EQ((std::vector<double>{e.x1, e.y1, e.rx, e.ry}), (std::vector<double>{1, -2, 3, 3}));
    EXPECT_EQ(d.f.renderer.EvalMode, "QC");
}

TEST(Conic, EllipseWithDirectrices) {
    const Drawn wide("QE,3,2,1,0", 0, 1);
    ASSERT_EQ(wide.ellipses().size(), 1u);
    EXPECT_EQ(wide.ellipses()[0].rx, 3);
    EXPECT_EQ(wide.ellipses()[0].ry, 2);
    const auto lines = wide.edgeToEdge();
    ASSERT_EQ(lines.size(), 2u);
    // a=3, b=2 gives c=√(9−4)=√5, so the directrices sit at 1 ± a²/c = 1 ± 9/√5. The right-hand
    // one is drawn first.
    EXPECT_NEAR(lines[0].x1, 1 + 9 / std::sqrt(5.0), 1e-12);
    EXPECT_NEAR(lines[1].x1, 1 - 9 / std::sqrt(5.0), 1e-12);

    const Drawn tall("QE,1,2,0,0", 0, 1);
    ASSERT_EQ(tall.edgeToEdge().size(), 2u);
    // With the major axis along y, a=2 and b=1 give c=√3, so the directrix is at y = a²/c = 4/√3.
    EXPECT_NEAR(tall.edgeToEdge()[0].y1, 4 / std::sqrt(3.0), 1e-12);
    EXPECT_EQ(tall.ellipses()[0].rx, 1);
    EXPECT_EQ(tall.ellipses()[0].ry, 2);

    const Drawn circle("QE,2,2,0,0", 0, 1);
    EXPECT_EQ(circle.ellipses().size(), 1u);
    // Equal radii give c=0, so no directrix line is drawn.
    EXPECT_TRUE(circle.lines().empty()) << "a circle has no directrices";
}

TEST(Conic, HyperbolaAlongXWithAsymptotesAndDirectrices) {
    const Drawn d("QH,3,4,0,0,1", 1, 1);
    EXPECT_EQ(d.f.renderer.EvalMode, "QHX");
    const auto aux = d.edgeToEdge();
    ASSERT_EQ(aux.size(), 4u);
    // Asymptotes come first, with slopes ±b/a = ±4/3 through the origin. Then come the directrices
    // at ±a²/c, where c=5, that is ±9/5.
    EXPECT_NEAR(slope(aux[0]), 4.0 / 3, 1e-12);
    EXPECT_NEAR(slope(aux[1]), -4.0 / 3, 1e-12);
    EXPECT_NEAR(interceptY(aux[0]), 0, 1e-12);
    EXPECT_NEAR(aux[2].x1, 9.0 / 5, 1e-12);
    EXPECT_NEAR(aux[3].x1, -9.0 / 5, 1e-12);
    // The branches: x = +-3 sqrt(y^2/16 + 1), one pixel apart in y, no range test.
    int curve = 0;
    for (const Primitive& l : d.lines()) {
        // Branch segments step exactly 1/40 in y, one pixel here. Auxiliary lines have other spans
        // and are skipped.
        if (std::abs(l.y2 - l.y1 - 1.0 / 40) > 1e-12) continue;
        ++curve;
        EXPECT_NEAR(std::abs(l.x1), 3 * std::sqrt(l.y1 * l.y1 / 16 + 1), 1e-12);
    }
    // From y=−6 to 6 at 1/40 there are 481 sample rows for each of the two branches. The count may
    // differ by 2.
    EXPECT_NEAR(curve, 2 * 481, 2);
}

TEST(Conic, HyperbolaAlongYAndUnknownDirections) {
    const Drawn along("QH,1,1,0,0,2");
    EXPECT_EQ(along.f.renderer.EvalMode, "QHY");
    for (const Primitive& l : along.lines())
        EXPECT_NEAR(std::abs(l.y1), std::sqrt(l.x1 * l.x1 + 1), 1e-12);
    const Drawn other("QH,1,1,0,0,3", 1, 1);
    // Direction 3 draws no lines at all, even with both flags on, and EvalMode stays plain "QH".
    EXPECT_TRUE(other.lines().empty());
    EXPECT_EQ(other.f.renderer.EvalMode, "QH");
}

TEST(Conic, ParabolaAlongYWithDirectrix) {
    const Drawn d("QP,1,2,0,0", 0, 1);
    EXPECT_EQ(d.f.renderer.EvalMode, "QPY");
    const auto lines = d.lines();
    ASSERT_GT(lines.size(), 600u);
    for (const Primitive& l : lines) {
        // Horizontal lines belong to the directrix. Every other segment starts on y = x²/2.
        if (l.y1 == l.y2) continue;
        EXPECT_DOUBLE_EQ(l.y1, l.x1 * l.x1 / 2);
    }
    const auto directrix = d.edgeToEdge();
    ASSERT_EQ(directrix.size(), 1u);
    // The directrix lies at y = −0.5, drawn from the right edge to the left.
    EXPECT_EQ(directrix[0].y1, -0.5);
    EXPECT_EQ(directrix[0].x1, d.f.settings.XMax);
}

TEST(Conic, ZeroParameterSkipsEveryStep) {
    const Drawn d("QP,0,1,0,0");
    // A parameter of 0 leaves no line in the curve colour.
    EXPECT_TRUE(d.lines().empty());
}

TEST(Conic, GeneralUnitCircleFromBothPasses) {
    const Drawn d("Quad,1,0,1,0,0,-1");
    int columns = 0, rows = 0;
    for (const Primitive& l : d.lines()) {
        // Segments with a non-finite end are skipped. Only finite ones must lie on the unit
        // circle.
        if (!std::isfinite(l.x1 + l.y1 + l.x2 + l.y2)) continue;
        EXPECT_NEAR(std::hypot(l.x1, l.y1), 1, 1e-9);
        EXPECT_NEAR(std::hypot(l.x2, l.y2), 1, 1e-9);
        // One pass steps along x by one pixel, the other along y. Each must add more than 100
        // segments.
        columns += std::abs(l.x2 - l.x1 - 1.0 / 40) < 1e-12;
        rows += std::abs(l.y2 - l.y1 - 1.0 / 40) < 1e-12;
    }
    EXPECT_GT(columns, 100);
    EXPECT_GT(rows, 100);
}

TEST(Conic, GeneralRectangularHyperbolaHasTheAxesAsAsymptotes) {
    // Quad,0,1,0,0,0,-1 is xy = 1, whose asymptotes are the two axes.
    const Drawn d("Quad,0,1,0,0,0,-1", 1, 0);
    const auto aux = d.edgeToEdge();
    const SettingsRecord& s = d.f.settings;
    const bool horizontal = std::any_of(aux.begin(), aux.end(), [&](const Primitive& l) {
        return l.y1 == 0 && l.y2 == 0 && l.x1 == s.XMax && l.x2 == s.XMin;
    });
    const bool vertical = std::any_of(aux.begin(), aux.end(), [&](const Primitive& l) {
        return l.x1 == 0 && l.x2 == 0 && l.y1 == s.YMax && l.y2 == s.YMin;
    });
    EXPECT_TRUE(horizontal);
    EXPECT_TRUE(vertical);
    bool branches[2] = {};
    for (const Primitive& l : d.lines()) {
        if (l.x1 == 0 || l.y1 == 0) continue;
        EXPECT_NEAR(l.x1 * l.y1, 1, 1e-9);
        // Index 1 marks the right branch and 0 the left. Both must appear.
        branches[l.x1 > 0] = true;
    }
    EXPECT_TRUE(branches[0] && branches[1]);
}

TEST(Conic, GeneralHyperbolaDirectrices) {
    const Drawn d("Quad,1,0,-1,0,0,-1", 0, 1);
    const auto aux = d.edgeToEdge();
    ASSERT_EQ(aux.size(), 2u);
    // x² − y² = 1 gives a = b = 1 and c = √2, so the directrices are vertical at ±1/√2.
    EXPECT_NEAR(aux[0].x1, 1 / std::sqrt(2.0), 1e-12);
    EXPECT_NEAR(aux[1].x1, -1 / std::sqrt(2.0), 1e-12);
    EXPECT_EQ(aux[0].y1, d.f.settings.YMax) << "vertical, from the top edge down";
}

TEST(Conic, GeneralTurnedEllipseDirectricesArePerpendicularToItsAxis) {
    // x^2 + xy + y^2 = 3: the major axis along y = -x, a^2 = 6, b^2 = 2, c = 2.
    const Drawn d("Quad,1,1,1,0,0,-3", 0, 1);
    const auto aux = d.edgeToEdge();
    ASSERT_EQ(aux.size(), 2u);
    for (const Primitive& l : aux) {
        // Perpendicular to the axis y = −x means slope 1. A line y = x + k lies |k|/√2 from the
        // origin, and that must be a²/c = 6/2.
        EXPECT_NEAR(slope(l), 1, 1e-9);
        EXPECT_NEAR(std::abs(interceptY(l)) / std::sqrt(2.0), 3, 1e-9) << "a^2 / c from the centre";
    }
}

}  // namespace
