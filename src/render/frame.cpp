#include "render/frame.h"

#include "render/label_board.h"
#include "render/scale_labels.h"
#include "render/surface.h"
#include "render/view.h"

#include <cmath>
#include <optional>

namespace {

constexpr int Black = 0;
constexpr double AxisLetterSize = 12;
constexpr double ScaleLabelSize = 9;
// The last ray angle that is drawn: a ray at 360 degrees would repeat the polar axis.
constexpr double LastRayAngle = 359.99999999999744;

struct FrameGeometry {
    const SettingsRecord& s;
    double tickX, tickY;
    double spacingX, spacingY;  // grid spacing, with pi scaling applied
    double hx, hy;              // world lengths of 7.5 twips: the arrowheads' stroke spacing
    double ax, ay;              // world lengths of 50 twips
    PolarExtent polar;
};

// The barbed head at the right end of the x axis, filled by horizontal strokes: tip at
// XMax, barbs 100 twips apart 200 twips behind it, back edge meeting the axis 150 twips
// behind it.
void drawArrowRight(const FrameGeometry& g, Surface& surface) {
    const double right = g.s.XMax;
    // Counted, so that no spacing (0 or NaN on an empty surface) can loop for ever.
    const double strokes = std::floor(2 * g.ay / g.hy + 1e-9) + 1;
    if (!(strokes >= 1 && strokes <= 1000)) return;
    for (int i = 0; i < int(strokes); ++i) {
        const double t = -g.ay + i * g.hy;
        const double slant = std::abs(t) / g.ay;
        surface.drawLine(right - 4 * g.ax * slant, t, right - 3 * g.ax - g.ax * slant, t);
    }
}

void drawArrowUp(const FrameGeometry& g, Surface& surface) {
    const double top = g.s.YMax;
    const double strokes = std::floor(2 * g.ax / g.hx + 1e-9) + 1;
    if (!(strokes >= 1 && strokes <= 1000)) return;
    for (int i = 0; i < int(strokes); ++i) {
        const double t = -g.ax + i * g.hx;
        const double slant = std::abs(t) / g.ax;
        surface.drawLine(t, top - 4 * g.ay * slant, t, top - 3 * g.ay - g.ay * slant);
    }
}

// An axis letter at (x, y), moved inside the picture where the edge would cut it; left
// out where it would touch a text placed before it. Gives the box it was drawn in.
std::optional<QRectF> drawLetter(const FrameGeometry& g, Surface& surface, LabelBoard& board,
                                 double x, double y, const QString& text) {
    surface.setFontSize(AxisLetterSize);
    surface.setTextColour(Black);
    const QRectF box = surface.textBox(x, y, text);
    const QSize picture = surface.pixelSize();
    const double pixelX = (g.s.XMax - g.s.XMin) / picture.width();
    const double pixelY = (g.s.YMax - g.s.YMin) / picture.height();
    x += (std::max(0.0, EdgeMargin - box.left()) -
          std::max(0.0, box.right() - (picture.width() - EdgeMargin))) *
         pixelX;
    y -= (std::max(0.0, EdgeMargin - box.top()) -
          std::max(0.0, box.bottom() - (picture.height() - EdgeMargin))) *
         pixelY;
    const QRectF moved = surface.textBox(x, y, text);
    if (!board.fits(moved) || !surface.drawText(x, y, text)) return std::nullopt;
    board.place(moved);
    return moved;
}

// The letter with "/" and the unit when there is one, and its length factor n.
QString axisLabel(QChar letter, const QString& unit, int& n) {
    if (unit.isEmpty()) {
        n = 2;
        return QString(letter);
    }
    n = int(unit.size()) + 4;
    return letter + (u'/' + unit);
}

void drawGrid(const FrameGeometry& g, Surface& surface) {
    const SettingsRecord& s = g.s;
    surface.setPen(s.GridWidth, s.GridColour);
    for (const double v : GridPositions(s.XMin, s.XMax, g.spacingX))
        surface.drawLine(v, s.YMin, v, s.YMax);
    for (const double v : GridPositions(s.YMin, s.YMax, g.spacingY))
        surface.drawLine(s.XMin, v, s.XMax, v);
}

void drawPolarGrid(const FrameGeometry& g, Surface& surface) {
    const SettingsRecord& s = g.s;
    surface.setPen(s.GridWidth, s.PolarGridColour);
    const double first = std::floor(g.polar.rMin);
    // Circles wholly inside the nearest visible radius are skipped: only a zoom far from
    // the origin has them, in unbounded numbers.
    const double skipped = std::max(0.0, std::floor((g.polar.rMin - first) / g.tickX) - 1);
    const double count = std::floor((g.polar.rMax - first) / g.tickX) - skipped + 1;
    if (!(count >= 0) || count > MaxGridLines) return;
    for (int i = 0; i < int(count); ++i) {
        const double r = first + (skipped + i) * g.tickX;
        if (r > g.polar.rMax) break;
        surface.drawEllipse(0, 0, r, r);
    }
}

std::optional<QRectF> drawAxisX(const FrameGeometry& g, Surface& surface, LabelBoard& board) {
    const SettingsRecord& s = g.s;
    surface.setPen(s.AxesWidthX, s.AxesColourX);
    surface.drawLine(s.XMin, 0, s.XMax, 0);
    drawArrowRight(g, surface);
    int n = 2;
    const QString label = axisLabel(s.LetterX, s.UnitX, n);
    return drawLetter(g, surface, board, s.XMax - 2 * g.ax * n, -g.ay, label);
}

void drawAxisY(const FrameGeometry& g, Surface& surface, LabelBoard& board) {
    const SettingsRecord& s = g.s;
    surface.setPen(s.AxesWidthY, s.AxesColourY);
    surface.drawLine(0, s.YMin, 0, s.YMax);
    drawArrowUp(g, surface);
    int n = 2;
    const QString label = axisLabel(s.LetterY, s.UnitY, n);
    drawLetter(g, surface, board, -2 * g.ax * n, s.YMax - 3 * g.ay, label);
}

// xLetter: the box of the x axis letter, when it was drawn.
void drawPolarAxes(const FrameGeometry& g, Surface& surface, LabelBoard& board,
                   const std::optional<QRectF>& xLetter) {
    const SettingsRecord& s = g.s;
    surface.setPen(s.AxesWidthX, s.PolarAxesColour);
    if (s.YMin <= 0 && 0 <= s.YMax) {
        surface.drawLine(0, 0, s.XMax, 0);
        drawArrowRight(g, surface);
        const QString rho(s.LetterRho);
        double x = s.XMax - 4 * g.ax;
        surface.setFontSize(AxisLetterSize);
        // Both letters go 4 * ax before the tip: rho steps left of the x letter.
        if (xLetter && !BoxesApart(surface.textBox(x, -g.ay, rho), *xLetter)) {
            const double right = xLetter->left() - 2 * LabelGap;
            x = s.XMax -
                (surface.pixelSize().width() - right) * (s.XMax - s.XMin) /
                    surface.pixelSize().width() -
                surface.textWidth(rho);
        }
        drawLetter(g, surface, board, x, -g.ay, rho);
    }
    const double interval = s.PolarAxesInterval;
    const double rays = std::floor(LastRayAngle / interval);
    if (!(interval > 0) || rays > MaxGridLines) return;
    for (int k = 1; k <= int(rays); ++k) {
        const double degrees = k * interval;
        if (degrees > LastRayAngle) break;
        const double theta = degrees * Pi / 180;
        surface.drawLine(0, 0, g.polar.rMax * std::cos(theta), g.polar.rMax * std::sin(theta));
    }
}

}  // namespace

void DrawFrame(const SettingsRecord& s, Surface& surface, double tickX, double tickY,
               const std::vector<QRectF>& keepClear) {
    const FrameGeometry g{s,
                          tickX,
                          tickY,
                          s.ScalePiX ? tickX * HalfPi : tickX,
                          s.ScalePiY ? tickY * HalfPi : tickY,
                          (s.XMax - s.XMin) * 7.5 / surface.widthTwips(),
                          (s.YMax - s.YMin) * 7.5 / surface.heightTwips(),
                          50 / s.GridSize,
                          50 / s.GridSizeY,
                          {}};
    if (s.ShowGrid) drawGrid(g, surface);
    FrameGeometry polar = g;
    if (s.ShowPolarGrid || s.ShowPolarAxes) {
        surface.setPen(s.GridWidth, surface.pen().colour);
        polar.polar = PolarExtentOf(s);
        if (s.ShowPolarGrid) drawPolarGrid(polar, surface);
    }
    // Every text goes on the board, so that none touches another or the edge.
    LabelBoard board(surface.pixelSize());
    for (const QRectF& box : keepClear)
        board.place(box);
    std::optional<QRectF> xLetter;
    if (s.ShowAxesX && s.YMin <= 0 && 0 <= s.YMax) xLetter = drawAxisX(g, surface, board);
    if (s.ShowAxesY && s.XMin <= 0 && 0 <= s.XMax) drawAxisY(g, surface, board);
    if (s.ShowPolarAxes) drawPolarAxes(polar, surface, board, xLetter);
    surface.setFontSize(ScaleLabelSize);
    if (s.ShowAxesX && s.ShowScaleX) DrawScaleX(s, surface, board, g.spacingX);
    if (s.ShowAxesY && s.ShowScaleY) DrawScaleY(s, surface, board, g.spacingY);
    if (s.ShowPolarScale) DrawPolarScale(s, surface, board, g.tickX);
}
