#pragma once

#include "render/painter_surface.h"

#include <QImage>
#include <QPointF>
#include <QWidget>

#include <functional>

class QMenu;
class QPainter;

// picFunc: shows the persistent picture of its surface, or, while the view is dragged, the
// drag image shifted by the movement; the owner may paint over the picture (paintOverlay)
// without touching the persistent picture. Mouse, wheel and key input go to the owner through
// the callbacks; the widget keeps only the drag state (a press, the movement counter and
// the press position).
class PictureView : public QWidget {
public:
    explicit PictureView(QWidget* parent = nullptr);

    PainterSurface& surface() { return m_surface; }
    // Gives the surface the widget's size (a hidden widget gets its resize event late).
    void syncSurfaceSize();

    // Set by the owner.
    std::function<QPointF(QPointF pixel)> toWorld;
    std::function<const QImage&()> dragImage;
    std::function<void()> refreshDragImage;
    std::function<bool()> dragEnabled;                  // MouseDrag
    std::function<void(double dx, double dy)> panBy;    // a finished drag, world units
    std::function<void(QPoint globalPos)> contextMenu;  // a right click without a drag
    std::function<void(QPointF pixel)> pointerMoved;    // the read-out
    std::function<bool(QPointF pixel)> leftPressed;     // true when taken (no drag starts)
    std::function<void(QPainter& painter)> paintOverlay;
    std::function<void(QPointF pixel, int delta, Qt::KeyboardModifiers)> wheelZoom;
    std::function<bool(QKeyEvent* event)> keyPressed;  // true when handled
    std::function<void()> doubleClicked;

    bool dragging() const { return m_pressed && m_moves == 2; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void endPress();

    PainterSurface m_surface;
    qreal m_ratio = 1;
    bool m_pressed = false;
    int m_moves = 0;
    QPointF m_pressWorld;
    QPointF m_shift;  // world units, while dragging
};
