#include "expr/higher_functions.h"

#include "core/constants.h"
#include "core/number_text.h"

#include <boost/math/special_functions/bessel.hpp>
#include <boost/math/special_functions/beta.hpp>
#include <boost/math/special_functions/erf.hpp>
#include <boost/math/special_functions/gamma.hpp>
#include <boost/math/special_functions/lambert_w.hpp>
#include <boost/math/special_functions/zeta.hpp>

#include <cmath>
#include <initializer_list>
#include <limits>

// Boost.Math is built with every error policy set to ignore_error, so a pole, an overflow or a
// domain error comes back as inf or NaN, which is this library's failure. For double
// arguments Boost computes in long double and rounds once at the end.

namespace expr {

namespace {

constexpr double kFail = std::numeric_limits<double>::quiet_NaN();

// The language's e, to 15 digits: the constant "e" of an expression, which is why the
// special cases of productlog are tied to it rather than to the nearest double to e.
constexpr double kE = 2.71828182845905;

bool isFinite(double a, double b = 0.0, double c = 0.0) {
    return std::isfinite(a) && std::isfinite(b) && std::isfinite(c);
}

// True for 0 and the negative integers, where Γ has its poles.
bool isGammaPole(long double v) {
    return v <= 0 && v == std::floor(v);
}

// Rounds once; a value beyond the double range is an overflow of the result.
double toDouble(long double v) {
    if (std::fabs(v) > std::numeric_limits<double>::max()) return kFail;
    return static_cast<double>(v);
}

// Boost reflects a negative argument of Γ through a conversion to int, which is undefined
// beyond the int range. Below this bound the reflection is done here instead.
constexpr long double kReflectBelow = -1e9L;

// Γ(x) off the poles. Below the bound |Γ(x)| is far under the long double range.
long double gammaOf(long double x) {
    return x < kReflectBelow ? 0 : boost::math::tgamma(x);
}

// ln|Γ(x)| off the poles, with the sign of Γ(x) in sign.
long double logAbsGamma(long double x, int* sign) {
    if (x >= kReflectBelow) return boost::math::lgamma(x, sign);
    // Γ(x)·Γ(1 − x) = π/sin(πx), and Γ is negative on (−1, 0), (−3, −2), …; x − ⌊x⌋ is exact.
    *sign = std::fmod(std::floor(-x), 2.0L) == 0 ? -1 : 1;
    const long double sine = boost::math::sin_pi(x - std::floor(x));
    return std::log(boost::math::constants::pi<long double>() / sine) - boost::math::lgamma(1 - x);
}

// Γ(u1)·Γ(u2)… / (Γ(l1)·Γ(l2)…) for arguments off the poles, some of them negative. Where a
// gamma or the running quotient leaves the long double range (arguments beyond about 1750),
// the logarithms take over, at the cost of some tens of units in the last place.
long double gammaQuotient(std::initializer_list<long double> upper,
                          std::initializer_list<long double> lower) {
    long double direct = 1;
    for (long double u : upper)
        direct *= gammaOf(u);
    for (long double l : lower)
        direct /= gammaOf(l);
    if (std::isfinite(direct) && direct != 0) return direct;

    long double logarithm = 0;
    int sign = 1;
    for (long double u : upper) {
        int s = 1;
        logarithm += logAbsGamma(u, &s);
        sign *= s;
    }
    for (long double l : lower) {
        int s = 1;
        logarithm -= logAbsGamma(l, &s);
        sign *= s;
    }
    return sign * std::exp(logarithm);
}

// Γ(z)/Γ(z − d) for z > 0 and z − d > 0, without forming z − d: for a large z that argument
// is rounded even in long double, and the ratio moves by ln z times its rounding error
// (hundreds of ulp for z near 1e6). So d is split into its fraction f, which Boost's delta
// ratio takes exactly, and whole steps, multiplied out as factors z − f − 1, z − f − 2, …
// (divided, for a negative d), each rounded on its own.
long double gammaShiftRatio(long double z, long double d) {
    const long double whole = std::floor(d);
    const long double fraction = d - whole;
    const long double base = z - fraction;
    long double ratio = boost::math::tgamma_delta_ratio(z, -fraction);
    // A ratio that has left the long double range is beyond the double range for good (at
    // most the last factor is below 1, and no factor is below 2^-1074), so the loops stop
    // there; that bounds them for any d.
    for (long double j = 1; j <= whole && std::isfinite(ratio) && ratio != 0; ++j) {
        ratio *= base - j;
    }
    for (long double j = 0; j < -whole && std::isfinite(ratio) && ratio != 0; ++j) {
        ratio /= base + j;
    }
    return ratio;
}

}  // namespace

double FallingProduct(double a, double n) {
    if (!isFinite(a, n)) return kFail;
    const double count = RoundHalfEven(n);
    if (count < 0) return UndefinedValue;
    if (a == 0) return 0;
    const double last = a - count + 0.99;
    double product = 1;
    // A product that has reached 0 or overflowed stays so; stopping there keeps a huge n
    // from running for ever.
    for (double v = a; v >= last && product != 0 && std::isfinite(product); v -= 1) {
        product *= v;
    }
    return product;
}

double Gamma(double x) {
    if (!std::isfinite(x)) return kFail;
    if (x == 0) return UndefinedValue;
    if (isGammaPole(x)) return kFail;
    return toDouble(gammaOf(x));
}

double Loggamma(double x) {
    if (!std::isfinite(x) || isGammaPole(x)) return kFail;
    int sign = 1;
    const long double value = logAbsGamma(x, &sign);
    return sign > 0 ? toDouble(value) : kFail;
}

double Lgamma(double x) {
    if (!std::isfinite(x) || isGammaPole(x)) return kFail;
    int sign = 1;
    return toDouble(logAbsGamma(x, &sign));
}

double Gamma2(double a, double x) {
    if (!isFinite(a, x)) return kFail;
    if (a <= 0 || x < 0) return UndefinedValue;
    if (x + 1 == 1) return Gamma(a);
    if (x > 1e35) return 0;
    return boost::math::tgamma(a, x);
}

// Γ(a)·Γ(b)/Γ(a + b) for any arguments. A zero argument makes Γ undefined, and so is the
// result; a negative integer fails as Γ does. When a + b alone is 0, 1/Γ(a + b) is 0.
double Beta(double a, double b) {
    if (!isFinite(a, b)) return kFail;
    if (a == 0 || b == 0) return UndefinedValue;
    if (isGammaPole(a) || isGammaPole(b)) return kFail;
    const long double sum = static_cast<long double>(a) + b;
    if (sum == 0) return 0;
    if (isGammaPole(sum)) return kFail;
    if (a > 0 && b > 0) return boost::math::beta(a, b);
    return toDouble(gammaQuotient({a, b}, {sum}));
}

// The incomplete beta function without normalisation, defined for x in [0, 1].
double Beta2(double x, double a, double b) {
    if (!isFinite(x, a, b)) return kFail;
    if (a <= 0 || b <= 0) return UndefinedValue;
    if (x == 0) return 0;
    if (x == 1) return Beta(a, b);
    if (x < 0 || x > 1) return kFail;
    return boost::math::beta(a, b, x);
}

// Γ(n + 1)/(Γ(n − k + 1)·Γ(k + 1)), also where Γ(n + 1) alone would overflow: with positive
// arguments it is 1/((n + 1)·B(n − k + 1, k + 1)). The arguments are formed in long double
// so that a large n keeps n − k + 1 exact, and integer results come out exact.
double Bc(double n, double k) {
    if (!isFinite(n, k)) return kFail;
    const long double top = static_cast<long double>(n) + 1;
    const long double left = static_cast<long double>(n) - k + 1;
    const long double right = static_cast<long double>(k) + 1;
    if (isGammaPole(top) || isGammaPole(left) || isGammaPole(right)) return kFail;
    if (left > 0 && right > 0) return toDouble(1 / (top * boost::math::beta(left, right)));
    return toDouble(gammaQuotient({top}, {left, right}));
}

// Γ(n + 1)/Γ(n − k + 1), formed as Bc is.
double Bp(double n, double k) {
    if (!isFinite(n, k)) return kFail;
    const long double top = static_cast<long double>(n) + 1;
    const long double bottom = static_cast<long double>(n) - k + 1;
    if (isGammaPole(top) || isGammaPole(bottom)) return kFail;
    if (top > 0 && bottom > 0) return toDouble(gammaShiftRatio(top, k));
    return toDouble(gammaQuotient({top}, {bottom}));
}

double Erf(double x) {
    return std::isfinite(x) ? boost::math::erf(x) : kFail;
}

double Erfc(double x) {
    return std::isfinite(x) ? boost::math::erfc(x) : kFail;
}

double Zeta(double s) {
    if (!std::isfinite(s)) return kFail;
    if (s == 1) return UndefinedValue;
    if (s < 0 && s / 2 == std::floor(s / 2)) return 0;
    // Below −400 even the values next to the zeros overflow; Boost's reflection there would
    // also convert s to int.
    if (s < -400) return kFail;
    return boost::math::zeta(s);
}

// Boost's lambert_w0 rather than plain Newton steps, which converge slowly near −1/e and
// need a cap; the special cases keep the language's e.
double Productlog(double x) {
    if (!std::isfinite(x)) return kFail;
    constexpr double kBranchPoint = -1 / kE;
    if (x < kBranchPoint) return UndefinedValue;
    if (x == kBranchPoint) return -1;
    if (x == kE) return 1;
    return toDouble(boost::math::lambert_w0(static_cast<long double>(x)));
}

// The functions of the first kind are computed for |x| and take their parity from the
// order; those of the second kind are undefined for x ≤ 0.
double BesselJ0(double x) {
    return std::isfinite(x) ? boost::math::cyl_bessel_j(0, std::fabs(x)) : kFail;
}

double BesselJ1(double x) {
    if (!std::isfinite(x)) return kFail;
    return std::copysign(1.0, x) * boost::math::cyl_bessel_j(1, std::fabs(x));
}

double BesselY0(double x) {
    if (!std::isfinite(x)) return kFail;
    return x > 0 ? boost::math::cyl_neumann(0, x) : UndefinedValue;
}

double BesselY1(double x) {
    if (!std::isfinite(x)) return kFail;
    return x > 0 ? boost::math::cyl_neumann(1, x) : UndefinedValue;
}

double BesselI0(double x) {
    return std::isfinite(x) ? boost::math::cyl_bessel_i(0, std::fabs(x)) : kFail;
}

double BesselI1(double x) {
    if (!std::isfinite(x)) return kFail;
    return std::copysign(1.0, x) * boost::math::cyl_bessel_i(1, std::fabs(x));
}

double BesselK0(double x) {
    if (!std::isfinite(x)) return kFail;
    return x > 0 ? boost::math::cyl_bessel_k(0, x) : UndefinedValue;
}

double BesselK1(double x) {
    if (!std::isfinite(x)) return kFail;
    return x > 0 ? boost::math::cyl_bessel_k(1, x) : UndefinedValue;
}

}  // namespace expr
