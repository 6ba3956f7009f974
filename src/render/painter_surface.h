#pragma once

#include "render/surface.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>

#include <map>

#include <memory>
#include <optional>
#include <vector>

class QPaintDevice;

// A surface painted by QPainter: lines and text antialiased, round pen caps and joins.
//
// The image form owns the persistent picture: a QImage of the logical size times the
// device pixel ratio, so that lines stay crisp on HiDPI screens. The device form paints
// on a device owned by the caller (an SVG generator, a PDF writer) of the given logical
// size, at 96 dots per inch; it keeps no picture, and the device's painting ends only when
// the surface is destroyed.
//
// Segments are clipped to the picture before painting, and consecutive segments that
// join are painted as one polyline; flush() paints what is pending.
class PainterSurface : public Surface {
public:
    explicit PainterSurface(QSize logicalSize, qreal devicePixelRatio = 1);
    PainterSurface(QPaintDevice* device, QSize logicalSize);
    ~PainterSurface() override;
    PainterSurface(const PainterSurface&) = delete;
    PainterSurface& operator=(const PainterSurface&) = delete;

    QSize pixelSize() const override { return m_size; }
    // A new, cleared picture of another size (image form only).
    void resize(QSize logicalSize, qreal devicePixelRatio);

    QImage picture() override;
    void flush() override;

protected:
    void doClear(int colour) override;
    void doLine(double x1, double y1, double x2, double y2, QPointF from, QPointF to) override;
    void doPoint(double x, double y, QPointF at) override;
    void doEllipse(double cx, double cy, double rx, double ry) override;
    void doText(double x, double y, const QString& text) override;
    void doPicture(const QImage& picture, QPointF offsetPixels) override;
    QSizeF textPixelSize(const QString& text) const override;
    void stateChanging() override;

private:
    QPainter& painter();
    void paintPending();
    void addClippedSegment(QPointF a, QPointF b);
    QRectF clipRect() const;
    // The font of the current text size and its metrics on the device, kept while the
    // size stays.
    const QFont& font() const;
    const QFontMetricsF& metrics() const;
    // The advance of text in the current font. Every redraw measures the same labels and
    // legends again (and each text twice: placed, then painted), so widths are kept.
    double advance(const QString& text) const;

    QSize m_size;
    QImage m_image;
    QPaintDevice* m_device;  // m_image, or the caller's device
    bool m_ownsPicture;
    std::unique_ptr<QPainter> m_painter;
    std::vector<QPointF> m_chain;   // the polyline being collected
    std::vector<QPointF> m_points;  // points waiting to be painted
    mutable double m_fontSize = -1;
    mutable QFont m_font;
    mutable std::optional<QFontMetricsF> m_metrics;
    mutable std::map<double, QHash<QString, double>> m_advances;  // by font size
};
