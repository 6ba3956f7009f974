/*
 * Records the primitives of a full renderer Init on a RecordingSurface and converts them to
 * pixel-space steps. Lines are clipped, and consecutive segments that share colour, width and an
 * endpoint are merged into polylines. PaintSteps then replays those steps on a QImage with
 * QPainter. Callers record once outside the timed loop and paint in every iteration; the steps
 * depend only on the table, the settings and the picture size.
 */
#pragma once

// Painting alone, the limit of a redraw: the primitives of one drawing, recorded once,
// mapped to pixels and clipped beforehand (joined segments as polylines), painted by
// QPainter with the picture's pens and fonts.

#include "document/function_table.h"
#include "render/clip.h"
#include "render/colour.h"
#include "render/recording_surface.h"
#include "render/renderer.h"
#include "render/status_sink.h"
#include "settings/settings_record.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include <cmath>
#include <vector>

// The recorded drawing in pixels, ready for QPainter.
struct PaintStep {
    // rx and ry are used only by ellipses, as pixel radii.
    PaintStep(RecordingSurface::Kind k, std::vector<QPointF> p, double x = 0, double y = 0)
        : kind(k), points(std::move(p)), rx(x), ry(y) {}
    RecordingSurface::Kind kind;
    std::vector<QPointF> points;  // a polyline, a point, an ellipse's centre, a text's corner
    double rx = 0, ry = 0;
    QString text;
    int colour = 0, width = 1;
    double fontSize = 9;
};

// The primitives of Init for the view in settings on a picture of the size.
inline std::vector<PaintStep> RecordedSteps(const FunctionTable& table, SettingsRecord settings,
                                            QSize size) {
    RecordingSurface surface(size);
    StatusSink quiet;
    Renderer(settings, table, surface, quiet).Init();
    // The clip rectangle reaches 4 pixels beyond each edge: for 1920x1080 it spans (-4, -4) to
    // (1924, 1084).
    const QRectF clip(-4, -4, size.width() + 8, size.height() + 8);
    std::vector<PaintStep> steps;
    for (const RecordingSurface::Primitive& p : surface.primitives) {
        if (p.kind == RecordingSurface::Kind::Line) {
            const auto clipped =
                ClipSegment(surface.toPixel(p.x1, p.y1), surface.toPixel(p.x2, p.y2), clip);
            // A segment wholly outside the clip rectangle produces no step.
            if (!clipped) continue;
            PaintStep* last = steps.empty() ? nullptr : &steps.back();
            // A segment joins the previous step when that step is a line of the same colour and
            // width ending where this segment starts. For example, (0,0)-(5,5) followed by
            // (5,5)-(9,2) becomes one polyline of three points. The continue skips copying
            // attributes, which already match.
            if (last && last->kind == p.kind && last->colour == p.colour &&
                last->width == p.width && last->points.back() == clipped->first) {
                last->points.push_back(clipped->second);
                continue;
            }
            steps.emplace_back(p.kind, std::vector<QPointF>{clipped->first, clipped->second});
        } else if (p.kind == RecordingSurface::Kind::Ellipse) {
            const QPointF c = surface.toPixel(p.x1, p.y1);
            // The radii are the pixel distances from the mapped centre to the mapped corner
            // offset; std::abs keeps them non-negative whichever way the mapping runs.
            const QPointF corner = surface.toPixel(p.x1 + p.rx, p.y1 + p.ry);
            steps.emplace_back(p.kind, std::vector<QPointF>{c}, std::abs(corner.x() - c.x()),
                               std::abs(corner.y() - c.y()));
        } else if (p.kind == RecordingSurface::Kind::Clear) {
            steps.emplace_back(p.kind, std::vector<QPointF>{});
        } else {
            steps.emplace_back(p.kind, std::vector<QPointF>{surface.toPixel(p.x1, p.y1)});
        }
        // Attributes are copied onto every new step of every kind.
        steps.back().text = p.text;
        steps.back().colour = p.colour;
        steps.back().width = p.width;
        steps.back().fontSize = p.fontSize;
    }
    return steps;
}

// Paints the steps on image.
inline void PaintSteps(const std::vector<PaintStep>& steps, QImage& image) {
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    QFont font;
    // A font size of -1 forces the first text step to set the font. After that, the font and its
    // ascent are recomputed only when the size changes between text steps.
    double fontSize = -1, ascent = 0;
    for (const PaintStep& s : steps) {
        const QColor colour = ColourToQColor(s.colour);
        switch (s.kind) {
            case RecordingSurface::Kind::Clear:
                painter.fillRect(image.rect(), colour);
                break;
            case RecordingSurface::Kind::Line:
            case RecordingSurface::Kind::Point:
                painter.setPen(QPen(colour, s.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
                if (s.kind == RecordingSurface::Kind::Point)
                    painter.drawPoint(s.points[0]);
                else
                    painter.drawPolyline(s.points.data(), int(s.points.size()));
                break;
            case RecordingSurface::Kind::Ellipse:
                painter.setPen(QPen(colour, s.width));
                painter.drawEllipse(s.points[0], s.rx, s.ry);
                break;
            case RecordingSurface::Kind::Text:
                if (s.fontSize != fontSize) {
                    fontSize = s.fontSize;
                    font.setPointSizeF(fontSize);
                    painter.setFont(font);
                    ascent = QFontMetricsF(font, &image).ascent();
                }
                painter.setPen(colour);
                // drawText at a point places the baseline there, so adding the ascent puts the
                // text's top at the recorded corner.
                painter.drawText(s.points[0] + QPointF(-0.5, ascent - 0.5), s.text);
                break;
            // Picture steps are carried in the list but draw nothing here.
            case RecordingSurface::Kind::Picture:
                break;
        }
    }
    painter.end();
}
