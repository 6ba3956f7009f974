#include "render/curve_palette.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int rgb(int red, int green, int blue) {
    return red | green << 8 | blue << 16;
}

double channel(int value) {
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

}  // namespace

double RelativeLuminance(int colour) {
    return 0.2126 * channel(colour & 0xFF) + 0.7152 * channel((colour >> 8) & 0xFF) +
           0.0722 * channel((colour >> 16) & 0xFF);
}

double ContrastRatio(int first, int second) {
    const double a = RelativeLuminance(first), b = RelativeLuminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// The "redmean" approximation: cheap, and much closer to what the eye sees than plain RGB
// distance, which overrates differences in blue.
double ColourDistance(int first, int second) {
    const int r1 = first & 0xFF, g1 = (first >> 8) & 0xFF, b1 = (first >> 16) & 0xFF;
    const int r2 = second & 0xFF, g2 = (second >> 8) & 0xFF, b2 = (second >> 16) & 0xFF;
    const double redMean = (r1 + r2) / 2.0;
    const double dr = r1 - r2, dg = g1 - g2, db = b1 - b2;
    return std::sqrt((2 + redMean / 256) * dr * dr + 4 * dg * dg +
                     (2 + (255 - redMean) / 256) * db * db);
}

// Middle tones first (they stand out on white and on black alike), then the dark ones for
// light backgrounds and the bright ones for dark backgrounds; black and white last, so
// that every background has some colour.
const std::vector<int>& CurvePalette() {
    static const std::vector<int> palette = {
        rgb(31, 119, 180),  rgb(214, 39, 40),   rgb(44, 160, 44),   rgb(217, 95, 2),
        rgb(148, 103, 189), rgb(0, 131, 143),   rgb(194, 24, 91),   rgb(128, 128, 0),
        rgb(140, 86, 75),   rgb(0, 0, 128),     rgb(128, 0, 0),     rgb(75, 0, 130),
        rgb(255, 215, 0),   rgb(0, 229, 255),   rgb(118, 255, 3),   rgb(255, 128, 171),
        rgb(255, 145, 0),   rgb(179, 136, 255), rgb(100, 181, 246), rgb(255, 82, 82),
        rgb(0, 0, 0),       rgb(255, 255, 255),
    };
    return palette;
}

std::vector<int> NewCurveColours(const std::vector<int>& taken, int background, int count) {
    struct Usable {
        int colour;
        int uses;
    };
    std::vector<Usable> usable;
    for (const int colour : CurvePalette()) {
        if (ContrastRatio(colour, background) < MinCurveContrast) continue;
        const auto uses = std::count_if(taken.begin(), taken.end(), [colour](int other) {
            return ColourDistance(colour, other) < SameColourDistance;
        });
        usable.push_back({colour, int(uses)});
    }
    std::vector<int> colours;
    for (int i = 0; i < count; ++i) {
        // The first of the least used, so that the palette order holds within each round.
        const auto next =
            std::min_element(usable.begin(), usable.end(),
                             [](const Usable& a, const Usable& b) { return a.uses < b.uses; });
        colours.push_back(next->colour);
        ++next->uses;
    }
    return colours;
}
