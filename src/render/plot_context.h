#pragma once

#include "render/surface.h"
#include "settings/settings_record.h"

#include <QString>

#include <functional>

// What a curve routine draws with: the settings and the view (XMin..YMax set by Init),
// the surface, and two callbacks of the driver.
struct PlotContext {
    const SettingsRecord& settings;
    Surface& surface;
    // Rewrites the progress text for a secondary curve of the current entry: label is
    // "条一导(", "条二导(" or "条积分(", offset 0.2, 0.4 or 0.6.
    std::function<void(const QString& label, double offset)> progress;
    // Writes a text into status panel 1.
    std::function<void(const QString& text)> showStatus;
    // Called after each drawn piece when DemoDraw is on (the driver processes pending
    // events there). False when a newer drawing has run meanwhile: the routine stops.
    std::function<bool()> demoStep;

    // One pixel in world units, along x and along y.
    double pixelX() const { return Surface::TwipsPerPixel / settings.GridSize; }
    double pixelY() const { return Surface::TwipsPerPixel / settings.GridSizeY; }

    bool inRangeX(double x) const { return x >= settings.XMin && x <= settings.XMax; }
    bool inRangeY(double y) const { return y >= settings.YMin && y <= settings.YMax; }
    // A segment is in view when an end's x and an end's y lie in the view's ranges.
    bool segmentInView(double x1, double y1, double x2, double y2) const {
        return (inRangeX(x1) || inRangeX(x2)) && (inRangeY(y1) || inRangeY(y2));
    }

    // After a drawn piece: true to go on.
    bool pieceDrawn() const { return !settings.DemoDraw || !demoStep || demoStep(); }
};
