#pragma once

#include "settings/settings_record.h"

class Surface;

// The coordinate frame of a view whose rectangle (XMin..YMax) is set and whose surface is
// cleared and mapped: grid, polar grid, axes with arrowheads and letters, polar axis and
// rays, scale labels and polar scale labels, in that order, as the settings ask.
// tickX and tickY are the scale steps (TickStep). A step that cannot be drawn (a
// coordinate too large for the surface) is skipped; the others are still drawn.
void DrawFrame(const SettingsRecord& settings, Surface& surface, double tickX, double tickY);
