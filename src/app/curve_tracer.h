#pragma once

#include "app/app_state.h"
#include "calc/curve_trace.h"

#include <QPointF>
#include <QSize>
#include <QString>

#include <optional>

// The state of the tracing mode of the picture: whether it is on, the slot of the curve a
// click picked and the point that follows the pointer on it. The window forwards the
// picture's clicks, moves and keys and paints the crosshair at point(); the geometry is
// calc's. Reads the function table and the view of the state it is given.
class CurveTracer {
public:
    explicit CurveTracer(const AppState& state) : m_state(state) {}

    bool active() const { return m_active; }
    // Turning the mode off forgets the curve.
    void setActive(bool on);
    int slot() const { return m_slot; }

    // A left click in the mode: picks the curve within five pixels and moves to the point
    // under the pointer. False when no curve is that near (the mode ends).
    bool click(QPointF pixel, QSize surface);
    // The pointer moved: follows the picked curve. False when no curve is picked.
    bool follow(QPointF pixel, QSize surface);
    // Left (-1) or Right (+1): one pixel along the picked curve. False when none is picked.
    bool step(int direction, QSize surface);

    // The crosshair's place in world units: nothing while no curve is picked, where the
    // curve is undefined, or once the picked record is gone.
    std::optional<QPointF> point() const;
    // The status bar text: the curve's list line and the point with the read-out's
    // decimals, with the slope for y=f(x); a hint while nothing is picked.
    QString statusText() const;

private:
    std::optional<calc::TracedCurve> curve() const;
    calc::TraceView view(QSize surface) const;

    const AppState& m_state;
    bool m_active = false;
    int m_slot = 0;
    calc::TracePoint m_point;
};
