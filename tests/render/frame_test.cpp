/*
 * Checks the frame drawn around the curves: grid lines, axes with arrowheads, axis letters, tick
 * labels and the polar grid. The default view spans x from -8 to 8 and y from -6 to 6 on 640 by
 * 480 pixels, 40 pixels a unit. FrameTest gives the x and y labels their own colours, so texts can
 * be pulled out by colour, and it measures a text's pixel box in its recorded font size.
 * Parameterised suites move the view's centre or grid size, then check where labels go and how
 * many are skipped when crowded. The last tests show that a bad tick unit, or a view too narrow to
 * represent, leaves only a clear and a status message.
 */
#include "render/view.h"
#include "render_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using Kind = RecordingSurface::Kind;
using Primitive = RecordingSurface::Primitive;

// Distinct colours for the x labels, the y labels, the polar rays and the polar scale; the axis
// letters are recorded in colour 0 here.
constexpr int XLabels = 0x111111, YLabels = 0x222222, Rays = 0x00AA00, PolarScale = 0x333333;

class FrameTest : public testing::Test {
protected:
    FrameTest() {
        f.settings.ScaleClrX = XLabels;
        f.settings.ScaleClrY = YLabels;
    }
    // All texts recorded in the given colour, in drawing order.
    std::vector<Primitive> texts(int colour) const { return f.surface.ofKind(Kind::Text, colour); }
    // The pixel box a recorded text covers, in its own font size.
    QRectF box(const Primitive& t) {
        // The box depends on the surface's current font size, so the recorded size is set first.
        f.surface.setFontSize(t.fontSize);
        return f.surface.textBox(t.x1, t.y1, t.text);
    }
    static QStringList strings(const std::vector<Primitive>& texts) {
        QStringList list;
        for (const Primitive& t : texts)
            list.append(t.text);
        return list;
    }
    RenderFixture f;
};

TEST_F(FrameTest, DefaultViewGridAxesAndLabels) {
    f.init();
    const SettingsRecord& s = f.settings;
    EXPECT_DOUBLE_EQ(s.XMin, -8);
    EXPECT_DOUBLE_EQ(s.YMax, 6);
    EXPECT_DOUBLE_EQ(f.renderer.TickX, 1);

    const auto grid = f.surface.ofKind(Kind::Line, s.GridColour);
    // 17 vertical lines at x = -8 .. 8 and 13 horizontal lines at y = -6 .. 6, one tick unit
    // apart.
    EXPECT_EQ(grid.size(), 17u + 13u);

    // " 8" would start at the right edge, wholly cut: left out.
    const auto xLabels = texts(XLabels);
    ASSERT_EQ(xLabels.size(), 16u);
    EXPECT_EQ(xLabels.front().text, "-8");
    // Labels run from -8 in steps of 1, so index 8 is 0; non-negative numbers carry a leading
    // space where a minus would go.
    EXPECT_EQ(xLabels[8].text, " 0");
    EXPECT_EQ(xLabels.back().text, " 7");
    for (const Primitive& t : xLabels) {
        EXPECT_EQ(t.y1, 0) << "under the visible axis";
        EXPECT_EQ(t.fontSize, 9);
    }
    // A label's anchor is its tick position: the fourth label, -5, starts at x = -5.
    EXPECT_EQ(xLabels[3].x1, -5);
    // The origin is labelled once, on the x axis; "-6" would hang below the bottom edge.
    EXPECT_EQ(strings(texts(YLabels)),
              (QStringList{"-5", "-4", "-3", "-2", "-1", " 1", " 2", " 3", " 4", " 5", " 6"}));

    const auto letters = f.surface.ofKind(Kind::Text, 0);
    ASSERT_EQ(strings(letters), (QStringList{"x", "y"}));
    // ax and ay are 50 twips expressed in world units.
    const double ax = 50.0 / 600, ay = 50.0 / 600;
    // The x letter sits four ax in from the right edge and one ay below the axis; the y letter
    // sits four ax left of the axis and three ay below the top.
    EXPECT_DOUBLE_EQ(letters[0].x1, 8 - 4 * ax);
    EXPECT_DOUBLE_EQ(letters[0].y1, -ay);
    EXPECT_DOUBLE_EQ(letters[1].x1, -4 * ax);
    EXPECT_DOUBLE_EQ(letters[1].y1, 6 - 3 * ay);
    EXPECT_EQ(letters[0].fontSize, 12);
}

// The legend on line 3 runs level with the label " 5": the label stays beside a short
// legend, a hyperbola's included, and gives way to one that reaches the y axis.
TEST_F(FrameTest, LabelsGiveWayOnlyToLegendsThatReachThem) {
    // Each case's entry follows two hidden records, which keep their own legend lines, so its
    // legend lands on the third line.
    struct Case {
        const char* entry;
        bool labelled;
    };
    for (const Case& c :
         {Case{"QH,1,1,0,0,1,1,1", true}, Case{"QP,1,2,0,0,1", true}, Case{"y=x", true},
          Case{"y=x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x", false}}) {
        RenderFixture r;
        r.settings.ScaleClrY = YLabels;
        for (int i = 0; i < 2; ++i) {
            FunctionRecord hidden = RecordFromText(QStringLiteral("y=x"));
            hidden.Visible = 0;
            r.add(hidden);
        }
        r.add(QString::fromLatin1(c.entry));
        r.init();
        EXPECT_EQ(strings(r.surface.ofKind(Kind::Text, YLabels)).contains(" 5"), c.labelled)
            << c.entry;
    }
}

TEST_F(FrameTest, ArrowheadsAreBarbedHeadsOfHalfPixelStrokes) {
    f.init();
    const double ax = 50.0 / 600, ay = 50.0 / 600;
    std::vector<Primitive> right, up;
    for (const Primitive& l : f.surface.ofKind(Kind::Line, f.settings.AxesColourX)) {
        // Horizontal strokes off the axis near the right edge form the x arrowhead; vertical
        // strokes near the top form the y arrowhead.
        if (l.y1 == l.y2 && l.y1 != 0 && l.x1 > 7) right.push_back(l);
        if (l.x1 == l.x2 && l.x1 != 0 && l.y1 > 5) up.push_back(l);
    }
    // 100 twips of strokes 7.5 twips apart.
    EXPECT_EQ(right.size(), 14u);
    EXPECT_EQ(up.size(), 14u);
    for (const Primitive& l : right) {
        // slant is the stroke's distance from the axis in units of ay: at slant 0 a stroke runs
        // from the edge to 3ax in, and at slant 1 both ends meet at 8 - 4ax.
        const double slant = std::abs(l.y1) / ay;
        EXPECT_NEAR(l.x1, 8 - 4 * ax * slant, 1e-12);
        EXPECT_NEAR(l.x2, 8 - 3 * ax - ax * slant, 1e-12);
        EXPECT_LE(std::abs(l.y1), ay);
    }
    // The tip: the stroke nearest the axis reaches the edge.
    const auto tip = std::min_element(right.begin(), right.end(), [](const auto& a, const auto& b) {
        return std::abs(a.y1) < std::abs(b.y1);
    });
    // With strokes 7.5 twips apart, the nearest lies within 7.5/50 of ay from the axis, so its
    // start is within 4ax times that of the edge.
    EXPECT_NEAR(tip->x1, 8, 4 * ax * 7.5 / 50);
}

TEST_F(FrameTest, AxisLettersCarryTheirUnits) {
    f.settings.UnitX = QStringLiteral("km");
    f.init();
    const auto letters = f.surface.ofKind(Kind::Text, 0);
    ASSERT_FALSE(letters.empty());
    EXPECT_EQ(letters[0].text, "x/km");
    // The letter moves to 8 - 12ax, further left than the plain letter's 8 - 4ax, to make room for
    // the unit.
    EXPECT_DOUBLE_EQ(letters[0].x1, 8 - 2 * (50.0 / 600) * 6);
}

struct PlacementCase {
    const char* name;
    // Centre of the view in world units; the view keeps its default 16 by 12 unit size.
    double centreX, centreY;
};

class LabelPlacementTest : public FrameTest, public testing::WithParamInterface<PlacementCase> {};

// Away from the origin the labels follow the edge the axis left by, a pixel inside it;
// near the axes they keep clear of them.
TEST_P(LabelPlacementTest, LabelsFollowTheEdgeTheAxisLeftBy) {
    f.settings.CentreX = GetParam().centreX;
    f.settings.CentreY = GetParam().centreY;
    f.init();
    const SettingsRecord& s = f.settings;
    // World size of one pixel on each axis of the 640 by 480 surface.
    const double pixelX = (s.XMax - s.XMin) / 640, pixelY = (s.YMax - s.YMin) / 480;
    const auto xLabels = texts(XLabels), yLabels = texts(YLabels);
    ASSERT_FALSE(xLabels.empty());
    ASSERT_FALSE(yLabels.empty());
    for (const Primitive& t : xLabels) {
        const double height = f.surface.textHeight(t.text);
        // Labels hang from their anchor. For Above, y runs from 14 to 26, and the tops sit at 14 +
        // height + one pixel, so the bottoms are a pixel inside the bottom edge. Below the view,
        // the tops are a pixel under the top edge.
        const double expected = s.YMin > 0   ? s.YMin + height + pixelY
                                : s.YMax < 0 ? s.YMax - pixelY
                                             : 0;
        EXPECT_NEAR(t.y1, expected, 1e-9);
    }
    const double space = f.surface.textWidth(QStringLiteral(" "));
    for (const Primitive& t : yLabels) {
        const double right = t.x1 + f.surface.textWidth(t.text);
        // With the y axis left of the view the labels start a pixel inside the left edge; with it
        // to the right they end a pixel inside the right edge.
        if (s.XMin > 0) {
            EXPECT_NEAR(t.x1, s.XMin + pixelX, 1e-9);
        } else if (s.XMax < 0) {
            EXPECT_NEAR(right, s.XMax - pixelX, 1e-9);
        } else {
            // A minus sign stays a space clear of the axis, as the space before a digit does.
            EXPECT_EQ(t.x1, t.text.startsWith(u'-') ? space : 0) << t.text.toStdString();
        }
    }
    // Every text, the letters included, lies wholly inside the 640 by 480 pixel surface.
    for (const Primitive& t : f.surface.ofKind(Kind::Text))
        EXPECT_TRUE(QRectF(0, 0, 640, 480).contains(box(t))) << t.text.toStdString();
    // The x axis is drawn from edge to edge exactly when y = 0 is in view.
    const bool xAxisVisible = s.YMin <= 0 && 0 <= s.YMax;
    const auto axisLines = f.surface.ofKind(Kind::Line, s.AxesColourX);
    const bool xAxisDrawn =
        std::any_of(axisLines.begin(), axisLines.end(), [&](const Primitive& l) {
            return l.y1 == 0 && l.y2 == 0 && l.x1 == s.XMin && l.x2 == s.XMax;
        });
    EXPECT_EQ(xAxisDrawn, xAxisVisible);
}

INSTANTIATE_TEST_SUITE_P(
    Views, LabelPlacementTest,
    testing::Values(PlacementCase{"Above", 0, 20}, PlacementCase{"Below", 0, -20},
                    PlacementCase{"Right", 20, 0}, PlacementCase{"Left", -20, 0},
                    PlacementCase{"Diagonal", 30, -40}, PlacementCase{"Origin", 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

struct StrideCase {
    const char* name;
    double centreX;
    double gridSize;
    // Expected distance in grid lines between consecutive labels.
    double stride;
};

class LabelStrideTest : public FrameTest, public testing::WithParamInterface<StrideCase> {};

// Grid lines 20 pixels apart: labels that need more room than that go on every 2nd, 5th or
// 10th line, counted from 0, while every grid line stays.
TEST_P(LabelStrideTest, CrowdedLabelsGoOnEveryNthLine) {
    const StrideCase& c = GetParam();
    f.settings.CentreX = c.centreX;
    // The grid size zooms the view, and a centre of 1e10 makes every label long.
    f.settings.GridSize = c.gridSize;
    f.init();
    const SettingsRecord& s = f.settings;
    const double spacing = f.renderer.TickX;
    const auto grid = f.surface.ofKind(Kind::Line, s.GridColour);
    const auto vertical =
        std::count_if(grid.begin(), grid.end(), [](const Primitive& l) { return l.x1 == l.x2; });
    // The label stride never removes grid lines: each grid position keeps its vertical line.
    EXPECT_EQ(std::size_t(vertical), GridPositions(s.XMin, s.XMax, spacing).size());

    const auto labels = texts(XLabels);
    ASSERT_GE(labels.size(), 2u);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        // k is the label's grid index counted from 0, so with stride 5 the labels fall on k = ...,
        // -5, 0, 5, ...
        const double k = std::round(labels[i].x1 / spacing);
        EXPECT_EQ(std::fmod(k, c.stride), 0) << labels[i].text.toStdString();
        if (i == 0) continue;
        EXPECT_EQ(k - std::round(labels[i - 1].x1 / spacing), c.stride);
        const QRectF a = box(labels[i - 1]), b = box(labels[i]);
        // Neighbouring label boxes are at least 3 pixels apart.
        EXPECT_GE(b.left() - a.right(), 3) << labels[i].text.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Zooms, LabelStrideTest,
                         testing::Values(StrideCase{"EveryLine", 0, 600, 1},
                                         StrideCase{"EverySecond", 0, 3000, 2},
                                         StrideCase{"EveryFifth", 1000, 3000, 5},
                                         StrideCase{"EveryTenth", 1e10, 3000, 10}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FrameTest, PiScalingRightOfTheYAxis) {
    f.settings.ScalePiX = 1;
    f.settings.CentreX = 20;  // x from 12 to 28
    f.init();
    // " 8.5π" would touch the axis letter x at the right end.
    const QStringList labels = strings(texts(XLabels));
    // Labels are half-π multiples starting at 4π, about 12.57, the first inside 12 .. 28.
    EXPECT_EQ(labels, (QStringList{u" 4π"_qs, u" 4.5π"_qs, u" 5π"_qs, u" 5.5π"_qs, u" 6π"_qs,
                                   u" 6.5π"_qs, u" 7π"_qs, u" 7.5π"_qs, u" 8π"_qs}));
    const auto grid = f.surface.ofKind(Kind::Line, f.settings.GridColour);
    const auto vertical =
        std::count_if(grid.begin(), grid.end(), [](const Primitive& l) { return l.x1 == l.x2; });
    // Ten vertical lines, 4π to 8.5π: the grid keeps 8.5π though its label was dropped.
    EXPECT_EQ(vertical, 10);
    // Only x is π-scaled here, so the y labels stay plain numbers.
    EXPECT_EQ(strings(texts(YLabels)).front(), "-5");
}

TEST_F(FrameTest, PiLabelsReadAsMultiplesOfPi) {
    f.settings.ScalePiX = f.settings.ScalePiY = 1;
    f.settings.GridSizeY = 1200;  // y from -3 to 3
    f.init();
    // One π is written without a coefficient and zero without π; there is no label for 2.5π, about
    // 7.85, at the right end.
    EXPECT_EQ(strings(texts(XLabels)),
              (QStringList{u"-2.5π"_qs, u"-2π"_qs, u"-1.5π"_qs, u"-π"_qs, u"-0.5π"_qs, u" 0"_qs,
                           u" 0.5π"_qs, u" π"_qs, u" 1.5π"_qs, u" 2π"_qs}));
    // With y from -3 to 3 only ±0.5π fit: ±π is about ±3.14, and 0 is labelled on the x axis.
    EXPECT_EQ(strings(texts(YLabels)), (QStringList{u"-0.5π"_qs, u" 0.5π"_qs}));
}

TEST_F(FrameTest, PolarFrameRaysCirclesAndScale) {
    SettingsRecord& s = f.settings;
    s.ShowPolarGrid = s.ShowPolarAxes = s.ShowPolarScale = 1;
    s.PolarAxesColour = Rays;
    s.PolarScaleClr = PolarScale;
    s.PolarAxesInterval = 90;
    f.init();
    std::vector<double> angles;
    for (const Primitive& l : f.surface.ofKind(Kind::Line, Rays))
        if (l.x1 == 0 && l.y1 == 0) angles.push_back(std::atan2(l.y2, l.x2) * 180 / Pi);
    ASSERT_EQ(angles.size(), 4u) << "the polar axis and rays at 90, 180 and 270";
    EXPECT_NEAR(angles[0], 0, 1e-9);
    EXPECT_NEAR(angles[1], 90, 1e-9);
    // atan2 returns angles in (-180, 180], so the 270 degree ray reads -90 and 180 may come out
    // with either sign.
    EXPECT_NEAR(std::abs(angles[2]), 180, 1e-9);
    EXPECT_NEAR(angles[3], -90, 1e-9);

    const auto circles = f.surface.ofKind(Kind::Ellipse, s.PolarGridColour);
    ASSERT_EQ(circles.size(), 11u) << "r = 0 .. 10, the farthest corner being at 10";
    // Circles are one tick unit apart, so the fourth has radius 3.
    EXPECT_EQ(circles[3].rx, 3);
    EXPECT_EQ(circles[3].ry, 3);

    // The x labels hang under the axis, so the radii stand above it; " 8 " would be cut.
    const auto radii = texts(PolarScale);
    ASSERT_EQ(strings(radii),
              (QStringList{" 0 ", " 1 ", " 2 ", " 3 ", " 4 ", " 5 ", " 6 ", " 7 "}));
    for (const Primitive& t : radii)
        EXPECT_NEAR(t.y1, f.surface.textHeight(t.text) + 3.5 / 40, 1e-12);
    EXPECT_TRUE(strings(f.surface.ofKind(Kind::Text, 0)).contains(u"ρ"_qs));
}

TEST_F(FrameTest, PolarGridFarFromTheOriginStartsAtTheNearestRadius) {
    SettingsRecord& s = f.settings;
    s.ShowPolarGrid = 1;
    s.CentreX = 20.5;  // x from 12.5 to 28.5, y from -6 to 6: nearest radius 12.5
    f.init();
    const auto circles = f.surface.ofKind(Kind::Ellipse, s.PolarGridColour);
    ASSERT_FALSE(circles.empty());
    // The first circle is at 12, just inside the nearest distance of 12.5; the last reaches no
    // further than the farthest corner.
    EXPECT_EQ(circles.front().rx, 12);
    EXPECT_LE(circles.back().rx, std::hypot(28.5, 6));
}

TEST_F(FrameTest, ScaleStepFailureLeavesTheSurfaceCleared) {
    // A tick unit of 0 gives no scale step.
    f.settings.AxesInitX = 0;
    f.add("y=x");
    f.init();
    EXPECT_EQ(f.status.texts.last(), QString::fromUtf16(AxesOutOfRangeText));
    // Only the clear is recorded: neither frame nor curve is drawn.
    ASSERT_EQ(f.surface.primitives.size(), 1u);
    EXPECT_EQ(f.surface.primitives[0].kind, Kind::Clear);
    EXPECT_EQ(f.surface.primitives[0].colour, f.settings.BackgroundColour);
}

TEST_F(FrameTest, ACollapsedViewLeavesTheSurfaceCleared) {
    f.settings.CentreX = 1e18;  // x from 1e18 - 8 to 1e18 + 8: the same double
    f.add("y=x");
    f.init();
    EXPECT_EQ(f.status.texts.last(), QString::fromUtf16(AxesOutOfRangeText));
    ASSERT_EQ(f.surface.primitives.size(), 1u);
    // The status message and the single clear match the failing tick unit's.
    EXPECT_EQ(f.surface.primitives[0].kind, Kind::Clear);
}

}  // namespace
