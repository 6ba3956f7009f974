/*
 * Draws every toolbar picture with QPainter on a 24-unit grid. paintKey picks a drawing by its key
 * string and reuses small helpers for a paper sheet, a magnifier, a sine curve and stroked digit
 * and f(x) paths. PaintedIconEngine scales that grid to whatever rectangle Qt asks for. Its pixmap
 * method renders into a transparent pixmap, lets the style derive the disabled or active look, and
 * keeps the result in QPixmapCache under the picture, size and mode. ToolbarIcon only wraps a new
 * engine in a QIcon, so nothing is drawn until a size is requested.
 */
#include "app/toolbar_icons.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPixmapCache>
#include <QStyle>
#include <QStyleOption>

#include <cmath>

namespace {

// paint divides the target rectangle by this, so a 48-pixel icon draws each grid unit as 2 pixels.
constexpr int Size = 24;  // logical pixels; every picture is drawn on a 24 x 24 grid

const QColor Ink(0x30, 0x30, 0x30);
const QColor Paper(0xFF, 0xFF, 0xFF);
const QColor Blue(0x2A, 0x6F, 0xD6);
const QColor Red(0xD0, 0x3A, 0x2F);
const QColor Green(0x2E, 0x9A, 0x4A);
const QColor Yellow(0xF2, 0xC1, 0x4E);

// Leaves its 1.2-wide ink pen and paper brush set, so a branch that changes only the brush
// afterwards, as Print does, keeps the ink outline.
void sheet(QPainter& p, QRectF r) {
    p.setPen(QPen(Ink, 1.2));
    p.setBrush(Paper);
    p.drawRect(r);
}

// Lens centred at (10, 10) with radius 6.5 and a round-capped handle from (15, 15) to (21, 21);
// the blue bar inside is the minus, and plus adds the vertical bar.
void magnifier(QPainter& p, bool plus) {
    p.setPen(QPen(Ink, 2));
    p.setBrush(Paper);
    p.drawEllipse(QPointF(10, 10), 6.5, 6.5);
    p.setPen(QPen(Ink, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(15, 15), QPointF(21, 21));
    p.setPen(QPen(Blue, 2));
    p.drawLine(QPointF(6.5, 10), QPointF(13.5, 10));
    if (plus) p.drawLine(QPointF(10, 6.5), QPointF(10, 13.5));
}

// One full period (6.2832 is about 2π) across the box width, with the amplitude half the box
// height, from 25 points joined by straight segments.
void sineCurve(QPainter& p, QRectF box, const QColor& colour) {
    QPainterPath path;
    for (int i = 0; i <= 24; ++i) {
        const double t = i / 24.0;
        // y is subtracted because screen y grows downward: at i = 6, t = 0.25 and sin(π/2) = 1, so
        // the point lies a quarter of the way across on the box's top edge.
        const QPointF point(box.left() + t * box.width(),
                            box.center().y() - std::sin(t * 6.2832) * box.height() / 2);
        // The first point only moves the pen, so the path does not begin with a line from the
        // origin.
        if (i == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    p.setPen(QPen(colour, 1.8));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

// Round-ended lines without filling, as the hand-drawn figures are made of.
void strokes(QPainter& p, const QColor& colour, double width) {
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
}

// The figures of the add buttons and the calculator's f(x) are strokes of our own: text
// would load and shape a bold or italic face of the interface font before the first paint.
// A figure stands in the box from (4.5, 13) to (10.5, 23).
QPainterPath digit(int figure) {
    QPainterPath path;
    // Only figures 1 to 7 have shapes.
    switch (figure) {
        case 1:
            path.moveTo(5.6, 15);
            path.lineTo(8, 13);
            path.lineTo(8, 23);
            break;
        case 2:
            path.moveTo(5, 15.4);
            path.cubicTo(5, 12.4, 10.3, 12.4, 10.3, 15.5);
            path.cubicTo(10.3, 17.6, 6.6, 19.4, 4.8, 23);
            path.lineTo(10.6, 23);
            break;
        case 3:
            path.moveTo(5, 14.6);
            path.cubicTo(6.2, 12.4, 10.2, 12.6, 10.2, 15.3);
            path.cubicTo(10.2, 17.2, 8.6, 17.8, 7.2, 17.8);
            path.cubicTo(9.2, 17.8, 10.6, 18.6, 10.6, 20.4);
            path.cubicTo(10.6, 23.6, 5.8, 23.8, 4.8, 21.5);
            break;
        case 4:
            path.moveTo(9, 23);
            path.lineTo(9, 13);
            path.lineTo(4.6, 20);
            path.lineTo(11, 20);
            break;
        case 5:
            path.moveTo(10.3, 13);
            path.lineTo(5.6, 13);
            path.lineTo(5.1, 17.7);
            path.cubicTo(7.8, 16.2, 10.6, 17.4, 10.6, 20.2);
            path.cubicTo(10.6, 23.6, 6, 24, 4.8, 21.7);
            break;
        case 6:
            path.moveTo(10, 13.8);
            path.cubicTo(7.4, 12.2, 4.8, 14.2, 4.8, 19.8);
            // The ellipse is a separate closed subpath; its left edge at 7.7 - 2.9 = 4.8 meets the
            // end of the stem drawn above.
            path.addEllipse(QPointF(7.7, 20.1), 2.9, 2.9);
            break;
        case 7:
            path.moveTo(4.8, 13);
            path.lineTo(10.6, 13);
            path.lineTo(6.8, 23);
            break;
        // Any other figure, including the -1 that digitValue gives for a non-digit, yields an
        // empty path, so only the curve and the plus are drawn.
        default:
            break;
    }
    return path;
}

// Every moveTo starts a separate stroke: the f's hooked stem and its crossbar, the two brackets as
// quadratic arcs, and the x as two crossing lines. It is drawn with strokes, so nothing is filled.
QPainterPath functionOfX() {
    QPainterPath path;
    path.moveTo(7.8, 4.8);  // f
    path.cubicTo(6.2, 4, 5.2, 5, 4.9, 7.4);
    path.lineTo(3.7, 19.2);
    path.cubicTo(3.5, 20.8, 2.7, 21.2, 1.5, 20.8);
    path.moveTo(2.6, 10);
    path.lineTo(7.2, 10);
    path.moveTo(10.6, 6.4);  // (
    path.quadTo(7.6, 12.6, 10.2, 19.2);
    path.moveTo(12, 10.6);  // x
    path.lineTo(15.6, 18);
    path.moveTo(15.6, 10.6);
    path.lineTo(12, 18);
    path.moveTo(17.6, 6.4);  // )
    path.quadTo(20.6, 12.6, 18, 19.2);
    return path;
}

// Each branch sets the pen and brush it needs and leaves them changed; PaintedIconEngine::paint
// restores the painter afterwards. Any key that matches no branch falls through to a plain 18 by
// 18 sheet.
void paintKey(QPainter& p, const QString& key) {
    if (key == u"Open") {
        p.setPen(QPen(Ink, 1.2));
        p.setBrush(Yellow);
        p.drawPolygon(QPolygonF({{2, 6}, {9, 6}, {11, 8}, {21, 8}, {21, 20}, {2, 20}}));
        p.setBrush(Yellow.lighter(120));
        // Drawn second, the lighter front flap covers the lower part of the folder's back.
        p.drawPolygon(QPolygonF({{5, 11}, {23, 11}, {20, 20}, {2, 20}}));
    } else if (key == u"Save") {
        p.setPen(QPen(Ink, 1.2));
        p.setBrush(Blue);
        p.drawRoundedRect(QRectF(3, 3, 18, 18), 2, 2);
        p.setBrush(Paper);
        // The label and the shutter are paper rectangles over the blue body.
        p.drawRect(QRectF(7, 3, 10, 7));
        p.drawRect(QRectF(6, 14, 12, 7));
    } else if (key == u"Print") {
        sheet(p, QRectF(7, 3, 10, 7));
        p.setBrush(QColor(0x9A, 0xA4, 0xB0));
        p.drawRoundedRect(QRectF(3, 9, 18, 9), 2, 2);
        sheet(p, QRectF(7, 15, 10, 6));
    } else if (key == u"Copy") {
        sheet(p, QRectF(3, 3, 12, 14));
        sheet(p, QRectF(9, 7, 12, 14));
        sineCurve(p, QRectF(10, 10, 10, 8), Red);
    } else if (key == u"Export") {
        sheet(p, QRectF(3, 5, 15, 15));
        sineCurve(p, QRectF(4, 9, 13, 8), Blue);
        p.setPen(QPen(Green, 2.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(14, 8), QPointF(21, 3));
        p.drawLine(QPointF(16, 3), QPointF(21, 3));
        p.drawLine(QPointF(21, 3), QPointF(21, 8));
    } else if (key == u"ShowPanel") {
        sheet(p, QRectF(2, 4, 20, 16));
        p.setBrush(QColor(0xD6, 0xE4, 0xF7));
        p.drawRect(QRectF(2, 4, 7, 16));
        p.setPen(QPen(Ink, 1));
        // Three short lines at y = 8, 12 and 16 inside the shaded side panel.
        for (int y = 8; y <= 16; y += 4)
            p.drawLine(QPointF(4, y), QPointF(7, y));
    } else if (key == u"DeleteAll") {
        sheet(p, QRectF(4, 3, 14, 18));
        p.setPen(QPen(Red, 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(9, 9), QPointF(21, 21));
        p.drawLine(QPointF(21, 9), QPointF(9, 21));
    } else if (key.startsWith(u"Add")) {
        sineCurve(p, QRectF(2, 4, 20, 10), Blue);
        strokes(p, Ink, 1.7);
        // The key's last character picks the figure: "Add3" draws a 3.
        p.drawPath(digit(key.back().digitValue()));
        p.setPen(QPen(Green, 2.2));
        p.drawLine(QPointF(15, 18), QPointF(23, 18));
        p.drawLine(QPointF(19, 14), QPointF(19, 22));
    } else if (key == u"ZoomIn" || key == u"ZoomOut") {
        magnifier(p, key == u"ZoomIn");
    } else if (key == u"SwitchAxes") {
        p.setPen(QPen(QColor(0xE0, 0x90, 0x50), 1.4));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(12, 12), 8, 8);
        p.drawEllipse(QPointF(12, 12), 4, 4);
        p.setPen(QPen(Ink, 1.6));
        p.drawLine(QPointF(2, 12), QPointF(22, 12));
        p.drawLine(QPointF(12, 2), QPointF(12, 22));
    } else if (key == u"Reset") {
        p.setPen(QPen(Ink, 1.6));
        p.drawLine(QPointF(2, 12), QPointF(22, 12));
        p.drawLine(QPointF(12, 2), QPointF(12, 22));
        p.setPen(QPen(Red, 2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(12, 12), 5, 5);
    } else if (key == u"Options") {
        p.setPen(QPen(Ink, 3.2, Qt::SolidLine, Qt::RoundCap));
        for (int i = 0; i < 8; ++i) {
            // a steps by π/4, giving eight teeth 45 degrees apart, each running from radius 6 out
            // to 9.5.
            const double a = i * 3.14159265 / 4;
            p.drawLine(QPointF(12 + 6 * std::cos(a), 12 + 6 * std::sin(a)),
                       QPointF(12 + 9.5 * std::cos(a), 12 + 9.5 * std::sin(a)));
        }
        p.setPen(QPen(Ink, 1.4));
        p.setBrush(QColor(0x9A, 0xA4, 0xB0));
        // The disc of radius 6.5 covers the inner ends of the teeth, which start at radius 6.
        p.drawEllipse(QPointF(12, 12), 6.5, 6.5);
        p.setBrush(Paper);
        p.drawEllipse(QPointF(12, 12), 2.5, 2.5);
    } else if (key == u"Calc") {
        p.setPen(QPen(Ink, 1.2));
        p.setBrush(QColor(0x9A, 0xA4, 0xB0));
        p.drawRoundedRect(QRectF(4, 2, 16, 20), 2, 2);
        p.setBrush(QColor(0xCF, 0xF0, 0xC8));
        p.drawRect(QRectF(6, 4, 12, 5));
        p.setBrush(Paper);
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                p.drawRect(QRectF(6 + c * 4.3, 11 + r * 3.6, 3, 2.4));
    } else if (key == u"FunCal") {
        strokes(p, Blue, 1.6);
        p.drawPath(functionOfX());
    } else if (key == u"GeoLine") {
        p.setPen(QPen(Blue, 2));
        p.drawLine(QPointF(3, 20), QPointF(21, 4));
        p.setPen(QPen(Ink, 1));
        p.setBrush(Red);
        p.drawEllipse(QPointF(7, 16.5), 2.5, 2.5);
        p.drawEllipse(QPointF(17, 7.5), 2.5, 2.5);
    } else if (key == u"ExtendRight" || key == u"ExtendDown") {
        strokes(p, Ink, 2.6);
        if (key == u"ExtendDown") {  // the same chevrons, turned to point down
            // Translating and then rotating maps a point (x, y) to (24 - y, x): the chevron point
            // (6, 5) lands at (19, 6), so the turned picture stays on the grid.
            p.translate(24, 0);
            p.rotate(90);
        }
        // Two chevrons whose left arms start at x = 6 and x = 13.
        for (double x : {6.0, 13.0})
            p.drawPolyline(QPolygonF({{x, 5}, {x + 6, 12}, {x, 19}}));
    } else if (key == u"Trace") {
        sineCurve(p, QRectF(2, 6, 20, 12), Blue);
        p.setPen(QPen(Red, 1.4));
        p.drawLine(QPointF(7.5, 2), QPointF(7.5, 22));
        p.drawLine(QPointF(2, 7), QPointF(22, 7));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(7.5, 7), 2.8, 2.8);
    } else if (key == u"Help") {
        p.setPen(QPen(Ink, 1.2));
        p.setBrush(Blue);
        p.drawEllipse(QPointF(12, 12), 10, 10);
        // The hook rises from (8.8, 9.6) over to (15.2, 9.6) and curls down to (12, 14.6), above
        // the dot at y = 18.
        QPainterPath hook(QPointF(8.8, 9.6));
        hook.cubicTo(QPointF(8.8, 6.2), QPointF(15.2, 6.2), QPointF(15.2, 9.6));
        hook.cubicTo(QPointF(15.2, 12), QPointF(12, 12), QPointF(12, 14.6));
        strokes(p, Paper, 2.4);
        p.drawPath(hook);
        p.setPen(Qt::NoPen);
        p.setBrush(Paper);
        p.drawEllipse(QPointF(12, 18), 1.5, 1.5);
    } else {
        sheet(p, QRectF(3, 3, 18, 18));
    }
}

// Draws a picture at the size asked for, when it is first shown: a toolbar built at
// start-up paints only what the screen needs, and a HiDPI screen gets sharp lines.
class PaintedIconEngine : public QIconEngine {
public:
    explicit PaintedIconEngine(QString key) : m_key(std::move(key)) {}

    // save and restore keep the antialiasing, the translation and the scale from leaking into the
    // caller's painter; a 32 by 32 rectangle scales each grid unit by 32 / 24.
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->translate(rect.topLeft());
        painter->scale(rect.width() / double(Size), rect.height() / double(Size));
        paintKey(*painter, m_key);
        painter->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        // Mode is part of the key because disabled and active looks differ from the normal pixmap;
        // each size is cached on its own.
        const QString cacheKey = QStringLiteral("curvista-tool-%1-%2x%3-%4")
                                     .arg(m_key)
                                     .arg(size.width())
                                     .arg(size.height())
                                     .arg(int(mode));
        QPixmap cached;
        // A hit is returned without drawing again.
        if (QPixmapCache::find(cacheKey, &cached)) return cached;
        QPixmap pixmap(size);
        // Corners the drawing leaves untouched stay transparent over the toolbar.
        pixmap.fill(Qt::transparent);
        {
            // The scope ends this painter before the pixmap is handed to the style or cached.
            QPainter painter(&pixmap);
            // The picture is always drawn in its normal look; other modes are derived from it
            // below.
            paint(&painter, QRect(QPoint(0, 0), size), QIcon::Normal, state);
        }
        if (mode != QIcon::Normal) {
            // Greyed (disabled) or highlighted as the style shows other icons.
            QStyleOption option;
            option.palette = QGuiApplication::palette();
            // The application style's own generatedIconPixmap converts the normal pixmap, using
            // the application palette.
            pixmap = QApplication::style()->generatedIconPixmap(mode, pixmap, &option);
        }
        // The converted pixmap is the one cached, so later requests for the same mode skip both
        // the drawing and the conversion.
        QPixmapCache::insert(cacheKey, pixmap);
        return pixmap;
    }

    // A clone needs only the picture key, since the engine holds no other state.
    QIconEngine* clone() const override { return new PaintedIconEngine(m_key); }
    // The same name for every picture; the key that picks a drawing is m_key.
    QString key() const override { return QStringLiteral("CurvistaToolbar"); }

private:
    QString m_key;
};

}  // namespace

// QIcon takes ownership of the engine it is given.
QIcon ToolbarIcon(const QString& key) {
    return QIcon(new PaintedIconEngine(key));
}
