#pragma once

#include "settings/settings_record.h"

#include <QPointF>
#include <QSize>
#include <QString>

#include <Qt>

// The arithmetic of moving and scaling the view: zoom, reset, frame switch, wheel and key
// navigation, pixel-to-world mapping and the pointer read-out. Everything works on the
// settings record, which holds the view; the caller redraws (Init) afterwards.

struct ZoomFactors {
    double x = 1;
    double y = 1;
};

// GridSize *= factorX, GridSizeY *= factorY; the centre stays.
void DoZoom(SettingsRecord& view, double factorX, double factorY);

// Zooms keeping the world point (wx, wy) where it is on the surface.
void ZoomAbout(SettingsRecord& view, double wx, double wy, ZoomFactors factors);

// Centre (0, 0), both scales 600 twips per unit.
void ResetView(SettingsRecord& view);

// Polar frame from every state but the pure polar one, which switches back to Cartesian.
void SwitchFrames(SettingsRecord& settings);

// A zoom by `factor` on both axes, or on one with a modifier unless LockSize is on: Shift
// (or Alt, for keys) zooms y only, otherwise Ctrl zooms x only.
ZoomFactors ModifiedZoom(double factor, Qt::KeyboardModifiers modifiers, bool lockSize,
                         bool altZoomsY);

// One wheel step: 2^(delta/120), 120 being one notch forward.
ZoomFactors WheelZoom(int delta, Qt::KeyboardModifiers modifiers, bool lockSize);

// The world position of a pixel (from the top-left corner) under the view of the last Init
// on a surface of the given size in pixels.
QPointF PixelToWorld(const SettingsRecord& view, QPointF pixel, QSize surfacePixels);

enum class KeyResult { Ignored, ViewChanged, TogglePanel };

// The keys of the drawing surface: Space toggles the panel; + = and keypad + zoom in, - and
// keypad - zoom out (with Shift, the keys arrive as + and _), 0 resets, arrows move by 15 % of the
// visible size, Home / End by its width, Page Up / Page Down by its height.
KeyResult ApplySurfaceKey(SettingsRecord& view, int key, Qt::KeyboardModifiers modifiers);

// The general number text of value rounded half to even to `places` decimals.
QString RoundedNumber(double value, int places);

// The status bar read-out of a world position: Cartesian, or polar with the angle in
// [0, 2π) as a multiple of π or a plain number; values rounded half to even to Wei places.
QString PositionText(const SettingsRecord& settings, double x, double y);
