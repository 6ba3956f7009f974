#pragma once

#include "settings/settings_record.h"

#include <QSizeF>

// The view that a start (and every settings load) begins with: the origin at the centre of
// the drawing surface, the visible rectangle from the surface size in twips and GridSize
// alone. The first redraw recomputes the rectangle from the centre and both scales.
// The window and curvista-cli render both start from here.
void SetStartupView(SettingsRecord& settings, QSizeF surfaceTwips);

// The view of a reset program state: centre (0, 0), x and y from -10 to 10.
void SetResetView(SettingsRecord& settings);
