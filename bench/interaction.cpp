// A wheel notch on the picture of the real main window, from the wheel event to the
// repainted picture, for bench/data/render_bench.krx on a 1600 x 1000 picture, side by side
// in one run with the full redraw (Renderer::Init on a PainterSurface of the same size) of
// the same two views and with its limit, painting those two pictures alone (their
// primitives recorded beforehand). The notches alternate forward and back about the
// picture's centre, so all three measure the same pair of pictures. Ends with a table of
// the times (CPU of all threads, wall, CPU of the painting thread) and the notch's ratio to
// painting alone.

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

#include "median_table.h"
#include "painting_alone.h"

#include <benchmark/benchmark.h>

#include <cstdio>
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
    TimedIterations(state, [&] {
        // Each notch starts from the exact view of the other's reference drawing.
        s.state.settings = forward ? s.before : s.after;
        s.notch(forward ? 120 : -120);
        forward = !forward;
    });
}

void FullRedraw(benchmark::State& state) {
    Scene& s = scene();
    PainterSurface surface(kSize);
    StatusSink quiet;
    bool forward = true;
    TimedIterations(state, [&] {
        SettingsRecord settings = forward ? s.after : s.before;
        Renderer(settings, s.state.table, surface, quiet).Init();
        benchmark::DoNotOptimize(surface.picture().constBits());
        forward = !forward;
    });
}

void PaintingAlone(benchmark::State& state) {
    Scene& s = scene();
    const std::vector<PaintStep> after = RecordedSteps(s.state.table, s.after, kSize);
    const std::vector<PaintStep> before = RecordedSteps(s.state.table, s.before, kSize);
    QImage image(kSize, QImage::Format_RGB32);
    bool forward = true;
    TimedIterations(state, [&] {
        PaintSteps(forward ? after : before, image);
        benchmark::DoNotOptimize(image.constBits());
        forward = !forward;
    });
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const auto ownedScene = std::make_unique<Scene>();
    g_scene = ownedScene.get();
    using Function = void (*)(benchmark::State&);
    const std::pair<const char*, Function> benchmarks[] = {{"wheel-notch", WheelNotch},
                                                           {"full-redraw", FullRedraw},
                                                           {"painting-alone", PaintingAlone}};
    for (const auto& [name, function] : benchmarks)
        benchmark::RegisterBenchmark(name, function)
            ->Unit(benchmark::kMillisecond)
            ->MeasureProcessCPUTime();
    MedianReporter reporter;
    RunInterleaved(argc, argv, 9, reporter);

    // Wall is what the user waits for, but only on a quiet machine; the painting thread's
    // CPU is the wall time on a machine whose second core is free, whatever else runs.
    if (reporter.has({"wheel-notch", "full-redraw", "painting-alone"})) {
        const MedianRun& notch = reporter.medians.at("wheel-notch");
        const MedianRun& redraw = reporter.medians.at("full-redraw");
        const MedianRun& painting = reporter.medians.at("painting-alone");
        PrintDrawingTable("1600x1000 picture",
                          {{"painting alone", painting},
                           {"full redraw", redraw},
                           {"wheel notch to repaint", notch}},
                          "notch / painting alone", notch, painting);
    }
    benchmark::Shutdown();
    return 0;
}
