#pragma once

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QString>

// The drawing surface every picture goes through: the screen, exports, curvista-cli and
// the tests. Callers draw in world coordinates after setWorldWindow(); the surface maps
// them onto its pixels (world position to the centre of the pixel it falls in).
//
// Lengths: the size is in logical pixels (96 per inch), 15 twips each; pen widths are
// pixels, font sizes points. Colours are 24-bit RGB with red in the low byte.
//
// A primitive fails (returns false, draws nothing) when a coordinate is not finite or
// lies more than MaxPixelCoordinate pixels from the surface: there pixel positions are no
// longer exact and clipping would lose the segment's direction. Nothing else fails.
class Surface {
public:
    static constexpr double TwipsPerPixel = 15;
    static constexpr double MaxPixelCoordinate = 9007199254740992.0;  // 2^53

    virtual ~Surface() = default;

    virtual QSize pixelSize() const = 0;
    double widthTwips() const { return pixelSize().width() * TwipsPerPixel; }
    double heightTwips() const { return pixelSize().height() * TwipsPerPixel; }

    // Maps the top-left corner to (left, top) and the bottom-right corner to (right, bottom).
    void setWorldWindow(double left, double top, double right, double bottom);
    double worldLeft() const { return m_left; }
    double worldTop() const { return m_top; }
    double worldRight() const { return m_right; }
    double worldBottom() const { return m_bottom; }
    // The pixel position of a world point (not checked against the limits).
    QPointF toPixel(double x, double y) const;

    void setPen(int widthPixels, int colour);
    void setFontSize(double points);
    void setTextColour(int colour);
    // Transparent text has no background box; opaque text is boxed in the colour of the
    // last clear().
    void setTextTransparent(bool transparent);

    void clear(int colour);
    bool drawLine(double x1, double y1, double x2, double y2);
    bool drawPoint(double x, double y);
    // An axis-parallel ellipse with world semi-axes rx and ry (a circle when they are equal
    // in world units, whatever the two scales).
    bool drawEllipse(double cx, double cy, double rx, double ry);
    // Text whose top-left corner is at (x, y).
    bool drawText(double x, double y, const QString& text);
    // The extents of text in the current font, in world units (positive).
    double textWidth(const QString& text) const;
    double textHeight(const QString& text) const;
    // The pixel rectangle that drawText(x, y, text) covers in the current font.
    QRectF textBox(double x, double y, const QString& text) const;

    // Paints a stored picture with its top-left corner moved by (dx, dy) world units.
    void paintPicture(const QImage& picture, double dx, double dy);
    // The persistent picture (a null image on surfaces that keep none).
    virtual QImage picture() { return QImage(); }
    // Completes pending painting (before the picture is shown, copied or saved).
    virtual void flush() {}

    struct PenState {
        int width = 1;
        int colour = 0;
    };
    struct TextState {
        double size = 9;
        int colour = 0;
        bool transparent = true;
        int background = 0xFFFFFF;
    };
    const PenState& pen() const { return m_pen; }
    const TextState& textState() const { return m_text; }

protected:
    // The primitives in world coordinates, already checked, with the pixel positions of
    // lines and points; pen and text state as above.
    virtual void doClear(int colour) = 0;
    virtual void doLine(double x1, double y1, double x2, double y2, QPointF from, QPointF to) = 0;
    virtual void doPoint(double x, double y, QPointF at) = 0;
    virtual void doEllipse(double cx, double cy, double rx, double ry) = 0;
    virtual void doText(double x, double y, const QString& text) = 0;
    virtual void doPicture(const QImage& picture, QPointF offsetPixels) = 0;
    virtual QSizeF textPixelSize(const QString& text) const = 0;
    // Called before the pen or the text state changes (buffered painting flushes here).
    virtual void stateChanging() {}

    bool representable(QPointF pixel) const;
    bool representable(double x, double y) const { return representable(toPixel(x, y)); }

private:
    double m_left = 0, m_top = 0, m_right = 1, m_bottom = 1;
    double m_scaleX = 1, m_scaleY = 1;  // pixels per world unit (signed)
    double m_limitX = MaxPixelCoordinate, m_limitY = MaxPixelCoordinate;
    PenState m_pen;
    TextState m_text;
};
