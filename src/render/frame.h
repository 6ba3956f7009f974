#pragma once

#include "settings/settings_record.h"

#include <QRectF>

#include <vector>

class Surface;

// The coordinate frame of a view whose rectangle (XMin..YMax) is set and whose surface is
// cleared and mapped: grid, polar grid, axes with arrowheads and letters, polar axis and
// rays, scale labels and polar scale labels, in that order, as the settings ask.
// tickX and tickY are the scale steps (TickStep). A step that cannot be drawn (a
// coordinate too large for the surface) is skipped; the others are still drawn.
//
// Its texts (axis letters, scale labels) lie wholly inside the picture, at least 3 pixels
// from each other and from the keepClear boxes (pixels; the legends to come): a text that
// cannot is left out.
void DrawFrame(const SettingsRecord& settings, Surface& surface, double tickX, double tickY,
               const std::vector<QRectF>& keepClear = {});
