#pragma once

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

// The pieces of an entry's legend, by the evalMode its routine left: the equation with
// the display letters, then the markers of the extra curves and lines. Nothing for a mode
// that has no legend.
QList<LegendPiece> LegendPieces(const FunctionRecord& record, const QString& evalMode,
                                const SettingsRecord& settings);

// PrintFml: writes the legend of list position i (1..128) at font size 12, 30 pixels
// right of the left edge, its top 15 * i - 10 pixels below the top edge. Nothing when
// ShowFormulae is off. Text transparency is left as the driver set it.
void PrintFml(int i, const FunctionRecord& record, const QString& evalMode,
              const SettingsRecord& settings, Surface& surface);
