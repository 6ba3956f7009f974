#pragma once

#include <QColor>

// Colours are stored as 24-bit RGB with red in the low byte (settings, records, documents);
// these are the only conversions to and from QColor.
QColor ColourToQColor(int rgb);
int QColorToColour(const QColor& colour);
