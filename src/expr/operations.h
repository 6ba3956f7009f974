#pragma once

// The meaning of each operator token, shared by the reference evaluator and the block
// evaluator so that both compute bit-identical values. A non-finite result means failure.

#include "core/number_text.h"

#include <cmath>
#include <limits>

namespace expr::ops {

inline constexpr double kFail = std::numeric_limits<double>::quiet_NaN();
inline constexpr double kListStart = -1.79769313486231e308 + 1e300;
inline constexpr double kListEnd = -1.79769313486231e308 + 2e300;

inline double divide(double a, double b) {
    return std::isfinite(b) ? a / b : kFail;
}

// Both operands go to the nearest 32-bit integers (halves to even) first; out of range,
// a zero divisor and the one quotient that overflows (-2^31 / -1) fail.
inline double integerDivide(double a, double b) {
    const auto ia = ToInt32HalfEven(a), ib = ToInt32HalfEven(b);
    if (!ia || !ib || *ib == 0 || (*ia == std::numeric_limits<std::int32_t>::min() && *ib == -1))
        return kFail;
    return double(*ia / *ib);
}

inline double remainder(double a, double b) {
    const auto ia = ToInt32HalfEven(a), ib = ToInt32HalfEven(b);
    if (!ia || !ib || *ib == 0 || (*ia == std::numeric_limits<std::int32_t>::min() && *ib == -1))
        return kFail;
    return double(*ia % *ib);
}

inline double power(double a, double b) {
    if (!std::isfinite(a) || !std::isfinite(b)) return kFail;
    // Squares are the common case: the product is the correctly rounded square.
    if (b == 2.0) return a * a;
    return std::pow(a, b);
}

// The list's extreme as the list rule takes it: each value rounded to 15 significant
// digits (the list passes through its decimal text), compared in popping order.
struct ListExtreme {
    bool isMax;
    double best;
    explicit ListExtreme(bool max)
        : isMax(max), best(max ? -1.79769313486231e308 : 1.79769313486231e308) {}
    void take(double value) {
        const double v = RoundTo15Digits(value);
        if (isMax ? v > best : v < best) best = v;
    }
};

}  // namespace expr::ops
