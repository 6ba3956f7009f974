#pragma once

#include "document/curve_description.h"

#include <QList>
#include <QString>

struct FunctionRecord;
struct SettingsRecord;
class Surface;

// The formula legend: one line per shown entry in the top-left corner of the drawing.

// One piece of a legend line and its colour (the derivative and integral markers have
// their curves' colours).
struct LegendPiece {
    QString text;
    int colour = 0;
};

// The mode an entry's routine leaves for its legend: the kind ("y", "Line", "QE", ...),
// "Cy" for a parametric curve, the direction of a hyperbola or parabola ("QHX", "QPY"
// for its flag 1 along x, 2 along y); empty for an unknown kind.
QString LegendMode(const CurveDescription& curve);

// The pieces of an entry's legend, by the evalMode its routine left: the equation with
// the display letters, then the markers of the extra curves and lines. Nothing for a mode
// that has no legend. curve is the record's Code decoded.
QList<LegendPiece> LegendPieces(const FunctionRecord& record, const CurveDescription& curve,
                                const QString& evalMode, const SettingsRecord& settings);

// Where the legend lines go, in pixels from the picture's top-left corner: at font size 12,
// 30 pixels right of the left edge, list position i (1..128) on line i. The lines are one
// text height apart (and at least 15 pixels), the first 5 pixels below the top, so that
// neighbouring lines never overlap whatever face draws them.
inline constexpr double LegendFontSize = 12;
inline constexpr double LegendLeft = 30;
// The top of line i; lineHeight is the surface's text height at LegendFontSize.
double LegendLineTop(int i, double lineHeight);
// The surface's text height in pixels at LegendFontSize (it leaves that font size set).
double LegendLineHeight(Surface& surface);

// PrintFml: writes the legend of list position i at its place. Nothing when ShowFormulae
// is off. Text transparency is left as the driver set it.
void PrintFml(int i, const FunctionRecord& record, const CurveDescription& curve,
              const QString& evalMode, const SettingsRecord& settings, Surface& surface);
