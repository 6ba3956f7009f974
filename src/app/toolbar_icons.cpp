#include "app/toolbar_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <cmath>

namespace {

constexpr int Size = 24;  // logical pixels; every picture is drawn on a 24 x 24 grid

const QColor Ink(0x30, 0x30, 0x30);
const QColor Paper(0xFF, 0xFF, 0xFF);
const QColor Blue(0x2A, 0x6F, 0xD6);
const QColor Red(0xD0, 0x3A, 0x2F);
const QColor Green(0x2E, 0x9A, 0x4A);
const QColor Yellow(0xF2, 0xC1, 0x4E);

void sheet(QPainter& p, QRectF r) {
    p.setPen(QPen(Ink, 1.2));
    p.setBrush(Paper);
    p.drawRect(r);
}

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

void sineCurve(QPainter& p, QRectF box, const QColor& colour) {
    QPainterPath path;
    for (int i = 0; i <= 24; ++i) {
        const double t = i / 24.0;
        const QPointF point(box.left() + t * box.width(),
                            box.center().y() - std::sin(t * 6.2832) * box.height() / 2);
        if (i == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    p.setPen(QPen(colour, 1.8));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

void paintKey(QPainter& p, const QString& key) {
    if (key == u"Open") {
        p.setPen(QPen(Ink, 1.2));
        p.setBrush(Yellow);
        p.drawPolygon(QPolygonF({{2, 6}, {9, 6}, {11, 8}, {21, 8}, {21, 20}, {2, 20}}));
        p.setBrush(Yellow.lighter(120));
        p.drawPolygon(QPolygonF({{5, 11}, {23, 11}, {20, 20}, {2, 20}}));
    } else if (key == u"Save") {
        p.setPen(QPen(Ink, 1.2));
        p.setBrush(Blue);
        p.drawRoundedRect(QRectF(3, 3, 18, 18), 2, 2);
        p.setBrush(Paper);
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
        for (int y = 8; y <= 16; y += 4)
            p.drawLine(QPointF(4, y), QPointF(7, y));
    } else if (key == u"DeleteAll") {
        sheet(p, QRectF(4, 3, 14, 18));
        p.setPen(QPen(Red, 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(9, 9), QPointF(21, 21));
        p.drawLine(QPointF(21, 9), QPointF(9, 21));
    } else if (key.startsWith(u"Add")) {
        sineCurve(p, QRectF(2, 4, 20, 10), Blue);
        QFont font = p.font();
        font.setPixelSize(11);
        font.setBold(true);
        p.setFont(font);
        p.setPen(Ink);
        p.drawText(QRectF(0, 12, 16, 12), Qt::AlignCenter, key.mid(3));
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
            const double a = i * 3.14159265 / 4;
            p.drawLine(QPointF(12 + 6 * std::cos(a), 12 + 6 * std::sin(a)),
                       QPointF(12 + 9.5 * std::cos(a), 12 + 9.5 * std::sin(a)));
        }
        p.setPen(QPen(Ink, 1.4));
        p.setBrush(QColor(0x9A, 0xA4, 0xB0));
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
        QFont font = p.font();
        font.setPixelSize(13);
        font.setItalic(true);
        font.setBold(true);
        p.setFont(font);
        p.setPen(Blue);
        p.drawText(QRectF(0, 0, 24, 24), Qt::AlignCenter, QStringLiteral("f(x)"));
    } else if (key == u"GeoLine") {
        p.setPen(QPen(Blue, 2));
        p.drawLine(QPointF(3, 20), QPointF(21, 4));
        p.setPen(QPen(Ink, 1));
        p.setBrush(Red);
        p.drawEllipse(QPointF(7, 16.5), 2.5, 2.5);
        p.drawEllipse(QPointF(17, 7.5), 2.5, 2.5);
    } else if (key == u"Help") {
        p.setPen(QPen(Ink, 1.2));
        p.setBrush(Blue);
        p.drawEllipse(QPointF(12, 12), 10, 10);
        QFont font = p.font();
        font.setPixelSize(15);
        font.setBold(true);
        p.setFont(font);
        p.setPen(Paper);
        p.drawText(QRectF(0, 0, 24, 24), Qt::AlignCenter, QStringLiteral("?"));
    } else {
        sheet(p, QRectF(3, 3, 18, 18));
    }
}

QPixmap render(const QString& key, int scale) {
    QPixmap pixmap(Size * scale, Size * scale);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.scale(scale, scale);
    paintKey(p, key);
    p.end();
    pixmap.setDevicePixelRatio(scale);
    return pixmap;
}

}  // namespace

QIcon ToolbarIcon(const QString& key) {
    QIcon icon;
    icon.addPixmap(render(key, 1));
    icon.addPixmap(render(key, 2));
    return icon;
}
