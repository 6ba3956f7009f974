/*
 * Records each Surface drawing call as a Primitive in world coordinates, stamped with the pen or
 * text state current at that call, and filters the record by kind, colour or text. Reported text
 * sizes come from the font size alone, so layout gives the same boxes on every machine.
 */
#include "render/recording_surface.h"

namespace {

// Sets only the kind and both coordinate pairs; callers add colour, width and the rest, which
// otherwise keep Primitive's defaults.
RecordingSurface::Primitive primitive(RecordingSurface::Kind kind, double x1, double y1, double x2,
                                      double y2) {
    RecordingSurface::Primitive p;
    p.kind = kind;
    p.x1 = x1;
    p.y1 = y1;
    p.x2 = x2;
    p.y2 = y2;
    return p;
}

}  // namespace

std::vector<RecordingSurface::Primitive> RecordingSurface::ofKind(Kind kind) const {
    std::vector<Primitive> found;
    for (const Primitive& p : primitives)
        if (p.kind == kind) found.push_back(p);
    return found;
}

std::vector<RecordingSurface::Primitive> RecordingSurface::ofKind(Kind kind, int colour) const {
    std::vector<Primitive> found;
    for (const Primitive& p : primitives)
        if (p.kind == kind && p.colour == colour) found.push_back(p);
    return found;
}

std::vector<QString> RecordingSurface::texts() const {
    std::vector<QString> found;
    for (const Primitive& p : primitives)
        if (p.kind == Kind::Text) found.push_back(p.text);
    return found;
}

void RecordingSurface::doClear(int colour) {
    // Erasing first means primitives holds only what the current picture shows, led by its Clear.
    primitives.clear();
    Primitive p = primitive(Kind::Clear, 0, 0, 0, 0);
    p.colour = colour;
    primitives.push_back(p);
}

// The pixel positions of the ends are ignored; only world coordinates are kept.
void RecordingSurface::doLine(double x1, double y1, double x2, double y2, QPointF, QPointF) {
    Primitive p = primitive(Kind::Line, x1, y1, x2, y2);
    p.colour = pen().colour;
    p.width = pen().width;
    primitives.push_back(p);
}

void RecordingSurface::doPoint(double x, double y, QPointF) {
    Primitive p = primitive(Kind::Point, x, y, x, y);
    p.colour = pen().colour;
    p.width = pen().width;
    primitives.push_back(p);
}

void RecordingSurface::doEllipse(double cx, double cy, double rx, double ry) {
    Primitive p = primitive(Kind::Ellipse, cx, cy, cx, cy);
    p.rx = rx;
    p.ry = ry;
    p.colour = pen().colour;
    p.width = pen().width;
    primitives.push_back(p);
}

void RecordingSurface::doText(double x, double y, const QString& text) {
    Primitive p = primitive(Kind::Text, x, y, x, y);
    p.text = text;
    p.colour = textState().colour;
    p.fontSize = textState().size;
    p.transparent = textState().transparent;
    primitives.push_back(p);
}

// The image itself is not kept, only its pixel offset, in x1 and y1.
void RecordingSurface::doPicture(const QImage&, QPointF offsetPixels) {
    primitives.push_back(primitive(Kind::Picture, offsetPixels.x(), offsetPixels.y(), 0, 0));
}

QSizeF RecordingSurface::textPixelSize(const QString& text) const {
    // Example: size 12 gives em = 16 pixels, so "ab中" is 9.6 + 9.6 + 16 = 35.2 wide and 20 high.
    const double pixelsPerPoint = 96.0 / 72.0;
    const double em = textState().size * pixelsPerPoint;
    double width = 0;
    for (const QChar c : text)
        width += c.unicode() >= 0x2E80 ? em : 0.6 * em;
    return QSizeF(width, 1.25 * em);
}
