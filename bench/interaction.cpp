// A wheel notch on the picture of the real main window, from the wheel event to the
// repainted picture, for bench/data/render_bench.krx on a 1600 x 1000 picture, side by side
// in one run with its limit: the full redraw (Renderer::Init on a PainterSurface of the same
// size) of the same two views. The notches alternate forward and back about the picture's
// centre, so both measure the same pair of pictures. Ends with a table of both times and
// their ratio.

#include "app/app_state.h"
#include "app/frm_main.h"
#include "app/picture_view.h"
#include "document/document_io.h"
#include "render/painter_surface.h"
#include "render/renderer.h"
#include "render/status_sink.h"
#include "settings/startup_view.h"

#include <QApplication>
#include <QWheelEvent>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

const QSize kSize(1600, 1000);

// Counts the paint events of the picture, so that a measurement can wait for the one that
// follows the drawing.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

struct Scene {
    AppState state;
    std::unique_ptr<frmMain> window;
    PaintCounter counter;
    SettingsRecord before, after;  // the view before and after a notch forward

    Scene() {
        DocumentContext context{state.table, state.modules};
        const QString path = QStringLiteral(CURVISTA_BENCH_DATA_DIR "/render_bench.krx");
        if (!ReadDocument(path, ReadExternal, context)) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
            std::exit(1);
        }
        window = std::make_unique<frmMain>(state);
        window->show();
        window->layOut();
        // The window grows by what the picture lacks of the wanted size.
        const QSize lack = kSize - window->picture()->size();
        window->resize(window->size() + lack);
        QCoreApplication::processEvents();
        window->layOut();
        if (window->picture()->size() != kSize) {
            std::fprintf(stderr, "the picture is %dx%d, not %dx%d\n", window->picture()->width(),
                         window->picture()->height(), kSize.width(), kSize.height());
            std::exit(1);
        }
        state.StartupState = 1;
        SetStartupView(state.settings, window->surfaceTwips());
        window->LoadFuncList();
        window->Init();
        window->picture()->installEventFilter(&counter);
        QCoreApplication::processEvents();
        before = state.settings;
        notch(120);
        after = state.settings;
        state.settings = before;
    }

    // A wheel notch at the picture's centre, until the picture after the drawing is painted.
    void notch(int delta) {
        PictureView* picture = window->picture();
        const QPointF centre(kSize.width() / 2.0, kSize.height() / 2.0);
        QWheelEvent event(centre, picture->mapToGlobal(centre), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(picture, &event);
        const int drawn = counter.paints;
        for (int i = 0; counter.paints == drawn; ++i) {
            QCoreApplication::processEvents();
            if (i == 1000) {
                std::fprintf(stderr, "the picture was not repainted after a wheel notch\n");
                std::exit(1);
            }
        }
    }
};

// Made in main, inside the application's lifetime.
Scene* g_scene = nullptr;

Scene& scene() {
    return *g_scene;
}

void WheelNotch(benchmark::State& state) {
    Scene& s = scene();
    bool forward = true;
    for (auto _ : state) {
        // Each notch starts from the exact view of the other's reference drawing.
        s.state.settings = forward ? s.before : s.after;
        s.notch(forward ? 120 : -120);
        forward = !forward;
    }
}

void FullRedraw(benchmark::State& state) {
    Scene& s = scene();
    PainterSurface surface(kSize);
    StatusSink quiet;
    bool forward = true;
    for (auto _ : state) {
        SettingsRecord settings = forward ? s.after : s.before;
        Renderer(settings, s.state.table, surface, quiet).Init();
        benchmark::DoNotOptimize(surface.picture().constBits());
        forward = !forward;
    }
}

// Collects the CPU and wall time of each benchmark (the median when repeated).
class TableReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, std::pair<double, double>> milliseconds;  // CPU, wall
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const std::string name = run.run_name.function_name;
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (median || (run.run_type == Run::RT_Iteration && !milliseconds.count(name)))
                milliseconds[name] = {run.GetAdjustedCPUTime(), run.GetAdjustedRealTime()};
        }
    }
};

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const auto ownedScene = std::make_unique<Scene>();
    g_scene = ownedScene.get();
    benchmark::RegisterBenchmark("wheel-notch", WheelNotch)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("full-redraw", FullRedraw)->Unit(benchmark::kMillisecond);
    // Repetitions interleaved at random, so that a change of load on a shared machine falls
    // on both alike; the table takes the medians. Flags given on the command line win.
    std::vector<char*> args(argv, argv + argc);
    char repetitions[] = "--benchmark_repetitions=9";
    char interleaving[] = "--benchmark_enable_random_interleaving=true";
    char aggregates[] = "--benchmark_report_aggregates_only=true";
    args.insert(args.begin() + 1, {repetitions, interleaving, aggregates});
    int count = int(args.size());
    benchmark::Initialize(&count, args.data());
    TableReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    const auto& ms = reporter.milliseconds;
    if (ms.count("wheel-notch") && ms.count("full-redraw")) {
        const auto [notchCpu, notchWall] = ms.at("wheel-notch");
        const auto [redrawCpu, redrawWall] = ms.at("full-redraw");
        std::printf("\n%-26s %10s %10s\n", "1600x1000 picture", "CPU ms", "wall ms");
        std::printf("%-26s %10.2f %10.2f\n", "full redraw", redrawCpu, redrawWall);
        std::printf("%-26s %10.2f %10.2f\n", "wheel notch to repaint", notchCpu, notchWall);
        std::printf("%-26s %9.2fx %9.2fx   (goal <= 1.25x)\n", "notch / redraw",
                    notchCpu / redrawCpu, notchWall / redrawWall);
    }
    benchmark::Shutdown();
    return 0;
}
