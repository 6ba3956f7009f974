#include "render/sampling.h"
#include "render_fixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using Kind = RecordingSurface::Kind;

TEST(Driver, ProgressTextsForEveryEntryAndSecondaryCurve) {
    RenderFixture f;
    FunctionRecord r = RecordFromText("y=x");
    r.D1Show = r.D2Show = r.IntShow = 1;
    f.add(r);
    f.add("y=2x");
    f.table[2].Visible = 0;
    f.init();
    EXPECT_EQ(f.status.texts,
              (QStringList{u"正在画坐标系(0% 已完成)"_qs, u"正在画第1条图像(1% 已完成)"_qs,
                           u"正在画第1条一导(11% 已完成)"_qs, u"正在画第1条二导(21% 已完成)"_qs,
                           u"正在画第1条积分(31% 已完成)"_qs, u"正在画第2条图像(51% 已完成)"_qs,
                           u"就绪"_qs}));
}

TEST(Driver, HiddenAndUnknownEntriesDrawNothing) {
    RenderFixture f;
    f.add("y=x");
    f.table[1].Visible = 0;
    FunctionRecord unknown;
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
    const std::size_t before = f.surface.primitives.size();
    FunctionRecord second = RecordFromText("y=-x/4");
    second.Colour = 0x123456;
    f.add(second);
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
        if (++calls == interruptAt && interrupt) interrupt();
    }
    int calls = 0;
    int interruptAt = 0;
    std::function<void()> interrupt;
};

struct InterruptFixture {
    InterruptFixture() {
        settings.GridSize = settings.GridSizeY = 600;
        for (int i = 0; i < 3; ++i)
            table[++table.FunctionCount] = RecordFromText("y=x/3");
    }
    // The lines of one undisturbed drawing.
    std::size_t undisturbedLines() {
        RecordingSurface reference{QSize(640, 480)};
        RecordingStatus quiet;
        SettingsRecord copy = settings;
        Renderer(copy, table, reference, quiet).Init();
        return reference.ofKind(Kind::Line, CurveColour).size();
    }
    SettingsRecord settings;
    FunctionTable table;
    RecordingSurface surface{QSize(640, 480)};
    Interrupting status;
    Renderer renderer{settings, table, surface, status};
};

TEST(Driver, NewerDrawingStopsTheOlderAtItsNextFunction) {
    InterruptFixture f;
    f.status.interruptAt = 2;  // before the second function
    f.status.interrupt = [&] { f.renderer.Init(); };
    f.renderer.Init();
    EXPECT_EQ(f.status.texts.count(u"就绪"_qs), 1);
    EXPECT_EQ(f.status.texts.last(), u"就绪"_qs) << "the older drawing wrote nothing after";
    EXPECT_EQ(f.surface.ofKind(Kind::Line, CurveColour).size(), f.undisturbedLines());
    EXPECT_FALSE(f.renderer.drawingInProgress());
}

TEST(Driver, UnderDemoDrawTheOlderDrawingStopsWithinItsCurve) {
    InterruptFixture f;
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
        f.settings.AxesInitX = -1;
        f.renderer.Init();
    };
    f.renderer.Init();
    EXPECT_EQ(f.status.texts.last(), QString::fromUtf16(AxesOutOfRangeText));
    EXPECT_EQ(f.surface.primitives.size(), 1u) << "the cleared surface stays cleared";
    EXPECT_FALSE(f.renderer.drawingInProgress());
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
    EXPECT_LE(f.surface.primitives.size(), 4 * MaxSamples);
    EXPECT_EQ(f.status.texts.last(), u"就绪"_qs);
}

FunctionRecord ranged(const QString& text, double begin, double end) {
    FunctionRecord r = RecordFromText(text);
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
                                    f.add("Quad,1,0,1,-20000000000,-20000000000,2E+20,1,1");
                                }},
                    ExtremeCase{"ZoomFarFromTheOrigin",
                                [](RenderFixture& f) {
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
                                    f.settings.FunctionPrecision = 1e-300;
                                    f.settings.PolarPrecisionType = 2;
                                    f.add("y=x");
                                    f.add(u"ρ=θ"_qs);
                                    f.add(u"θ=ρ"_qs);
                                }},
                    ExtremeCase{"PolarPrecisionZeroOrNegative",
                                [](RenderFixture& f) {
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
                                    f.surface.resize(QSize(0, 0));
                                    f.settings.ShowPolarGrid = f.settings.ShowPolarAxes = 1;
                                    f.add("y=x");
                                    f.add("QC,0,0,1");
                                    f.add("Quad,1,0,-1,0,0,-1,1,1");
                                }},
                    ExtremeCase{"DenseGridAndRays",
                                [](RenderFixture& f) {
                                    f.settings.AxesStepX = f.settings.AxesStepY = 1e300;
                                    f.settings.ShowPolarGrid = f.settings.ShowPolarAxes = 1;
                                    f.settings.ShowPolarScale = 1;
                                    f.settings.PolarAxesInterval = 1e-9;
                                }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
