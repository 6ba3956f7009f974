#pragma once

#include "core/constants.h"

#include <cstddef>
#include <vector>

namespace expr {
class Program;
}

// Parameter values for the curve routines, bounded whatever the view or the range: no
// curve pass takes more than MaxSamples samples, and a step too small to move the
// parameter (x + h == x far from the origin) is raised until it does.
inline constexpr std::size_t MaxSamples = std::size_t(1) << 18;

struct Samples {
    // The samples in order, then one more value: where the segment from the last sample
    // ends. Empty when there is no sample.
    std::vector<double> points;
    double step = 0;
    std::size_t count() const { return points.empty() ? 0 : points.size() - 1; }
};

// start, start + step, ... (accumulated, as a counting loop does) while <= end. A step of
// 0 becomes 1; a negative or NaN step, a NaN or infinite bound, or start > end give
// nothing. A step finer than MaxSamples over the range, or finer than the spacing of
// doubles at the range's ends, is coarsened to that.
Samples SampleRange(double start, double end, double step);
// The same downwards: start, start - step, ... while >= end (start >= end).
Samples SampleRangeDown(double start, double end, double step);

// first, first * q, first * q^2, ... while the magnitude stays below limit (> 0). A
// factor that would need more than MaxSamples values (q at or near 1) is coarsened so
// that MaxSamples cover the range; a factor below 1 or NaN gives nothing.
Samples GeometricSamples(double first, double limit, double q);

// The expression's values at the points (the undefined value where it has none, and at
// every point when the program faults).
std::vector<double> EvaluateAll(const expr::Program& program, const std::vector<double>& points,
                                double constA);

inline bool IsDefined(double value) {
    return value != UndefinedValue;
}
