#include "render/scale_labels.h"
#include <QDebug>

#include "render/label_board.h"
#include "render/scale_label_text.h"
#include "render/surface.h"
#include "render/view.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

// A label ready to draw: its world position and the pixel box it covers.
struct PlacedText {
    double x = 0, y = 0;
    QString text;
    QRectF box;
};
using Labels = std::vector<PlacedText>;

// World length of one pixel across and down.
double pixelWidth(const SettingsRecord& s, const Surface& surface) {
    return (s.XMax - s.XMin) / surface.pixelSize().width();
}
double pixelHeight(const SettingsRecord& s, const Surface& surface) {
    return (s.YMax - s.YMin) / surface.pixelSize().height();
}

// Makes labels at world positions. A label that the edge would cut is moved inside when
// that moves it by less than half its size, so that it still reads as its line's label.
struct Placer {
    const SettingsRecord& s;
    const Surface& surface;

    PlacedText operator()(double x, double y, const QString& text) const {
        const QRectF box = surface.textBox(x, y, text);
        const QSize picture = surface.pixelSize();
        const double dx = std::max(0.0, EdgeMargin - box.left()) -
                          std::max(0.0, box.right() - (picture.width() - EdgeMargin));
        const double dy = std::max(0.0, EdgeMargin - box.top()) -
                          std::max(0.0, box.bottom() - (picture.height() - EdgeMargin));
        if ((dx == 0 && dy == 0) || std::abs(dx) > box.width() / 2 ||
            std::abs(dy) > box.height() / 2)
            return {x, y, text, box};
        x += dx * pixelWidth(s, surface);
        y -= dy * pixelHeight(s, surface);
        return {x, y, text, surface.textBox(x, y, text)};
    }
};

// Positions and boxes of the labels of some values with their bare texts.
using LabelLayout = std::function<Labels(const std::vector<double>& values, const QStringList&)>;

struct AxisRun {
    std::vector<double> positions;  // every grid position in view, increasing
    double spacing = 1;             // world distance between neighbouring positions
    double spacingPixels = 1;
    double minimumPitch = 0;  // pixels a label needs along the axis, its gap included
    bool pi = false;
};

Labels withoutCut(Labels labels, const LabelBoard& board) {
    std::erase_if(labels, [&](const PlacedText& l) { return !board.inside(l.box); });
    return labels;
}

bool neighboursApart(const Labels& labels) {
    for (std::size_t i = 1; i < labels.size(); ++i)
        if (!BoxesApart(labels[i - 1].box, labels[i].box)) return false;
    return true;
}

// The labels of every stride-th position for the smallest stride of 1, 2, 5, 10, 20, 50,
// ... at which neighbours keep their gap. Strides run over the multiples of the spacing,
// so that the labelled lines stay round values (0, 5, 10, not 1, 6, 11).
Labels thinnedLabels(const AxisRun& run, const LabelBoard& board, const LabelLayout& layout) {
    if (run.positions.empty() || !(run.spacingPixels > 0)) return {};
    for (double decade = 1;; decade *= 10) {
        for (const double stride : {decade, 2 * decade, 5 * decade}) {
            const double pitch = stride * run.spacingPixels;
            if (pitch < run.minimumPitch) continue;
            std::vector<double> values;
            for (const double v : run.positions)
                if (std::fmod(std::round(v / run.spacing), stride) == 0) values.push_back(v);
            Labels labels = withoutCut(layout(values, ScaleLabelTexts(values, run.pi)), board);
            // Beyond a few picture sizes at most one label is left: nothing can crowd.
            if (labels.size() < 2 || neighboursApart(labels)) return labels;
        }
    }
}

void drawLabels(const Labels& labels, Surface& surface, LabelBoard& board) {
    for (const PlacedText& label : labels) {
        if (!board.fits(label.box)) continue;
        if (surface.drawText(label.x, label.y, label.text)) board.place(label.box);
    }
}

QString signSpaced(double v, const QString& text) {
    return v >= 0 ? u' ' + text : text;
}

// The world y of the top of a row of labels along the x axis: hanging under the axis;
// above it, a gap clear of the row under it, when there is no room under it or the room
// is taken; along the edge the axis left by.
double axisRowTop(const SettingsRecord& s, const Surface& surface, bool underTaken) {
    const QString sample = QStringLiteral("0");
    const double height = surface.textHeight(sample);
    const double bottomRow = s.YMin + height + EdgeMargin * pixelHeight(s, surface);
    if (s.YMin > 0) return bottomRow;
    if (s.YMax < 0) return s.YMax - EdgeMargin * pixelHeight(s, surface);
    const QRectF under = surface.textBox(s.XMin, 0, sample);
    const bool roomUnder = under.bottom() <= surface.pixelSize().height() - EdgeMargin;
    const bool roomAbove = under.top() - under.height() - LabelGap >= EdgeMargin;
    if (roomUnder && !(underTaken && roomAbove)) return 0;
    if (roomAbove) return height + LabelGap * pixelHeight(s, surface);
    return bottomRow;
}

LabelLayout rowAt(const Placer& place, double top,
                  const std::function<QString(double, const QString&)>& decorate) {
    return [place, top, decorate](const std::vector<double>& values, const QStringList& texts) {
        Labels labels;
        for (std::size_t i = 0; i < values.size(); ++i)
            labels.push_back(place(values[i], top, decorate(values[i], texts[qsizetype(i)])));
        return labels;
    };
}

AxisRun runAlong(const std::vector<double>& positions, double spacing, double pixelsPerUnit,
                 double minimumPitch, bool pi) {
    return {positions, spacing, spacing * pixelsPerUnit, minimumPitch + LabelGap, pi};
}

}  // namespace

void DrawScaleX(const SettingsRecord& s, Surface& surface, LabelBoard& board, double spacing) {
    surface.setTextColour(s.ScaleClrX);
    const AxisRun run =
        runAlong(GridPositions(s.XMin, s.XMax, spacing), spacing, 1 / pixelWidth(s, surface),
                 surface.textBox(0, 0, QStringLiteral("0")).width(), s.ScalePiX);
    const LabelLayout row = rowAt({s, surface}, axisRowTop(s, surface, false), signSpaced);
    drawLabels(thinnedLabels(run, board, row), surface, board);
}

void DrawScaleY(const SettingsRecord& s, Surface& surface, LabelBoard& board, double spacing) {
    surface.setTextColour(s.ScaleClrY);
    const AxisRun run =
        runAlong(GridPositions(s.YMin, s.YMax, spacing), spacing, 1 / pixelHeight(s, surface),
                 surface.textBox(0, 0, QStringLiteral("0")).height(), s.ScalePiY);
    const double margin = EdgeMargin * pixelWidth(s, surface);
    const double space = surface.textWidth(QStringLiteral(" "));
    const double right = surface.pixelSize().width() - EdgeMargin;
    const auto columnAt = [&](const std::function<double(double, const QString&)>& left) {
        const Placer place{s, surface};
        return [place, left](const std::vector<double>& values, const QStringList& texts) {
            Labels labels;
            for (std::size_t i = 0; i < values.size(); ++i) {
                const QString text = signSpaced(values[i], texts[qsizetype(i)]);
                labels.push_back(place(left(values[i], text), values[i], text));
            }
            return labels;
        };
    };
    const auto across = [&](const Labels& labels) {
        return std::all_of(labels.begin(), labels.end(), [&](const PlacedText& l) {
            return l.box.left() >= EdgeMargin && l.box.right() <= right;
        });
    };
    LabelLayout column;
    if (s.XMin > 0) {
        column = columnAt([&](double, const QString&) { return s.XMin + margin; });
    } else if (s.XMax < 0) {
        column = columnAt(
            [&](double, const QString& text) { return s.XMax - surface.textWidth(text) - margin; });
    } else {
        // Right of the axis, a minus sign kept one space clear of it; left of it for the
        // labels of an axis near the right edge.
        const LabelLayout rightOfAxis =
            columnAt([space](double v, const QString&) { return v < 0 ? space : 0.0; });
        const LabelLayout leftOfAxis =
            columnAt([&](double, const QString& text) { return -surface.textWidth(text) - space; });
        column = [=](const std::vector<double>& values, const QStringList& texts) {
            Labels labels = rightOfAxis(values, texts);
            if (across(labels)) return labels;
            Labels left = leftOfAxis(values, texts);
            return across(left) ? left : labels;
        };
    }
    drawLabels(thinnedLabels(run, board, column), surface, board);
}

void DrawPolarScale(const SettingsRecord& s, Surface& surface, LabelBoard& board, double tickX) {
    if (!(s.YMin <= 0 && 0 <= s.YMax)) return;
    surface.setTextColour(s.PolarScaleClr);
    const double start = s.XMin >= 0 ? std::floor(s.XMin / tickX) * tickX : 0;
    const double count = std::floor((s.XMax - start) / tickX) + 1;
    if (!(count >= 0) || count > MaxGridLines) return;
    std::vector<double> radii;
    for (int i = 0; i < int(count); ++i) {
        const double r = start + i * tickX;
        if (r > s.XMax) break;
        if (r >= s.XMin) radii.push_back(r);
    }
    const AxisRun run = runAlong(radii, tickX, 1 / pixelWidth(s, surface),
                                 surface.textBox(0, 0, QStringLiteral(" 0 ")).width(), false);
    const bool xLabelsUnder = s.ShowAxesX && s.ShowScaleX;
    const LabelLayout row =
        rowAt({s, surface}, axisRowTop(s, surface, xLabelsUnder),
              [](double, const QString& text) { return QString(u' ' + text + u' '); });
    drawLabels(thinnedLabels(run, board, row), surface, board);
}
