#pragma once

#include "app/curve_tracer.h"

#include <QPointF>

class DrawingHost;
class PictureView;
class QAction;
class QKeyEvent;
class QPainter;
struct AppState;

// The tracing mode of the picture (跟踪曲线) on the window's side: its toggle action, the
// picture's clicks, pointer moves and keys while it is on, the crosshair painted over the
// picture and the read-out in the status bar. The curve and the point are CurveTracer's.
class TracingMode {
public:
    TracingMode(const AppState& state, PictureView& picture, DrawingHost& host, QAction& toggle);

    // The toggle action switched the mode on or off.
    void setActive(bool on);
    // Each of these is true when the mode took the event. A click beside every curve leaves
    // the mode; T toggles it whether it is on or not, Esc leaves it, Left and Right step.
    bool click(QPointF pixel);
    bool key(QKeyEvent* event);
    bool follow(QPointF pixel);
    void paintCrosshair(QPainter& painter) const;

private:
    void showTrace();

    const AppState& m_state;
    PictureView& m_picture;
    DrawingHost& m_host;
    QAction& m_toggle;
    CurveTracer m_tracer;
};
