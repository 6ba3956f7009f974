#pragma once

#include "settings/settings_record.h"

class LabelBoard;
class Surface;

// The scale labels of the frame, on a surface mapped to the view (XMin..YMax) with the
// label font set. Each draws only labels that lie wholly inside the picture and clear of
// the texts already on the board, and places the ones it draws there.
//
// Along an axis every grid line gets a label while they have room; where they would
// crowd, every 2nd, 5th, 10th (20th, ...) line does, counted from 0, and the grid stays as
// it is. A label that the edge would cut is left out.

// Labels at the multiples of spacing along x, hanging under the x axis (resting on it
// where there is no room under it), else along the edge the axis left by. Texts have a
// leading space when not negative; pi scaling as the settings say.
void DrawScaleX(const SettingsRecord& settings, Surface& surface, LabelBoard& board,
                double spacing);

// Labels at the multiples of spacing along y, tops at their values: right of the y axis
// (negative ones one space clear of it), left of it when they do not fit on the right,
// else along the edge the axis left by.
void DrawScaleY(const SettingsRecord& settings, Surface& surface, LabelBoard& board,
                double spacing);

// Polar radii " r " at multiples of tickX along the polar axis, under it, or on it when the
// x labels take the room under it. Nothing when the axis is out of view.
void DrawPolarScale(const SettingsRecord& settings, Surface& surface, LabelBoard& board,
                    double tickX);
