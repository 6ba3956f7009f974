/*
 * Converts between the red-low 24-bit integer form and QColor. Bits above 24 are ignored.
 */
#include "render/colour.h"

QColor ColourToQColor(int rgb) {
    return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

int QColorToColour(const QColor& colour) {
    return colour.red() | colour.green() << 8 | colour.blue() << 16;
}
