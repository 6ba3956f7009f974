/*
 * A widget that shows a PainterSurface's picture and hands its input to std::function callbacks
 * set by the owner; each unset callback simply skips its step. A press starts tracking when
 * dragEnabled allows, and the second move with a button held turns it into a drag. During the
 * drag, paintEvent draws the drag image offset by m_shift instead of the picture. On release, the
 * world movement goes to panBy.
 */
#include "app/picture_view.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QWheelEvent>

// The surface starts at 1×1 and ratio 1; its real size comes from syncSurfaceSize.
PictureView::PictureView(QWidget* parent) : QWidget(parent), m_surface(QSize(1, 1), 1) {
    setObjectName(QStringLiteral("picFunc"));
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    // Qt then skips clearing the background, so each paint has to cover the widget itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (dragging() && dragImage) {
        const QImage& image = dragImage();
        // The background takes the drag image's top-left pixel colour (white for a null image), so
        // the area the shifted image leaves bare matches it.
        painter.fillRect(rect(), image.isNull() ? QColor(Qt::white) : QColor(image.pixel(0, 0)));
        // The world shift becomes a pixel offset through the surface's own mapping: the difference
        // between the top-left corner's pixel position and that of the corner moved by m_shift.
        const QPointF origin = m_surface.toPixel(m_surface.worldLeft(), m_surface.worldTop());
        const QPointF moved = m_surface.toPixel(m_surface.worldLeft() + m_shift.x(),
                                                m_surface.worldTop() + m_shift.y());
        painter.drawImage(moved - origin, image);
        return;
    }
    painter.drawImage(QPointF(0, 0), m_surface.picture());
    // The overlay is painted only on the normal path, never during a drag.
    if (paintOverlay) paintOverlay(painter);
}

void PictureView::syncSurfaceSize() {
    // expandedTo keeps the surface at least 1×1, even for a widget not yet sized.
    const QSize wanted = size().expandedTo(QSize(1, 1));
    // A change of device pixel ratio, as on moving to another screen, also rebuilds the surface.
    if (m_surface.pixelSize() != wanted || m_ratio != devicePixelRatioF()) {
        m_ratio = devicePixelRatioF();
        m_surface.resize(wanted, m_ratio);
    }
}

void PictureView::resizeEvent(QResizeEvent* event) {
    syncSurfaceSize();
    QWidget::resizeEvent(event);
}

void PictureView::mousePressEvent(QMouseEvent* event) {
    // A left press that leftPressed takes starts no tracking at all.
    if (event->button() == Qt::LeftButton && leftPressed && leftPressed(event->position())) return;
    if (!dragEnabled || !dragEnabled() || !toWorld) return;
    m_pressed = true;
    m_moves = 0;
    // Later shifts are differences from this world point.
    m_pressWorld = toWorld(event->position());
    m_shift = QPointF();
    if (refreshDragImage) refreshDragImage();
}

void PictureView::mouseMoveEvent(QMouseEvent* event) {
    if (!toWorld) return;
    const QPointF world = toWorld(event->position());
    if (m_pressed) {
        // The counter stops at 2, so the first move after a press never starts a drag.
        if (m_moves < 2) ++m_moves;
        // From here on dragging() is true, so the read-out stays silent until release.
        if (m_moves == 2 && event->buttons() & (Qt::LeftButton | Qt::RightButton)) {
            m_shift = world - m_pressWorld;
            update();
            return;
        }
    }
    if (!dragging() && pointerMoved) pointerMoved(event->position());
}

void PictureView::mouseReleaseEvent(QMouseEvent* event) {
    const bool drag = m_pressed && m_moves == 2 &&
                      (event->button() == Qt::LeftButton || event->button() == Qt::RightButton);
    // Read before endPress clears the press state.
    const QPointF world = toWorld ? toWorld(event->position()) : QPointF();
    const QPointF pressWorld = m_pressWorld;
    endPress();
    if (drag) {
        if (panBy) panBy(world.x() - pressWorld.x(), world.y() - pressWorld.y());
        update();
    } else if (event->button() == Qt::RightButton && contextMenu) {
        contextMenu(event->globalPosition().toPoint());
    }
}

void PictureView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && doubleClicked) doubleClicked();
}

void PictureView::wheelEvent(QWheelEvent* event) {
    // Some platforms turn a Shift or Alt wheel into a horizontal one.
    const QPoint angle = event->angleDelta();
    // The horizontal delta is used only when the vertical one is zero.
    const int delta = angle.y() != 0 ? angle.y() : angle.x();
    if (delta != 0 && wheelZoom) wheelZoom(event->position(), delta, event->modifiers());
    // Accepted even without wheelZoom, so the wheel never reaches parent widgets.
    event->accept();
}

void PictureView::keyPressEvent(QKeyEvent* event) {
    // Keys the owner does not handle go to QWidget's default handling.
    if (keyPressed && keyPressed(event)) return;
    QWidget::keyPressEvent(event);
}

void PictureView::endPress() {
    m_pressed = false;
    m_moves = 0;
    m_shift = QPointF();
}
