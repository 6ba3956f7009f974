/*
 * Sets the record's view to be centred on the origin. The size comes either from the surface in
 * twips and GridSize, or from a new record's view.
 */
#include "settings/startup_view.h"

void SetStartupView(SettingsRecord& settings, QSizeF surfaceTwips) {
    // For example, a surface 12000 twips wide with GridSize 600 gives a half-width of 10, so x
    // runs from -10 to 10.
    const double halfWidth = surfaceTwips.width() / 2 / settings.GridSize;
    const double halfHeight = surfaceTwips.height() / 2 / settings.GridSize;
    settings.CentreX = 0;
    settings.CentreY = 0;
    settings.XMin = -halfWidth;
    settings.XMax = halfWidth;
    settings.YMin = -halfHeight;
    settings.YMax = halfHeight;
}

void SetResetView(SettingsRecord& settings) {
    // A new record applies every default; only its view fields are copied.
    const SettingsRecord fresh;
    settings.CentreX = fresh.CentreX;
    settings.CentreY = fresh.CentreY;
    settings.XMin = fresh.XMin;
    settings.XMax = fresh.XMax;
    settings.YMin = fresh.YMin;
    settings.YMax = fresh.YMax;
}
