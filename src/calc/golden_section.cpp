/*
 * Narrows the bracket by golden-section search and keeps the lowest objective value met at any
 * probe as the answer, rather than taking the bracket's final midpoint.
 */
#include "calc/golden_section.h"

namespace calc {

double GoldenSectionMinimum(const std::function<double(double)>& objective, double low, double high,
                            double start, double startValue, int steps) {
    constexpr double kGolden = 0.6180339887498949;
    double best = start, bestValue = startValue;
    for (int step = 0; step < steps; ++step) {
        const double c = high - kGolden * (high - low);
        const double d = low + kGolden * (high - low);
        // Stops once rounding pushes a probe onto an end of the bracket or onto the other probe,
        // since further steps could not narrow it.
        if (!(low < c && c < d && d < high)) break;
        const double fc = objective(c), fd = objective(d);
        if (fc < bestValue) {
            best = c;
            bestValue = fc;
        }
        if (fd < bestValue) {
            best = d;
            bestValue = fd;
        }
        if (fc < fd)
            high = d;
        else
            low = c;
    }
    return best;
}

}  // namespace calc
