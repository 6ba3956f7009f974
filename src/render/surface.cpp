/*
 * Maps world coordinates onto pixels and guards the drawing hooks that a concrete surface
 * implements. setWorldWindow must run first, because it sets the signed scales and pixel limits
 * that toPixel, representable and the text measures read. Each draw call maps its points and
 * returns false beyond the limits. Otherwise it passes the world and pixel forms to the matching
 * do* hook. The state setters call stateChanging only when a value actually changes.
 */
#include "render/surface.h"

#include <cmath>

void Surface::setWorldWindow(double left, double top, double right, double bottom) {
    m_left = left;
    m_top = top;
    m_right = right;
    m_bottom = bottom;
    const QSize size = pixelSize();
    // The scales are signed: 400 pixels from top 10 down to bottom -10 gives m_scaleY = 400 / -20
    // = -20.
    m_scaleX = size.width() / (right - left);
    m_scaleY = size.height() / (bottom - top);
    m_limitX = MaxPixelCoordinate + size.width();
    m_limitY = MaxPixelCoordinate + size.height();
}

QPointF Surface::toPixel(double x, double y) const {
    // The + 0.5 puts a point at its pixel's centre, so (m_left, m_top) maps to (0.5, 0.5).
    return QPointF((x - m_left) * m_scaleX + 0.5, (y - m_top) * m_scaleY + 0.5);
}

bool Surface::representable(QPointF p) const {
    // The comparisons are false for NaN too.
    return std::abs(p.x()) <= m_limitX && std::abs(p.y()) <= m_limitY;
}

void Surface::setPen(int widthPixels, int colour) {
    if (m_pen.width == widthPixels && m_pen.colour == colour) return;
    stateChanging();
    m_pen = {widthPixels, colour};
}

void Surface::setFontSize(double points) {
    if (m_text.size == points) return;
    stateChanging();
    m_text.size = points;
}

void Surface::setTextColour(int colour) {
    if (m_text.colour == colour) return;
    stateChanging();
    m_text.colour = colour;
}

void Surface::setTextTransparent(bool transparent) {
    if (m_text.transparent == transparent) return;
    stateChanging();
    m_text.transparent = transparent;
}

void Surface::clear(int colour) {
    stateChanging();
    m_text.background = colour;
    doClear(colour);
}

bool Surface::drawLine(double x1, double y1, double x2, double y2) {
    const QPointF from = toPixel(x1, y1), to = toPixel(x2, y2);
    if (!representable(from) || !representable(to)) return false;
    doLine(x1, y1, x2, y2, from, to);
    return true;
}

bool Surface::drawPoint(double x, double y) {
    const QPointF at = toPixel(x, y);
    if (!representable(at)) return false;
    doPoint(x, y, at);
    return true;
}

bool Surface::drawEllipse(double cx, double cy, double rx, double ry) {
    // Folding to positive makes the two corners checked below the extremes of the bounding box.
    rx = std::abs(rx);
    ry = std::abs(ry);
    if (!representable(cx, cy) || !representable(cx + rx, cy + ry) ||
        !representable(cx - rx, cy - ry))
        return false;
    doEllipse(cx, cy, rx, ry);
    return true;
}

bool Surface::drawText(double x, double y, const QString& text) {
    if (!representable(x, y)) return false;
    doText(x, y, text);
    return true;
}

double Surface::textWidth(const QString& text) const {
    // The absolute scale keeps the result positive when an axis runs backwards.
    return textPixelSize(text).width() / std::abs(m_scaleX);
}

double Surface::textHeight(const QString& text) const {
    return textPixelSize(text).height() / std::abs(m_scaleY);
}

QRectF Surface::textBox(double x, double y, const QString& text) const {
    // Taking back toPixel's half pixel starts the box at the pixel's corner rather than its
    // centre.
    return QRectF(toPixel(x, y) - QPointF(0.5, 0.5), textPixelSize(text));
}

void Surface::paintPicture(const QImage& picture, double dx, double dy) {
    stateChanging();
    doPicture(picture, QPointF(dx * m_scaleX, dy * m_scaleY));
}
