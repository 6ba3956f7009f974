/*
 * Connects the window's picture, status bar and toggle action to a CurveTracer, which holds the
 * traced curve and point. Clicks, pointer moves and Esc or arrow keys are taken only while the
 * tracer is active, but T toggles the mode at any time. Each successful step refreshes the status
 * text and repaints. paintCrosshair converts the tracer's point to pixels with the current
 * settings and picture size.
 */
#include "app/tracing_mode.h"

#include "app/drawing_host.h"
#include "app/picture_view.h"
#include "render/renderer.h"

#include <QAction>
#include <QKeyEvent>
#include <QPainter>

namespace {

// The ring of the crosshair, in pixels, and its colour.
constexpr double CrosshairRadius = 5;
const QColor CrosshairColour(0xD0, 0x30, 0x30);

}  // namespace

TracingMode::TracingMode(const AppState& state, PictureView& picture, DrawingHost& host,
                         QAction& toggle)
    : m_state(state), m_picture(picture), m_host(host), m_toggle(toggle), m_tracer(state) {}

void TracingMode::setActive(bool on) {
    m_tracer.setActive(on);
    if (on)
        showTrace();
    else
        m_host.showStatus(StatusText(ReadyText));
    m_picture.update();
}

bool TracingMode::click(QPointF pixel) {
    if (!m_tracer.active()) return false;
    // A click that picks no curve unchecks the toggle action rather than switching the tracer off
    // here.
    if (m_tracer.click(pixel, m_picture.surface().pixelSize()))
        showTrace();
    else
        m_toggle.setChecked(false);
    m_picture.update();
    // The click counts as taken even when it ended the mode, so no other handler acts on it.
    return true;
}

bool TracingMode::key(QKeyEvent* event) {
    const int key = event->key();
    // Only plain T (Shift allowed) is taken, so Ctrl or Alt combinations with T reach other
    // shortcuts.
    if (key == Qt::Key_T && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        m_toggle.toggle();
        return true;
    }
    if (!m_tracer.active()) return false;
    if (key == Qt::Key_Escape) {
        m_toggle.setChecked(false);
        return true;
    }
    // Left steps by -1 and Right by +1; a step the tracer refuses leaves the key untaken.
    if ((key == Qt::Key_Left || key == Qt::Key_Right) &&
        m_tracer.step(key == Qt::Key_Left ? -1 : 1, m_picture.surface().pixelSize())) {
        showTrace();
        return true;
    }
    return false;
}

bool TracingMode::follow(QPointF pixel) {
    if (!m_tracer.active()) return false;
    // Until a curve is picked the hint stays: the pointer's position would hide what to do.
    if (m_tracer.follow(pixel, m_picture.surface().pixelSize())) showTrace();
    // While active, every pointer move counts as taken, even one that changes nothing.
    return true;
}

void TracingMode::paintCrosshair(QPainter& painter) const {
    const std::optional<QPointF> point = m_tracer.point();
    // With no point yet, nothing is drawn.
    if (!point) return;
    const QPointF at =
        calc::TraceView::of(m_state.settings, m_picture.surface().pixelSize()).toPixel(*point);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(CrosshairColour, 1, Qt::DashLine));
    // Dashed lines across the picture's full height and width meet at the point, which the ring
    // then marks.
    painter.drawLine(QPointF(at.x(), 0), QPointF(at.x(), m_picture.height()));
    painter.drawLine(QPointF(0, at.y()), QPointF(m_picture.width(), at.y()));
    painter.setPen(QPen(CrosshairColour, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(at, CrosshairRadius, CrosshairRadius);
}

void TracingMode::showTrace() {
    m_host.showStatus(m_tracer.statusText());
    m_picture.update();
}
