// A full redraw (Init with DrawFunc) at 1920 x 1080 of bench/data/render_bench.krx against
// its two limits, side by side in one run: the same drawing with no painting (sampling and
// evaluation alone, on a surface that discards every primitive) and the same primitives
// painted alone by QPainter (recorded once, mapped and clipped beforehand, joined segments
// as polylines). Ends with a table of the three times, CPU (all threads) and wall, and the
// ratio of the full redraw to painting alone: the curves are computed on a second thread
// while the picture is painted, so the redraw should cost little more than its painting.

#include "document/document_io.h"
#include "render/painter_surface.h"
#include "render/renderer.h"
#include "render/status_sink.h"
#include "settings/settings_record.h"
#include "settings/startup_view.h"

#include <QGuiApplication>
#include <QImage>

#include "median_table.h"
#include "painting_alone.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

const QSize kSize(1920, 1080);

struct Workload {
    FunctionTable table;
    ModuleSlots modules;
    SettingsRecord settings;

    Workload() {
        DocumentContext context{table, modules};
        const QString path = QStringLiteral(CURVISTA_BENCH_DATA_DIR "/render_bench.krx");
        if (!ReadDocument(path, ReadExternal, context)) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
            std::exit(1);
        }
        SetStartupView(settings, QSizeF(kSize) * Surface::TwipsPerPixel);
    }
};

Workload& workload() {
    static Workload w;
    return w;
}

// Discards everything: what remains of a redraw is sampling and evaluation.
class NullSurface : public Surface {
public:
    QSize pixelSize() const override { return kSize; }

protected:
    void doClear(int) override {}
    void doLine(double, double, double, double, QPointF, QPointF) override {}
    void doPoint(double, double, QPointF) override {}
    void doEllipse(double, double, double, double) override {}
    void doText(double, double, const QString&) override {}
    void doPicture(const QImage&, QPointF) override {}
    QSizeF textPixelSize(const QString& text) const override {
        return QSizeF(7.0 * text.size(), 15);
    }
};

void PaintingAlone(benchmark::State& state) {
    Workload& w = workload();
    const std::vector<PaintStep> steps = RecordedSteps(w.table, w.settings, kSize);
    QImage image(kSize, QImage::Format_RGB32);
    TimedIterations(state, [&] {
        PaintSteps(steps, image);
        benchmark::DoNotOptimize(image.constBits());
    });
}

void EvaluationAlone(benchmark::State& state) {
    Workload& w = workload();
    NullSurface surface;
    StatusSink quiet;
    TimedIterations(state, [&] {
        SettingsRecord settings = w.settings;
        Renderer(settings, w.table, surface, quiet).Init();
    });
}

void FullRedraw(benchmark::State& state) {
    Workload& w = workload();
    PainterSurface surface(kSize);
    StatusSink quiet;
    TimedIterations(state, [&] {
        SettingsRecord settings = w.settings;
        Renderer(settings, w.table, surface, quiet).Init();
        benchmark::DoNotOptimize(surface.picture().constBits());
    });
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::RegisterBenchmark("evaluation-alone", EvaluationAlone)
        ->Unit(benchmark::kMillisecond)
        ->MeasureProcessCPUTime();
    benchmark::RegisterBenchmark("painting-alone", PaintingAlone)
        ->Unit(benchmark::kMillisecond)
        ->MeasureProcessCPUTime();
    benchmark::RegisterBenchmark("full-redraw", FullRedraw)
        ->Unit(benchmark::kMillisecond)
        ->MeasureProcessCPUTime();
    MedianReporter reporter;
    RunInterleaved(argc, argv, 9, reporter);

    // Wall is what the user waits for, but only on a quiet machine; CPU (all threads) shows
    // the load; the painting thread's CPU is the wall time on a machine whose second core
    // is free, whatever else runs.
    if (reporter.has({"evaluation-alone", "painting-alone", "full-redraw"})) {
        const MedianRun& evaluation = reporter.medians.at("evaluation-alone");
        const MedianRun& painting = reporter.medians.at("painting-alone");
        const MedianRun& full = reporter.medians.at("full-redraw");
        PrintDrawingTable(
            "1920x1080 redraw",
            {{"evaluation alone", evaluation}, {"painting alone", painting}, {"full redraw", full}},
            "full / painting alone", full, painting);
    }
    benchmark::Shutdown();
    return 0;
}
