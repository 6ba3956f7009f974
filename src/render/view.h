#pragma once

#include "settings/settings_record.h"

#include <QSize>

#include <optional>
#include <vector>

// The view: which rectangle of the plane the surface shows and how the frame divides it.
// Lengths on the surface are twips; GridSize and GridSizeY are twips per world unit.

inline constexpr double Pi = 3.14159265358979;
inline constexpr double HalfPi = 1.570796326794895;

// XMin..XMax and YMin..YMax from the centre, both scales and the surface size in twips.
void SetViewRectangle(SettingsRecord& settings, double widthTwips, double heightTwips);

// The inverse of SetViewRectangle: the centre from the middle of each range, and each scale
// from the surface's length over its range. A surface without area leaves the scales as
// they are, since there is nothing to measure them by. The scales may come out infinite
// or 0 for extreme ranges: the caller checks them against the settings' rules.
void SetViewScales(SettingsRecord& view, double widthTwips, double heightTwips);

enum class ViewAxis { X, Y };
// The aspect lock: keeps the range of the given axis, moves that axis's centre to its
// middle, and re-derives the other axis's range about the other axis's centre so that both
// axes have the same scale on the surface. False, with the view unchanged, when either
// range is not increasing, the surface has no area or a result would not be finite.
bool FitOtherAxis(SettingsRecord& view, ViewAxis given, double widthTwips, double heightTwips);

// The scale step: the largest init * step^k whose length gridSize * tick is at most
// e^7 / 0.4 twips. Nothing when the computation fails (a logarithm of a value not above
// 0, a step of 1, an overflow) or gives no usable spacing.
std::optional<double> TickStep(double gridSize, double init, double step);

// True when the rectangle still holds a distinct world coordinate for every pixel across
// and every pixel down. Far from the origin the doubles thin out: around 1e18 a view some
// units wide holds a handful of them (or XMax == XMin), and its picture would be one
// colour. Such a view cannot be drawn, like a scale whose step cannot be computed.
bool ViewResolvesEveryPixel(const SettingsRecord& view, QSize pixels);

// The multiples of spacing that lie in [low, high], in increasing order, each computed as
// k * spacing (never -0). Empty when there would be more than MaxGridLines of them: lines
// that dense would fill the surface.
inline constexpr int MaxGridLines = 20000;
std::vector<double> GridPositions(double low, double high, double spacing);

// The least and the greatest distance of a visible point from the origin.
struct PolarExtent {
    double rMin = 0;
    double rMax = 0;
};
PolarExtent PolarExtentOf(const SettingsRecord& view);
