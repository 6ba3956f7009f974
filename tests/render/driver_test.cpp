/*
 * Tests the Renderer's drawing loop through RenderFixture and a RecordingSurface: the progress
 * texts, which entries draw nothing, DrawFunc over an existing picture, and a newer Init started
 * from inside an older drawing's event processing. ComputedAheadTest draws one mixed document
 * twice, once with DemoDraw off and once with it on, and requires the two recordings to match
 * primitive for primitive, texts and EvalMode included. ExtremeInputTest feeds ranges, zooms and
 * precisions that would need vast sample counts if taken literally. Each of them must stay under a
 * primitive bound and end with the ready text.
 */
#include "render/sampling.h"
#include "render_fixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using Kind = RecordingSurface::Kind;

TEST(Driver, ProgressTextsForEveryEntryAndSecondaryCurve) {
    RenderFixture f;
    FunctionRecord r = RecordFromText("y=x");
    // The first entry also draws its first derivative, second derivative and integral, each with
    // its own progress text.
    r.D1Show = r.D2Show = r.IntShow = 1;
    f.add(r);
    f.add("y=2x");
    // The second entry is hidden, yet it still gets its progress text, at 51%.
    f.table[2].Visible = 0;
    f.init();
    EXPECT_EQ(f.status.texts,
              (QStringList{u"正在画坐标系(0% 已完成)"_qs, u"正在画第1条图像(1% 已完成)"_qs,
                           u"正在画第1条一导(11% 已完成)"_qs, u"正在画第1条二导(21% 已完成)"_qs,
                           u"正在画第1条积分(31% 已完成)"_qs, u"正在画第2条图像(51% 已完成)"_qs,
                           u"就绪"_qs}));
}

// A hidden entry and an entry with an unknown code must add no line or text in the curve colour.
TEST(Driver, HiddenAndUnknownEntriesDrawNothing) {
    RenderFixture f;
    f.add("y=x");
    f.table[1].Visible = 0;
    FunctionRecord unknown;
    // The record is built by hand rather than with RecordFromText, as drawMixed also does for this
    // code.
    unknown.Code = unknown.Definition = QStringLiteral("Z,1,2");
    unknown.Colour = CurveColour;
    f.add(unknown);
    f.init();
    EXPECT_TRUE(f.lines(CurveColour).empty());
    EXPECT_TRUE(f.surface.ofKind(Kind::Text, CurveColour).empty());
}

TEST(Driver, DrawFuncAddsOneEntryOverThePicture) {
    RenderFixture f;
    f.add("y=x/4");
    f.init();
    // The primitive count after the full drawing, so the test can show that DrawFunc adds to it.
    const std::size_t before = f.surface.primitives.size();
    FunctionRecord second = RecordFromText("y=-x/4");
    second.Colour = 0x123456;
    f.add(second);
    // DrawFunc(2, 2) adds entry 2 over the picture: the first primitive is still init's Clear. The
    // mirror-image curve gives as many lines as the first one.
    f.renderer.DrawFunc(2, 2);
    EXPECT_EQ(f.surface.primitives[0].kind, Kind::Clear);
    EXPECT_GT(f.surface.primitives.size(), before);
    EXPECT_EQ(f.lines(CurveColour).size(), f.lines(0x123456).size());
    EXPECT_EQ(f.status.texts.last(), u"就绪"_qs);
}

// Runs a newer drawing from inside the older one's event processing, as a zoom does.
class Interrupting : public RecordingStatus {
public:
    void processPendingEvents() override {
        // Counts every event-processing call. The interrupt runs only when the count equals
        // interruptAt, so at most once.
        if (++calls == interruptAt && interrupt) interrupt();
    }
    int calls = 0;
    int interruptAt = 0;
    std::function<void()> interrupt;
};

struct InterruptFixture {
    InterruptFixture() {
        settings.GridSize = settings.GridSizeY = 600;
        // Three identical visible entries, written straight into table indices 1 to 3.
        for (int i = 0; i < 3; ++i)
            table[++table.FunctionCount] = RecordFromText("y=x/3");
    }
    // The lines of one undisturbed drawing.
    std::size_t undisturbedLines() {
        // A fresh surface, a quiet status and a copy of the settings, so the reference drawing
        // shares only the table with the fixture.
        RecordingSurface reference{QSize(640, 480)};
        RecordingStatus quiet;
        SettingsRecord copy = settings;
        // A temporary Renderer draws once with nothing interrupting it.
        Renderer(copy, table, reference, quiet).Init();
        return reference.ofKind(Kind::Line, CurveColour).size();
    }
    SettingsRecord settings;
    FunctionTable table;
    RecordingSurface surface{QSize(640, 480)};
    Interrupting status;
    // Declared after everything it refers to, so those members are constructed before it and
    // destroyed after it.
    Renderer renderer{settings, table, surface, status};
};

TEST(Driver, NewerDrawingStopsTheOlderAtItsNextFunction) {
    InterruptFixture f;
    f.status.interruptAt = 2;  // before the second function
    // A whole new Init starts inside the older drawing.
    f.status.interrupt = [&] { f.renderer.Init(); };
    f.renderer.Init();
    // Only one ready text: the older drawing must neither go on to its remaining functions nor
    // report ready once the newer one returns.
    EXPECT_EQ(f.status.texts.count(u"就绪"_qs), 1);
    EXPECT_EQ(f.status.texts.last(), u"就绪"_qs) << "the older drawing wrote nothing after";
    // The surface ends with exactly one full drawing, as many lines as an undisturbed run.
    EXPECT_EQ(f.surface.ofKind(Kind::Line, CurveColour).size(), f.undisturbedLines());
    EXPECT_FALSE(f.renderer.drawingInProgress());
}

TEST(Driver, UnderDemoDrawTheOlderDrawingStopsWithinItsCurve) {
    InterruptFixture f;
    // DemoDraw draws piece by piece on this thread, so event processing runs many times within a
    // single curve.
    f.settings.DemoDraw = 1;
    f.status.interruptAt = 50;  // in the middle of the first curve
    f.status.interrupt = [&] { f.renderer.Init(); };
    f.renderer.Init();
    EXPECT_EQ(f.status.texts.count(u"就绪"_qs), 1);
    EXPECT_EQ(f.status.texts.last(), u"就绪"_qs);
    EXPECT_EQ(f.surface.ofKind(Kind::Line, CurveColour).size(), f.undisturbedLines());
}

TEST(Driver, AFailedNewerInitAlsoStopsTheOlder) {
    InterruptFixture f;
    f.status.interruptAt = 2;
    f.status.interrupt = [&] {
        // The negative axes setting makes the newer Init fail with the out-of-range text.
        f.settings.AxesInitX = -1;
        f.renderer.Init();
    };
    f.renderer.Init();
    EXPECT_EQ(f.status.texts.last(), QString::fromUtf16(AxesOutOfRangeText));
    // Only the failed Init's Clear remains. The older drawing adds nothing after it.
    EXPECT_EQ(f.surface.primitives.size(), 1u) << "the cleared surface stays cleared";
    EXPECT_FALSE(f.renderer.drawingInProgress());
}

// Every kind with its extra curves and lines, a hidden entry, an unknown kind, a polygon
// too large for the surface and two entries with the same curve (one compiled program
// serves both, on whichever threads compute them).
const char* const MixedDocument[] = {
    "y=sin[x]*a",
    "x=y^2/4",
    "C;t;cos[3t];sin[2t]",
    "ρ=1+cos[θ]",
    "θ=ρ",
    "y=1/x",
    "Line,0,0,3,1,2,4,0,0,",
    "QC,1,1,2",
    "QE,3,2,0,0,1",
    "QH,3,4,0,0,1,1,1",
    "QP,1,2,0,0,1",
    "Quad,1,1,-2,0,0,-1,1,1",
    "Line,0,0,1E+300,1,",
    "Z,1,2",
    "y=sqrt[x]",
    "QH,1,2,1,1,2,1,1",
    "y=sin[x]*a",
};

// A whole primitive as text, so that a difference shows where it is.
QString describe(const RecordingSurface::Primitive& p) {
    // 17 significant digits print every double exactly, so any difference in one coordinate shows
    // up in the failure output.
    return QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 %9 %10 %11 %12")
        .arg(int(p.kind))
        .arg(p.x1, 0, 'g', 17)
        .arg(p.y1, 0, 'g', 17)
        .arg(p.x2, 0, 'g', 17)
        .arg(p.y2, 0, 'g', 17)
        .arg(p.rx, 0, 'g', 17)
        .arg(p.ry, 0, 'g', 17)
        .arg(p.text)
        .arg(p.colour)
        .arg(p.width)
        .arg(p.fontSize)
        .arg(p.transparent);
}

struct Drawing {
    QStringList primitives;
    QStringList texts;
    QString evalMode;
};

// The mixed document drawn by Init, or by DrawFunc over a cleared surface; DemoDraw
// draws every entry on this thread, one piece after the other.
Drawing drawMixed(const std::function<void(SettingsRecord&)>& setUp, bool demoDraw, bool drawFunc) {
    RenderFixture f;
    setUp(f.settings);
    f.settings.DemoDraw = demoDraw;
    // Each curve and its three extra curves get their own colours, counting up from 0x10, so a
    // primitive drawn for the wrong curve shows as a difference.
    int colour = 0x10;
    for (const char* text : MixedDocument) {
        FunctionRecord r;
        // Codes starting with Z are built by hand, since RecordFromText is used only for known
        // kinds here.
        if (text[0] == 'Z')
            r.Code = r.Definition = QString::fromUtf8(text);
        else
            r = RecordFromText(QString::fromUtf8(text));
        r.Colour = colour++;
        // ConstA supplies the a in the two y=sin[x]*a entries.
        r.ConstA = 0.5;
        r.D1Show = r.D2Show = r.IntShow = 1;
        r.D1Colour = colour++;
        r.D2Colour = colour++;
        r.IntColour = colour++;
        r.IntWidth = 3;
        r.ShowAsymptotes = r.ShowDirectrix = 1;
        f.add(r);
    }
    // Entry 3 is the parametric curve, and it is hidden.
    f.table[3].Visible = 0;
    if (drawFunc)
        f.renderer.DrawFunc(2, 15);
    else
        f.init();
    Drawing d{{}, f.status.texts, f.renderer.EvalMode};
    for (const RecordingSurface::Primitive& p : f.surface.primitives)
        d.primitives.append(describe(p));
    return d;
}

struct ViewCase {
    const char* name;
    std::function<void(SettingsRecord&)> setUp;
};

class ComputedAheadTest : public testing::TestWithParam<ViewCase> {};

TEST_P(ComputedAheadTest, DrawsWhatOneEntryAfterTheOtherDraws) {
    for (const bool drawFunc : {false, true}) {
        // With DemoDraw off, curves may be computed ahead. With it on, every entry is drawn in
        // turn on this thread.
        const Drawing ahead = drawMixed(GetParam().setUp, false, drawFunc);
        const Drawing serial = drawMixed(GetParam().setUp, true, drawFunc);
        // Requiring more than 100 primitives keeps two near-empty recordings from matching
        // trivially.
        EXPECT_GT(ahead.primitives.size(), 100);
        EXPECT_EQ(ahead.primitives, serial.primitives) << "DrawFunc " << drawFunc;
        EXPECT_EQ(ahead.texts, serial.texts);
        EXPECT_EQ(ahead.evalMode, serial.evalMode);
    }
}

INSTANTIATE_TEST_SUITE_P(Views, ComputedAheadTest,
                         testing::Values(ViewCase{"Reset", [](SettingsRecord&) {}},
                                         ViewCase{"PointsAndGeometricParameter",
                                                  [](SettingsRecord& s) {
                                                      // Non-default precision types, as the case name
                                                      // says, for point and geometric parameter sampling.
                                                      s.ParamPrecisionType = 0;
                                                      s.PolarPrecisionType = 2;
                                                      s.FunctionPrecision = 3;
                                                  }},
                                         ViewCase{"ZoomedInOffCentre",
                                                  [](SettingsRecord& s) {
                                                      s.CentreX = 2.5;
                                                      s.CentreY = -1;
                                                      s.GridSize = s.GridSizeY = 2400;
                                                      s.ShowFormulae = 0;
                                                  }},
                                         ViewCase{"ZoomedOutFar",
                                                  [](SettingsRecord& s) {
                                                      // Extreme zoom-out, with different grid sizes for x
                                                      // and y.
                                                      s.GridSize = 1e-250;
                                                      s.GridSizeY = 3e-250;
                                                  }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Driver, AnEntryWhoseCodeChangedIsDrawnAnew) {
    RenderFixture f;
    f.add("y=x/2");
    f.init();
    // The entry is replaced in place between two Inits. The second drawing must follow the new
    // code.
    f.table[1] = RecordFromText("y=-x/2");
    // Clearing the recording means the lines found below come only from the second Init.
    f.surface.primitives.clear();
    f.init();
    const auto lines = f.lines(CurveColour);
    ASSERT_FALSE(lines.empty());
    EXPECT_DOUBLE_EQ(lines.front().y1, -lines.front().x1 / 2);
}

TEST(Driver, AnEntryChangedWhileTheDrawingWaitsIsDrawnAsItIsThen) {
    InterruptFixture f;
    const int changed = 0x00FF00;
    f.status.interruptAt = 2;  // before the second function, when its curve may be computed
    // Entry 2 is changed and entry 3 hidden while the drawing waits. The drawing must use the
    // table as it stands then.
    f.status.interrupt = [&] {
        f.table[2] = RecordFromText("y=-x");
        f.table[2].Colour = changed;
        f.table[3].Visible = 0;
    };
    f.renderer.Init();
    const auto lines = f.surface.ofKind(Kind::Line, changed);
    ASSERT_FALSE(lines.empty());
    EXPECT_DOUBLE_EQ(lines.front().y1, -lines.front().x1);
    EXPECT_EQ(f.surface.ofKind(Kind::Line, CurveColour).size(), f.undisturbedLines())
        << "the first entry alone keeps its colour";
    EXPECT_EQ(f.status.texts.last(), u"就绪"_qs);
}

// Inputs whose literal sampling would never end or take minutes: each must draw a bounded
// number of primitives (and so finish).
struct ExtremeCase {
    const char* name;
    std::function<void(RenderFixture&)> setUp;
};

class ExtremeInputTest : public testing::TestWithParam<ExtremeCase> {};

TEST_P(ExtremeInputTest, DrawsABoundedNumberOfPrimitives) {
    RenderFixture f;
    GetParam().setUp(f);
    f.init();
    // 4 * MaxSamples is the bound every case must stay under, whatever its range or precision.
    EXPECT_LE(f.surface.primitives.size(), 4 * MaxSamples);
    EXPECT_EQ(f.status.texts.last(), u"就绪"_qs);
}

FunctionRecord ranged(const QString& text, double begin, double end) {
    FunctionRecord r = RecordFromText(text);
    // The range is written after parsing, so the text itself carries no range.
    r.RangeBegin = begin;
    r.RangeEnd = end;
    return r;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ExtremeInputTest,
    testing::Values(ExtremeCase{"PolarRangeToE12",
                                [](RenderFixture& f) {
                                    f.settings.PolarPrecisionType = 1;
                                    f.add(ranged(u"ρ=1"_qs, 0, 1e12));
                                }},
                    ExtremeCase{
                        "ParametricRangeE300",
                        [](RenderFixture& f) { f.add(ranged("C;t;cos[t];t", -1e300, 1e300)); }},
                    ExtremeCase{"ParametricFineRange",
                                [](RenderFixture& f) {
                                    f.settings.ParamPrecision = -60;
                                    f.add("C;t;cos[t];sin[t]");
                                }},
                    ExtremeCase{"GeometricFactorOne",
                                [](RenderFixture& f) {
                                    f.settings.ParamPrecisionType = 0;
                                    f.settings.ParamPrecision = -100;
                                    f.add("C;t;cos[t];sin[t]");
                                }},
                    ExtremeCase{"IntegralFromMinusE300",
                                [](RenderFixture& f) {
                                    FunctionRecord r = RecordFromText("y=1");
                                    r.IntShow = 1;
                                    // The integral starts 1e300 away from the view, yet the work
                                    // must stay bounded.
                                    r.IntStartX = -1e300;
                                    f.add(r);
                                }},
                    ExtremeCase{"IntegralFromPlusE300AtTheOrigin",
                                [](RenderFixture& f) {
                                    FunctionRecord r = RecordFromText("y=sin[x]");
                                    r.IntShow = 1;
                                    r.IntStartX = 1e300;
                                    f.add(r);
                                }},
                    ExtremeCase{"ZoomWhereXPlusHIsX",
                                [](RenderFixture& f) {
                                    // Every pixel keeps its own x, but a tenth of a
                                    // pixel is below the spacing of the doubles there.
                                    f.settings.CentreX = f.settings.CentreY = 1e10;
                                    f.settings.GridSize = f.settings.GridSizeY = 6e6;
                                    f.settings.FunctionPrecision = 0.1;
                                    f.add("y=x");
                                    FunctionRecord r = RecordFromText("y=x-10000000000");
                                    r.D1Show = r.D2Show = r.IntShow = 1;
                                    r.IntStartX = 0;
                                    f.add(r);
                                    // The expansion of (x − 1e10)² + (y − 1e10)² = 0: a single
                                    // point at the view centre, built from terms near 2e20 that
                                    // almost cancel.
                                    f.add("Quad,1,0,1,-20000000000,-20000000000,2E+20,1,1");
                                }},
                    ExtremeCase{"ZoomFarFromTheOrigin",
                                [](RenderFixture& f) {
                                    // Near 1e17, neighbouring doubles are 16 apart, so many pixels
                                    // share one x value.
                                    f.settings.CentreX = f.settings.CentreY = 1e17;
                                    f.settings.GridSize = f.settings.GridSizeY = 0.5;
                                    f.settings.FunctionPrecision = 0.1;
                                    f.add("y=x");
                                    f.add("x=y");
                                    FunctionRecord r = RecordFromText("y=1");
                                    r.D1Show = r.D2Show = r.IntShow = 1;
                                    f.add(r);
                                    f.add("QH,1,1,1e17,1e17,1,1,1");
                                }},
                    ExtremeCase{"TinyPrecision",
                                [](RenderFixture& f) {
                                    // A step of 1e-300 would need an astronomical number of
                                    // samples if taken literally.
                                    f.settings.FunctionPrecision = 1e-300;
                                    f.settings.PolarPrecisionType = 2;
                                    f.add("y=x");
                                    f.add(u"ρ=θ"_qs);
                                    f.add(u"θ=ρ"_qs);
                                }},
                    ExtremeCase{"PolarPrecisionZeroOrNegative",
                                [](RenderFixture& f) {
                                    // A negative polar precision, with the type set to 1 after the
                                    // entry is added.
                                    f.settings.PolarPrecision = -5;
                                    f.add(u"ρ=1"_qs);
                                    f.settings.PolarPrecisionType = 1;
                                }},
                    ExtremeCase{"ZoomedOutToE300",
                                [](RenderFixture& f) {
                                    f.settings.GridSize = f.settings.GridSizeY = 1e-300;
                                    f.settings.FunctionPrecision = 0;
                                    f.settings.ShowPolarGrid = f.settings.ShowPolarAxes = 1;
                                    f.add("y=x");
                                    f.add("Quad,1,0,-1,0,0,-1,1,1");
                                }},
                    ExtremeCase{"EmptySurface",
                                [](RenderFixture& f) {
                                    // A 0 by 0 surface leaves no pixels, yet the polar grid, the
                                    // axes and three curves must still finish with ready.
                                    f.surface.resize(QSize(0, 0));
                                    f.settings.ShowPolarGrid = f.settings.ShowPolarAxes = 1;
                                    f.add("y=x");
                                    f.add("QC,0,0,1");
                                    f.add("Quad,1,0,-1,0,0,-1,1,1");
                                }},
                    ExtremeCase{"DenseGridAndRays",
                                [](RenderFixture& f) {
                                    // No curve at all: only the extreme axis steps and the 1e-9
                                    // interval between polar rays must keep the count of grid, ray
                                    // and scale primitives bounded.
                                    f.settings.AxesStepX = f.settings.AxesStepY = 1e300;
                                    f.settings.ShowPolarGrid = f.settings.ShowPolarAxes = 1;
                                    f.settings.ShowPolarScale = 1;
                                    f.settings.PolarAxesInterval = 1e-9;
                                }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
