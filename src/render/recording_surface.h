#pragma once

#include "render/surface.h"

#include <QString>

#include <vector>

// A surface that records every primitive in world coordinates, for tests. Its text
// metrics are fixed and machine-independent: a character is 0.6 of the font size wide
// (1.0 for characters beyond U+2E80, the CJK range), a line 1.25 of the font size high,
// in points at 96 pixels per inch.
class RecordingSurface : public Surface {
public:
    enum class Kind { Clear, Line, Point, Ellipse, Text, Picture };

    struct Primitive {
        Kind kind = Kind::Line;
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // line ends; point, text corner, centre
        double rx = 0, ry = 0;                  // ellipse
        QString text;
        int colour = 0;  // pen colour, text colour, clear colour
        int width = 0;   // pen width
        double fontSize = 0;
        bool transparent = true;
    };

    explicit RecordingSurface(QSize pixelSize = QSize(640, 480)) : m_size(pixelSize) {}

    QSize pixelSize() const override { return m_size; }
    void resize(QSize pixelSize) { m_size = pixelSize; }

    std::vector<Primitive> primitives;

    // The recorded primitives of one kind (optionally of one colour).
    std::vector<Primitive> ofKind(Kind kind) const;
    std::vector<Primitive> ofKind(Kind kind, int colour) const;
    std::vector<QString> texts() const;

protected:
    void doClear(int colour) override;
    void doLine(double x1, double y1, double x2, double y2, QPointF from, QPointF to) override;
    void doPoint(double x, double y, QPointF at) override;
    void doEllipse(double cx, double cy, double rx, double ry) override;
    void doText(double x, double y, const QString& text) override;
    void doPicture(const QImage& picture, QPointF offsetPixels) override;
    QSizeF textPixelSize(const QString& text) const override;

private:
    QSize m_size;
};
