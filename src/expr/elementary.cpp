#include "expr/elementary.h"

#include "core/constants.h"
#include "core/number_text.h"

#include <cmath>
#include <initializer_list>
#include <limits>

namespace expr {

namespace {

constexpr double kFail = std::numeric_limits<double>::quiet_NaN();

// Half of the language's π (3.14159265358979), used wherever π/2 is needed, so that
// arcsin(1) is exactly this value and arccos(1) exactly 0.
constexpr double kH = 1.570796326794895;

// A routine fails as soon as one of its intermediate values overflows or is invalid. Most
// formulas carry an infinity or NaN through to the result by themselves; the checks are
// needed where later arithmetic would bring it back into range (1/inf is 0, atan(inf) is
// finite).
bool allFinite(std::initializer_list<double> values) {
    for (double v : values) {
        if (!std::isfinite(v)) return false;
    }
    return true;
}

// The reciprocal as a routine of its own: a zero divisor (or one that already failed)
// fails, and so does a quotient that overflows.
double reciprocal(double v) {
    return std::isfinite(v) && v != 0.0 ? 1.0 / v : kFail;
}

double sign(double x) {
    return x > 0.0 ? 1.0 : (x < 0.0 ? -1.0 : 0.0);
}

// Horner's rule, coefficients from the constant term up.
template <std::size_t N>
double polynomial(const double (&c)[N], double x) {
    double sum = c[N - 1];
    for (std::size_t i = N - 1; i-- > 0;)
        sum = sum * x + c[i];
    return sum;
}

}  // namespace

double Abs(double x) {
    return std::fabs(x);
}

double Int(double x) {
    return std::floor(x);
}

double Fix(double x) {
    return std::trunc(x);
}

double Sgn(double x) {
    return std::isfinite(x) ? sign(x) : kFail;
}

double Round(double x) {
    return RoundHalfEven(x);
}

double Sqrt(double x) {
    return std::sqrt(x);
}

double Exp(double x) {
    return std::isfinite(x) ? std::exp(x) : kFail;
}

double Ln(double x) {
    return std::log(x);
}

double Lg(double x) {
    return std::log(x) * 0.434294481903252;
}

double Sin(double x) {
    return std::sin(x);
}

double Cos(double x) {
    return std::cos(x);
}

double Tg(double x) {
    return std::tan(x);
}

double Arctg(double x) {
    return std::isfinite(x) ? std::atan(x) : kFail;
}

double Cbrt(double x) {
    return std::pow(std::fabs(x), 1.0 / 3.0) * sign(x);
}

// The minimax rational approximations of Boost.Math for 53-bit doubles, with the coefficients
// at their full 17 digits: near 0 expm1 is x·(Y + P(0) + …) with Y + P(0) = 1, and 15-digit
// roundings of the coefficients would cost up to about 40 units in the last place.
double Expm1(double x) {
    if (!std::isfinite(x)) return kFail;
    if (std::fabs(x) > 0.5) return std::exp(x) - 1.0;
    static constexpr double kY = 1.028127670288085937;
    static constexpr double kP[] = {-0.28127670288085937e-1, 0.51278186299064534e0,
                                    -0.6310029069350198e-1,  0.11638457975729296e-1,
                                    -0.52143390687521003e-3, 0.21491399776965688e-4};
    static constexpr double kQ[] = {1.0,
                                    -0.45442309511354755e0,
                                    0.90850389570911714e-1,
                                    -0.10088963629815502e-1,
                                    0.63003407478692265e-3,
                                    -0.17976570003654402e-4};
    return x * (kY + polynomial(kP, x) / polynomial(kQ, x));
}

double Log1p(double x) {
    if (!std::isfinite(x)) return kFail;
    if (x <= -1.0) return UndefinedValue;
    if (std::fabs(x) > 0.5) return std::log(1.0 + x);
    static constexpr double kP[] = {0.15141069795941984e-16, 0.35495104378055055e-15,
                                    0.33333333333332835,     0.99249063543365859,
                                    1.1143969784156509,      0.58052937949269651,
                                    0.13703234928513215,     0.011294864812099712};
    static constexpr double kQ[] = {1.0,
                                    3.7274719063011499,
                                    5.5387948649720334,
                                    4.159201143419005,
                                    1.6423855110312755,
                                    0.31706251443180914,
                                    0.022665554431410243,
                                    -0.29252538135177773e-5};
    return x * (1.0 - x / 2.0 + polynomial(kP, x) / polynomial(kQ, x));
}

double Ctg(double x) {
    return reciprocal(std::tan(x));
}

double Sec(double x) {
    return reciprocal(std::cos(x));
}

double Csc(double x) {
    return reciprocal(std::sin(x));
}

double Arcsin(double x) {
    if (x == 1.0) return kH;
    if (x == -1.0) return -kH;
    const double root = std::sqrt(1.0 - x * x);
    if (!allFinite({root, x / root})) return kFail;
    return std::atan(x / root);
}

double Arccos(double x) {
    return kH - Arcsin(x);
}

double Arcctg(double x) {
    return std::isfinite(x) ? kH - std::atan(x) : kFail;
}

double Arcsec(double x) {
    const double square = x * x;
    const double root = std::sqrt(square - 1.0);
    if (!allFinite({square, root})) return kFail;
    return std::atan(root);
}

double Arccsc(double x) {
    return x > 0.0 ? kH - Arcsec(x) : Arcsec(x) - kH;
}

double Sh(double x) {
    const double up = std::exp(x), down = std::exp(-x);
    if (!allFinite({up, down})) return kFail;
    return (up - down) / 2.0;
}

double Ch(double x) {
    const double up = std::exp(x), down = std::exp(-x);
    if (!allFinite({up, down})) return kFail;
    return (up + down) * 0.5;
}

double Th(double x) {
    const double up = std::exp(x), down = std::exp(-x);
    if (!allFinite({up, down})) return kFail;
    return (up - down) / (down + up);
}

double Cth(double x) {
    return reciprocal(Th(x));
}

double Seh(double x) {
    return reciprocal(Ch(x));
}

double Csh(double x) {
    return reciprocal(Sh(x));
}

double Arsh(double x) {
    return std::log(std::sqrt(x * x + 1.0) + x);
}

double Arch(double x) {
    return std::log(x + std::sqrt(x * x - 1.0));
}

double Arth(double x) {
    return 0.5 * std::log((1.0 + x) / (1.0 - x));
}

double Arcth(double x) {
    return 0.5 * std::log((x + 1.0) / (x - 1.0));
}

double Arseh(double x) {
    return std::log((std::sqrt(1.0 - x * x) + 1.0) / x);
}

double Arcsh(double x) {
    const double numerator = std::sqrt(x * x + 1.0) + 1.0;
    return x > 0.0 ? std::log(numerator / x) : -std::log(-numerator / x);
}

double ListMax(const QStringList& numbers) {
    double result = -NoBound;
    for (const QString& text : numbers) {
        const std::optional<double> value = NumericTextValue(text);
        if (value && *value > result) result = *value;
    }
    return result;
}

double ListMin(const QStringList& numbers) {
    double result = NoBound;
    for (const QString& text : numbers) {
        const std::optional<double> value = NumericTextValue(text);
        if (value && *value < result) result = *value;
    }
    return result;
}

double ArrayMax(const std::vector<double>& values) {
    double result = -NoBound;
    for (double v : values) {
        if (v > result) result = v;
    }
    return result;
}

double ArrayMin(const std::vector<double>& values) {
    double result = NoBound;
    for (double v : values) {
        if (v < result) result = v;
    }
    return result;
}

double MaxAbs(double a, double b) {
    return std::fmax(std::fabs(a), std::fabs(b));
}

double MinMod(double a, double b) {
    if (a == 0.0 || b == 0.0 || (a > 0.0) != (b > 0.0)) return 0.0;
    return std::fmin(std::fabs(a), std::fabs(b));
}

}  // namespace expr
