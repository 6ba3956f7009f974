#include "render/painter_surface.h"

#include "render/clip.h"
#include "render/colour.h"

#include <QFontMetricsF>
#include <QPaintDevice>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <utility>

namespace {

// Ellipses up to this radius (pixels) go to QPainter whole; larger ones are approximated
// by chords over the arc that can be visible, so that the work stays bounded.
constexpr double kLargeRadius = 1e5;
constexpr double kMaxSagitta = 0.1;  // pixels
constexpr int kMaxArcChords = 20000;

}  // namespace

PainterSurface::PainterSurface(QSize logicalSize, qreal devicePixelRatio)
    : m_size(logicalSize), m_device(nullptr), m_ownsPicture(true) {
    resize(logicalSize, devicePixelRatio);
}

PainterSurface::PainterSurface(QPaintDevice* device, QSize logicalSize)
    : m_size(logicalSize), m_device(device), m_ownsPicture(false) {}

PainterSurface::~PainterSurface() {
    paintPending();
    if (m_painter) m_painter->end();
}

void PainterSurface::resize(QSize logicalSize, qreal devicePixelRatio) {
    if (!m_ownsPicture) return;
    if (m_painter) {
        m_chain.clear();
        m_points.clear();
        m_painter->end();
        m_painter.reset();
    }
    m_size = logicalSize;
    m_image =
        QImage(std::max(1, qRound(logicalSize.width() * devicePixelRatio)),
               std::max(1, qRound(logicalSize.height() * devicePixelRatio)), QImage::Format_RGB32);
    m_image.setDevicePixelRatio(devicePixelRatio);
    m_image.fill(Qt::white);
    m_device = &m_image;
    m_fontSize = -1;
    m_advances.clear();
}

QPainter& PainterSurface::painter() {
    if (!m_painter) {
        m_painter = std::make_unique<QPainter>(m_device);
        m_painter->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    }
    return *m_painter;
}

QRectF PainterSurface::clipRect() const {
    const double margin = pen().width + 2;
    return QRectF(-margin, -margin, m_size.width() + 2 * margin, m_size.height() + 2 * margin);
}

const QFont& PainterSurface::font() const {
    if (m_fontSize != textState().size) {
        m_fontSize = textState().size;
        m_font = QFont();
        m_font.setPointSizeF(m_fontSize);
        m_metrics.emplace(m_font, m_device);
    }
    return m_font;
}

const QFontMetricsF& PainterSurface::metrics() const {
    font();
    return *m_metrics;
}

double PainterSurface::advance(const QString& text) const {
    // A bound on what is kept, far above what one picture shows.
    constexpr qsizetype MaxKept = 8192;
    QHash<QString, double>& advances = m_advances[textState().size];
    if (const auto it = advances.constFind(text); it != advances.cend()) return *it;
    if (advances.size() >= MaxKept) advances.clear();
    return advances.insert(text, metrics().horizontalAdvance(text)).value();
}

QImage PainterSurface::picture() {
    flush();
    return m_ownsPicture ? m_image : QImage();
}

void PainterSurface::flush() {
    paintPending();
    // The image's painter ends so that the picture can be shown or copied; a device's
    // painter stays open, since ending it would end the document.
    if (m_ownsPicture && m_painter) {
        m_painter->end();
        m_painter.reset();
    }
}

void PainterSurface::stateChanging() {
    paintPending();
}

void PainterSurface::paintPending() {
    if (m_chain.size() < 2 && m_points.empty()) {
        m_chain.clear();
        return;
    }
    QPainter& p = painter();
    const int width = std::max(1, pen().width);
    if (m_ownsPicture && m_chain.size() == 2 && m_points.empty() &&
        (m_chain[0].x() == m_chain[1].x() || m_chain[0].y() == m_chain[1].y())) {
        // A lone level or upright segment (the grid, the axes) is a thin rectangle: filling
        // it costs a fraction of stroking it, and only the corners of its caps differ.
        const double half = width / 2.0;
        p.fillRect(QRectF(m_chain[0], m_chain[1]).normalized().adjusted(-half, -half, half, half),
                   ColourToQColor(pen().colour));
        m_chain.clear();
        return;
    }
    QPen qpen(ColourToQColor(pen().colour), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(qpen);
    p.setBrush(Qt::NoBrush);
    if (m_chain.size() >= 2) p.drawPolyline(m_chain.data(), int(m_chain.size()));
    if (!m_points.empty()) p.drawPoints(m_points.data(), int(m_points.size()));
    m_chain.clear();
    m_points.clear();
}

void PainterSurface::doClear(int colour) {
    m_chain.clear();
    m_points.clear();
    // A picture still shared (the drag image, a copy being shown) would be copied when the
    // painter starts, only to be painted over: a new image costs no copy.
    if (m_ownsPicture && !m_painter && !m_image.isDetached()) {
        const qreal ratio = m_image.devicePixelRatio();
        m_image = QImage(m_image.size(), m_image.format());
        m_image.setDevicePixelRatio(ratio);
    }
    QPainter& p = painter();
    p.save();
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.fillRect(QRectF(0, 0, m_size.width(), m_size.height()), ColourToQColor(colour));
    p.restore();
}

void PainterSurface::addClippedSegment(QPointF a, QPointF b) {
    const QRectF clip = clipRect();
    // Most segments lie wholly inside: no clipping arithmetic for them.
    const auto clipped = clip.contains(a) && clip.contains(b)
                             ? std::make_optional(std::make_pair(a, b))
                             : ClipSegment(a, b, clip);
    if (!clipped) return;
    if (!m_chain.empty() && m_chain.back() == clipped->first) {
        m_chain.push_back(clipped->second);
        return;
    }
    if (m_chain.size() >= 2 || !m_points.empty()) paintPending();
    m_chain.assign({clipped->first, clipped->second});
}

void PainterSurface::doLine(double, double, double, double, QPointF from, QPointF to) {
    addClippedSegment(from, to);
}

void PainterSurface::doPoint(double, double, QPointF p) {
    if (!clipRect().contains(p)) return;
    if (m_chain.size() >= 2) paintPending();
    m_chain.clear();
    m_points.push_back(p);
}

void PainterSurface::doEllipse(double cx, double cy, double rx, double ry) {
    paintPending();
    const QPointF c = toPixel(cx, cy);
    const QPointF corner = toPixel(cx + rx, cy + ry);
    const double prx = std::abs(corner.x() - c.x()), pry = std::abs(corner.y() - c.y());
    const QRectF clip = clipRect();
    if (c.x() + prx < clip.left() || c.x() - prx > clip.right() || c.y() + pry < clip.top() ||
        c.y() - pry > clip.bottom())
        return;
    if (prx <= kLargeRadius && pry <= kLargeRadius) {
        QPainter& p = painter();
        p.setPen(QPen(ColourToQColor(pen().colour), std::max(1, pen().width)));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, prx, pry);
        return;
    }
    if (prx == 0 || pry == 0) return;
    // In the ellipse's own units (u, v) = ((X - cx)/rx, (Y - cy)/ry) it is the unit circle
    // and the picture a rectangle; only the arc of angles that rectangle covers is drawn.
    const double u0 = (clip.left() - c.x()) / prx, u1 = (clip.right() - c.x()) / prx;
    const double v0 = (clip.top() - c.y()) / pry, v1 = (clip.bottom() - c.y()) / pry;
    const double nearU = u0 > 0 ? u0 : (u1 < 0 ? u1 : 0);
    const double nearV = v0 > 0 ? v0 : (v1 < 0 ? v1 : 0);
    const double farU = std::max(std::abs(u0), std::abs(u1));
    const double farV = std::max(std::abs(v0), std::abs(v1));
    if (std::hypot(nearU, nearV) > 1 || std::hypot(farU, farV) < 1) return;
    double from = 0, to = 2 * std::numbers::pi;
    if (nearU != 0 || nearV != 0) {
        const double mid = std::atan2((v0 + v1) / 2, (u0 + u1) / 2);
        double low = 0, high = 0;
        for (const double u : {u0, u1})
            for (const double v : {v0, v1}) {
                const double a = std::remainder(std::atan2(v, u) - mid, 2 * std::numbers::pi);
                low = std::min(low, a);
                high = std::max(high, a);
            }
        from = mid + low;
        to = mid + high;
    }
    const double radius = std::max(prx, pry);
    const double chord = std::sqrt(8 * radius * kMaxSagitta);
    const int chords =
        int(std::clamp(std::ceil(radius * (to - from) / chord), 64.0, double(kMaxArcChords)));
    QPointF previous(c.x() + prx * std::cos(from), c.y() + pry * std::sin(from));
    for (int i = 1; i <= chords; ++i) {
        const double t = from + (to - from) * i / chords;
        const QPointF next(c.x() + prx * std::cos(t), c.y() + pry * std::sin(t));
        addClippedSegment(previous, next);
        previous = next;
    }
    paintPending();
}

void PainterSurface::doText(double x, double y, const QString& text) {
    paintPending();
    const QPointF topLeft = toPixel(x, y) - QPointF(0.5, 0.5);
    const QFontMetricsF& m = metrics();
    const QRectF box(topLeft, QSizeF(advance(text), m.height()));
    if (!box.intersects(clipRect())) return;
    QPainter& p = painter();
    if (!textState().transparent) p.fillRect(box, ColourToQColor(textState().background));
    p.setFont(font());
    p.setPen(ColourToQColor(textState().colour));
    p.drawText(QPointF(topLeft.x(), topLeft.y() + m.ascent()), text);
}

void PainterSurface::doPicture(const QImage& picture, QPointF offsetPixels) {
    paintPending();
    painter().drawImage(offsetPixels, picture);
}

QSizeF PainterSurface::textPixelSize(const QString& text) const {
    return QSizeF(advance(text), metrics().height());
}
