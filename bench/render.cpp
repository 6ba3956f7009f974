// A full redraw (Init with DrawFunc) at 1920 x 1080 of bench/data/render_bench.krx against
// its two limits, side by side in one run: the same drawing with no painting (sampling and
// evaluation alone, on a surface that discards every primitive) and the same primitives
// painted alone by QPainter (recorded once, mapped and clipped beforehand, joined segments
// as polylines). Ends with a table of the three times, CPU (all threads) and wall, and the
// ratio of the full redraw to painting alone: the curves are computed on a second thread
// while the picture is painted, so the redraw should cost little more than its painting.

#include "document/document_io.h"
#include "render/clip.h"
#include "render/colour.h"
#include "render/painter_surface.h"
#include "render/recording_surface.h"
#include "render/renderer.h"
#include "render/status_sink.h"
#include "settings/settings_record.h"
#include "settings/startup_view.h"

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "median_table.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

namespace {

const QSize kSize(1920, 1080);

// The CPU time of the calling thread in ms: the painting thread's share of a redraw, which
// is its wall time on a machine whose other core is free.
double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// Runs one iteration's work and adds its painting-thread CPU time to the "main_ms" counter.
template <class Work>
void timedIterations(benchmark::State& state, Work work) {
    double mainMs = 0;
    for (auto _ : state) {
        const double start = threadCpuMs();
        work();
        mainMs += threadCpuMs() - start;
    }
    state.counters["main_ms"] = benchmark::Counter(mainMs, benchmark::Counter::kAvgIterations);
}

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

// The recorded drawing in pixels, ready for QPainter.
struct PaintStep {
    PaintStep(RecordingSurface::Kind k, std::vector<QPointF> p, double x = 0, double y = 0)
        : kind(k), points(std::move(p)), rx(x), ry(y) {}
    RecordingSurface::Kind kind;
    std::vector<QPointF> points;  // a polyline, a point, an ellipse's centre, a text's corner
    double rx = 0, ry = 0;
    QString text;
    int colour = 0, width = 1;
    double fontSize = 9;
};

std::vector<PaintStep> recordedSteps() {
    Workload& w = workload();
    SettingsRecord settings = w.settings;
    RecordingSurface surface(kSize);
    StatusSink quiet;
    Renderer(settings, w.table, surface, quiet).Init();
    const QRectF clip(-4, -4, kSize.width() + 8, kSize.height() + 8);
    std::vector<PaintStep> steps;
    for (const RecordingSurface::Primitive& p : surface.primitives) {
        if (p.kind == RecordingSurface::Kind::Line) {
            const auto clipped =
                ClipSegment(surface.toPixel(p.x1, p.y1), surface.toPixel(p.x2, p.y2), clip);
            if (!clipped) continue;
            PaintStep* last = steps.empty() ? nullptr : &steps.back();
            if (last && last->kind == p.kind && last->colour == p.colour &&
                last->width == p.width && last->points.back() == clipped->first) {
                last->points.push_back(clipped->second);
                continue;
            }
            steps.emplace_back(p.kind, std::vector<QPointF>{clipped->first, clipped->second});
        } else if (p.kind == RecordingSurface::Kind::Ellipse) {
            const QPointF c = surface.toPixel(p.x1, p.y1);
            const QPointF corner = surface.toPixel(p.x1 + p.rx, p.y1 + p.ry);
            steps.emplace_back(p.kind, std::vector<QPointF>{c}, std::abs(corner.x() - c.x()),
                               std::abs(corner.y() - c.y()));
        } else if (p.kind == RecordingSurface::Kind::Clear) {
            steps.emplace_back(p.kind, std::vector<QPointF>{});
        } else {
            steps.emplace_back(p.kind, std::vector<QPointF>{surface.toPixel(p.x1, p.y1)});
        }
        steps.back().text = p.text;
        steps.back().colour = p.colour;
        steps.back().width = p.width;
        steps.back().fontSize = p.fontSize;
    }
    return steps;
}

void PaintingAlone(benchmark::State& state) {
    const std::vector<PaintStep> steps = recordedSteps();
    QImage image(kSize, QImage::Format_RGB32);
    timedIterations(state, [&] {
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        QFont font;
        double fontSize = -1, ascent = 0;
        for (const PaintStep& s : steps) {
            const QColor colour = ColourToQColor(s.colour);
            switch (s.kind) {
                case RecordingSurface::Kind::Clear:
                    painter.fillRect(image.rect(), colour);
                    break;
                case RecordingSurface::Kind::Line:
                case RecordingSurface::Kind::Point:
                    painter.setPen(
                        QPen(colour, s.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
                    if (s.kind == RecordingSurface::Kind::Point)
                        painter.drawPoint(s.points[0]);
                    else
                        painter.drawPolyline(s.points.data(), int(s.points.size()));
                    break;
                case RecordingSurface::Kind::Ellipse:
                    painter.setPen(QPen(colour, s.width));
                    painter.drawEllipse(s.points[0], s.rx, s.ry);
                    break;
                case RecordingSurface::Kind::Text:
                    if (s.fontSize != fontSize) {
                        fontSize = s.fontSize;
                        font.setPointSizeF(fontSize);
                        painter.setFont(font);
                        ascent = QFontMetricsF(font, &image).ascent();
                    }
                    painter.setPen(colour);
                    painter.drawText(s.points[0] + QPointF(-0.5, ascent - 0.5), s.text);
                    break;
                case RecordingSurface::Kind::Picture:
                    break;
            }
        }
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    });
}

void EvaluationAlone(benchmark::State& state) {
    Workload& w = workload();
    NullSurface surface;
    StatusSink quiet;
    timedIterations(state, [&] {
        SettingsRecord settings = w.settings;
        Renderer(settings, w.table, surface, quiet).Init();
    });
}

void FullRedraw(benchmark::State& state) {
    Workload& w = workload();
    PainterSurface surface(kSize);
    StatusSink quiet;
    timedIterations(state, [&] {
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
        auto main = [](const MedianRun& run) { return run.counters.at("main_ms"); };
        std::printf("\n%-24s %10s %10s %14s\n", "1920x1080 redraw", "CPU ms", "wall ms",
                    "main CPU ms");
        for (const auto& [name, run] :
             {std::pair{"evaluation alone", evaluation}, std::pair{"painting alone", painting},
              std::pair{"full redraw", full}})
            std::printf("%-24s %10.2f %10.2f %14.2f\n", name, run.cpu, run.wall, main(run));
        std::printf("%-24s %9.2fx %9.2fx %13.2fx   (goal: wall <= 1.1x)\n", "full / painting alone",
                    full.cpu / painting.cpu, full.wall / painting.wall,
                    main(full) / main(painting));
    }
    benchmark::Shutdown();
    return 0;
}
