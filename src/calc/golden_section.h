#pragma once

#include <functional>

namespace calc {

// Golden-section search for the smallest value of objective in [low, high], at most steps
// narrowings, stopping early once the bracket holds no more distinct doubles. Returns the
// best point seen, start (whose value is startValue) included.
double GoldenSectionMinimum(const std::function<double(double)>& objective, double low, double high,
                            double start, double startValue, int steps);

}  // namespace calc
