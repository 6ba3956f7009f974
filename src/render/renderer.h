#pragma once

#include "render/prepared_curve.h"

#include <QImage>
#include <QString>

#include <atomic>
#include <memory>

class CurvePlanner;
class FunctionTable;
class StatusSink;
class Surface;
struct SettingsRecord;

// Init and DrawFunc: the frame and the functions of a view on one surface. The owner
// passes the settings record (which holds the view), the function table, the surface and
// its status sink, and keeps them alive as long as the renderer.
//
// The drawing runs on the caller's thread; a worker thread computes the curves of the
// entries ahead (CurvePlanner) and the caller paints them in list order, so the picture,
// the status texts and their order are those of one entry after the other. Under DemoDraw,
// where the picture grows piece by piece, everything runs on the caller's thread. Each
// record's Code is decoded and compiled once and kept while a record has that Code.
//
// Once per function (and after every drawn piece under DemoDraw) the drawing lets the sink
// process pending events; an Init or DrawFunc started from there (a zoom, a pan) is a newer
// drawing, and the older one stops at that point without writing "就绪".
class Renderer {
public:
    Renderer(SettingsRecord& settings, const FunctionTable& table, Surface& surface,
             StatusSink& status);

    // Recomputes the view rectangle from CentreX, CentreY, GridSize, GridSizeY and the
    // surface size, clears the surface to BackgroundColour, draws the frame, plots every
    // function and keeps a copy of the picture in DragImage. When the scale step cannot be
    // computed or the view has collapsed (ViewResolvesEveryPixel), status panel 1 says
    // "你把坐标轴放得太大或太小了!" and the surface stays cleared.
    void Init();

    // Plots list positions first..last (1-based, clipped to the table) over the current
    // picture, each followed by its legend.
    void DrawFunc(int first, int last);

    // The scale steps of the last Init.
    double TickX = 1, TickY = 1;
    // The mode the last plotted entry left (its kind, "Cy", "QHX", ...).
    QString EvalMode;

    // The copy of the finished picture that dragging paints (refreshed at a mouse press).
    const QImage& DragImage() const { return m_dragImage; }
    void refreshDragImage();

    bool drawingInProgress() const { return m_drawing; }

private:
    // Starts computing the curves of first..last (already clipped to the table); none
    // under DemoDraw or for an empty run.
    std::unique_ptr<CurvePlanner> planCurves(int first, int last, unsigned generation);
    // The driver; false when a newer drawing stopped it.
    bool drawFunctions(int first, int last, unsigned generation,
                       std::unique_ptr<CurvePlanner> planner);
    // One entry's curves drawn directly; false when a newer drawing stopped them.
    bool plotEntry(int i, int first, int last, unsigned generation);
    void showProgress(const QString& label, int i, double offset, int first, int last);

    SettingsRecord& m_settings;
    const FunctionTable& m_table;
    Surface& m_surface;
    StatusSink& m_status;
    CurveCache m_curves;
    QImage m_dragImage;
    bool m_drawing = false;
    // Counts every Init and DrawFunc, so that a drawing can see that a newer one started.
    // The curve planners' workers read it to stop early.
    std::atomic<unsigned> m_generation = 0;
};

inline constexpr char16_t AxesOutOfRangeText[] = u"你把坐标轴放得太大或太小了!";
inline constexpr char16_t DrawingFrameText[] = u"正在画坐标系(0% 已完成)";
inline constexpr char16_t ReadyText[] = u"就绪";
// One of the texts above in the interface's language (context "Renderer"; unchanged without
// an installed translator).
QString StatusText(const char16_t* text);
