/*
 * Checks the formula legend drawn for each entry: its text for each kind of record, the derivative
 * and integral markers that follow it, where each entry's line sits, and how the ShowFormulae,
 * LetterX and FormulaeTransparent settings change it. The parameterised test builds a record from
 * a case's text, sets its asymptote and directrix flags and renders it. It then expects one
 * 12-point text in the curve colour, or none when the case's legend is empty.
 */
#include "render/legend.h"
#include "render_fixture.h"

#include <gtest/gtest.h>

namespace {

using Kind = RecordingSurface::Kind;
using Primitive = RecordingSurface::Primitive;

struct LegendCase {
    const char* name;
    const char16_t* text;  // the document text of the entry
    // Values for the record's ShowAsymptotes and ShowDirectrix flags.
    int asymptotes, directrix;
    const char16_t* legend;  // "" for none
};

class LegendTest : public testing::TestWithParam<LegendCase> {};

TEST_P(LegendTest, OneLinePerKind) {
    const LegendCase& c = GetParam();
    RenderFixture f;
    FunctionRecord r = RecordFromText(QString::fromUtf16(c.text));
    r.ShowAsymptotes = c.asymptotes;
    r.ShowDirectrix = c.directrix;
    f.add(r);
    f.init();
    const auto texts = f.surface.ofKind(Kind::Text, CurveColour);
    const QString expected = QString::fromUtf16(c.legend);
    if (expected.isEmpty()) {
        EXPECT_TRUE(texts.empty());
        return;
    }
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, expected);
    // Legends use 12 point, where the scale labels use 9.
    EXPECT_EQ(texts[0].fontSize, 12);
}

// Conic legends echo the coefficients as given, and a word follows for each asymptote or directrix
// flag that is set. QH with a code of 5 and the unknown kind QZ give no legend.
INSTANTIATE_TEST_SUITE_P(
    Kinds, LegendTest,
    testing::Values(
        LegendCase{"ExplicitY", u"y=x^2-sin[x]/3", 0, 0, u"y=x^2-sin[x]/3"},
        LegendCase{"ExplicitX", u"x=y^2+a", 0, 0, u"x=y^2+a"},
        LegendCase{"Parametric", u"C;t;cos[t];sin[2t]", 0, 0, u"x=cos[t]; y=sin[2t]"},
        LegendCase{"Polar", u"ρ=2cos[3θ]", 0, 0, u"ρ=2cos[3θ]"},
        LegendCase{"AngleOfRadius", u"θ=ρ/2", 0, 0, u"θ=ρ/2"},
        LegendCase{"Polygon", u"Line,0,0,1,2,3,-4.5,", 0, 0, u"Line:(0,0)-(1,2)-(3,-4.5)"},
        LegendCase{"GeneralConic", u"Quad,1,0,1,0,0,-1", 0, 0, u"1x^2+0xy+1y^2+0x+0y-1=0"},
        LegendCase{"GeneralConicMarkers", u"Quad,1,-2,-1,0.5,0,3", 1, 1,
                   u"1x^2-2xy-1y^2+0.5x+0y+3=0 渐近线 准线"},
        LegendCase{"Circle", u"QC,1,-2,3", 0, 0, u"(x-1)^2+(y+2)^2=3^2=9"},
        LegendCase{"Ellipse", u"QE,3,2,0,0", 0, 1, u"(x-0)^2/3^2+(y-0)^2/2^2=1 准线"},
        LegendCase{"HyperbolaX", u"QH,3,4,1,-1,1", 1, 1, u"(x-1)^2/3^2-(y+1)^2/4^2=1 渐近线 准线"},
        LegendCase{"HyperbolaY", u"QH,3,4,1,-1,2", 1, 0, u"(y+1)^2/3^2-(x-1)^2/4^2=1 渐近线"},
        LegendCase{"HyperbolaOther", u"QH,3,4,1,-1,5", 1, 1, u""},
        LegendCase{"ParabolaX", u"QP,2,1,-1,0", 0, 0, u"(y-0)^2=2*2(x+1)"},
        LegendCase{"ParabolaY", u"QP,0.5,2,0,3", 0, 1, u"(x-0)^2=2*0.5(y-3) 准线"},
        LegendCase{"UnknownKind", u"QZ,1,2", 0, 0, u""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Legend, DerivativeAndIntegralMarkersInTheirColours) {
    RenderFixture f;
    FunctionRecord r = RecordFromText("y=x");
    r.D1Show = r.IntShow = 1;
    r.D1Colour = 0x10, r.D2Colour = 0x20, r.IntColour = 0x30;
    f.add(r);
    f.init();
    // The pieces are the formula, then one for each secondary curve that is shown; D2 is off, so
    // there are three.
    const auto pieces = LegendPieces(r, DescribeCurve(r.Code), QStringLiteral("y"), f.settings);
    ASSERT_EQ(pieces.size(), 3);
    EXPECT_EQ(pieces[1].text, u" 一阶导数"_qs);
    EXPECT_EQ(pieces[2].text, u" 积分"_qs);
    const auto marker = f.surface.ofKind(Kind::Text, 0x30);
    ASSERT_EQ(marker.size(), 1u);
    const auto first = f.surface.ofKind(Kind::Text, CurveColour)[0];
    const auto second = f.surface.ofKind(Kind::Text, 0x10)[0];
    // The derivative piece starts where the formula's text ends, and the integral marker shares
    // the formula's y.
    EXPECT_DOUBLE_EQ(second.x1, first.x1 + f.surface.textWidth(first.text));
    EXPECT_EQ(marker[0].y1, first.y1);
}

TEST(Legend, EachEntryHasItsOwnLineAndHiddenOnesLeaveTheirsEmpty) {
    RenderFixture f;
    for (const char* text : {"y=1", "y=2", "y=3"})
        f.add(text);
    f.table[1].Visible = f.table[2].Visible = 0;
    f.init();
    const auto texts = f.surface.ofKind(Kind::Text, CurveColour);
    ASSERT_EQ(texts.size(), 1u);
    const double pixel = 1.0 / 40;
    // Legends start 30 pixels in from the left edge, a pixel being 1/40 unit in the default view.
    EXPECT_DOUBLE_EQ(texts[0].x1, f.settings.XMin + 30 * pixel);
    // Lines one text height apart: 12 pt is 16 px here, a line 20 px high.
    EXPECT_DOUBLE_EQ(texts[0].y1, f.settings.YMax - (20 * 2 + 5) * pixel);
}

TEST(Legend, NothingWhenFormulaeAreOffAndLettersFollowTheSettings) {
    RenderFixture off;
    off.settings.ShowFormulae = 0;
    off.add("y=x");
    off.init();
    // With ShowFormulae 0 no legend text is drawn.
    EXPECT_TRUE(off.surface.ofKind(Kind::Text, CurveColour).empty());

    RenderFixture renamed;
    renamed.settings.LetterX = u't';
    renamed.add("QC,0,0,1");
    renamed.init();
    // The letter standing for x in a circle's legend follows LetterX.
    EXPECT_EQ(renamed.surface.ofKind(Kind::Text, CurveColour)[0].text, "(t-0)^2+(y-0)^2=1^2=1");
}

TEST(Legend, TransparencyFollowsTheSetting) {
    RenderFixture f;
    f.settings.FormulaeTransparent = 0;
    f.add("y=x");
    f.init();
    // With FormulaeTransparent 0 the legend is opaque, while the axis letters in colour 0 stay
    // transparent.
    EXPECT_FALSE(f.surface.ofKind(Kind::Text, CurveColour)[0].transparent);
    for (const Primitive& t : f.surface.ofKind(Kind::Text, 0))
        EXPECT_TRUE(t.transparent);
}

}  // namespace
