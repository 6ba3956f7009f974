/*
 * Converts between the view rectangle in the settings and its centre-and-scale form, locks the
 * aspect, and derives the scale step, grid positions and polar range. SetViewRectangle and
 * SetViewScales work in opposite directions over the same fields. FitOtherAxis reaches both axes
 * through member pointers, so one path serves either.
 */
#include "render/view.h"

#include <algorithm>
#include <cmath>

void SetViewRectangle(SettingsRecord& s, double widthTwips, double heightTwips) {
    // Half the width in twips, divided by twips per world unit, gives world units: 6000 twips at
    // GridSize 300 puts XMin and XMax 10 units either side of CentreX.
    s.XMin = s.CentreX - (widthTwips / 2) / s.GridSize;
    s.XMax = s.CentreX + (widthTwips / 2) / s.GridSize;
    s.YMin = s.CentreY - (heightTwips / 2) / s.GridSizeY;
    s.YMax = s.CentreY + (heightTwips / 2) / s.GridSizeY;
}

namespace {

bool hasArea(double widthTwips, double heightTwips) {
    return widthTwips > 0 && heightTwips > 0 && std::isfinite(widthTwips) &&
           std::isfinite(heightTwips);
}

// Halving each end first keeps the middle finite for ranges near the largest double.
double middle(double low, double high) {
    return low / 2 + high / 2;
}

}  // namespace

void SetViewScales(SettingsRecord& s, double widthTwips, double heightTwips) {
    s.CentreX = middle(s.XMin, s.XMax);
    s.CentreY = middle(s.YMin, s.YMax);
    if (!hasArea(widthTwips, heightTwips)) return;
    s.GridSize = widthTwips / (s.XMax - s.XMin);
    s.GridSizeY = heightTwips / (s.YMax - s.YMin);
}

bool FitOtherAxis(SettingsRecord& s, ViewAxis given, double widthTwips, double heightTwips) {
    struct Axis {
        double SettingsRecord::*low;
        double SettingsRecord::*high;
        double SettingsRecord::*centre;
        double twips;
    };
    const Axis x{&SettingsRecord::XMin, &SettingsRecord::XMax, &SettingsRecord::CentreX,
                 widthTwips};
    const Axis y{&SettingsRecord::YMin, &SettingsRecord::YMax, &SettingsRecord::CentreY,
                 heightTwips};
    const Axis& from = given == ViewAxis::X ? x : y;
    const Axis& to = given == ViewAxis::X ? y : x;
    // Every check comes before the first write, so a false return leaves the view as it was.
    if (!(s.XMin < s.XMax && s.YMin < s.YMax) || !hasArea(widthTwips, heightTwips)) return false;
    const double centre = middle(s.*from.low, s.*from.high);
    // The given half-range is scaled by the ratio of the surface lengths: an x range of 20 on 6000
    // twips with a height of 3000 gives a y half-range of 10 * 3000 / 6000 = 5.
    const double half = (s.*from.high - s.*from.low) / 2 * to.twips / from.twips;
    const double high = s.*to.centre + half, low = s.*to.centre - half;
    if (!std::isfinite(centre) || !std::isfinite(high) || !std::isfinite(low)) return false;
    s.*from.centre = centre;
    s.*to.low = low;
    s.*to.high = high;
    return true;
}

std::optional<double> TickStep(double gridSize, double init, double step) {
    const double scaled = 0.4 * gridSize * init;
    if (!(scaled > 0) || !(step > 0) || step == 1) return std::nullopt;
    // Example: gridSize 300, init 1 and step 10 give scaled 120 and k = floor((7 - 4.79) / 2.30) =
    // 0, so tick 1 spans 300 twips.
    const double k = std::floor((7 - std::log(scaled)) / std::log(step));
    const double tick = init * std::pow(step, k);
    // A spacing that underflowed or overflowed cannot divide the view.
    if (!std::isfinite(tick) || !std::isnormal(tick)) return std::nullopt;
    return tick;
}

namespace {

// How many doubles lie between low and high, counted in the coarsest spacing of the two
// ends; NaN or 0 for a range that is not finite.
double distinctSteps(double low, double high) {
    const double largest = std::max(std::abs(low), std::abs(high));
    // The gap above the larger magnitude is the coarsest spacing anywhere in the range, so the
    // quotient is a lower bound on the number of distinct values.
    const double spacing = std::nextafter(largest, HUGE_VAL) - largest;
    return (high - low) / spacing;
}

}  // namespace

bool ViewResolvesEveryPixel(const SettingsRecord& v, QSize pixels) {
    return distinctSteps(v.XMin, v.XMax) >= pixels.width() &&
           distinctSteps(v.YMin, v.YMax) >= pixels.height();
}

std::vector<double> GridPositions(double low, double high, double spacing) {
    std::vector<double> positions;
    if (!(spacing > 0) || !(low <= high)) return positions;
    // These are the indices of the outermost multiples inside the range: low -2.5, high 7 and
    // spacing 2 give -1..3, so the positions are -2, 0, 2, 4 and 6.
    const double first = std::ceil(low / spacing);
    const double last = std::floor(high / spacing);
    if (!std::isfinite(first) || !std::isfinite(last) || last < first) return positions;
    const double count = last - first + 1;
    if (count > MaxGridLines) return positions;
    positions.reserve(std::size_t(count));
    // Indexing from first (not adding spacing up) keeps the values clean multiples, and
    // the loop bounded where first + 1 == first.
    for (int i = 0; i < int(count); ++i) {
        const double v = (first + i) * spacing + 0.0;  // + 0.0 turns -0 into 0
        // Rounding in the product can put an end value just outside the range, so each value is
        // checked again.
        if (v >= low && v <= high) positions.push_back(v);
    }
    return positions;
}

PolarExtent PolarExtentOf(const SettingsRecord& v) {
    const double xMin = v.XMin, xMax = v.XMax, yMin = v.YMin, yMax = v.YMax;
    // A rectangle wholly in one quadrant has its nearest and farthest points at its inner and
    // outer corners: x 3..6 and y 4..8 give 5 and 10.
    if (xMin > 0 && yMin > 0) return {std::hypot(xMin, yMin), std::hypot(xMax, yMax)};
    if (xMax < 0 && yMin > 0) return {std::hypot(xMax, yMin), std::hypot(xMin, yMax)};
    if (xMax < 0 && yMax < 0) return {std::hypot(xMax, yMax), std::hypot(xMin, yMin)};
    if (xMin > 0 && yMax < 0) return {std::hypot(xMin, yMax), std::hypot(xMax, yMin)};
    const double rMax = std::max({std::hypot(xMin, yMin), std::hypot(xMin, yMax),
                                  std::hypot(xMax, yMin), std::hypot(xMax, yMax)});
    // The farthest point is still a corner. The nearest point is the origin unless the rectangle
    // straddles only one axis, and then it lies on that axis at the nearer edge.
    double rMin = 0;
    if (xMin < 0 && 0 < xMax && yMin * yMax > 0)
        rMin = std::min(std::abs(yMin), std::abs(yMax));
    else if (yMin < 0 && 0 < yMax && xMin * xMax > 0)
        rMin = std::min(std::abs(xMin), std::abs(xMax));
    return {rMin, rMax};
}
