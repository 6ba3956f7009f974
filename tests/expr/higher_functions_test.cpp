/*
 * Checks gamma, beta, binomials, erf, zeta, productlog, the Bessel functions and the falling
 * product for domain rules, exact special values and agreement with references. expectOutcomes
 * reads each row's want as an exact value, as UndefinedValue, or as kFails, which accepts any
 * non-finite result. Reference rows are closed forms in long double or listed high-precision
 * values, held within 4 ulp by ulpsFrom. The later tests store no values: productlog must solve
 * its equation, the Bessel pairs must satisfy their Wronskians, Y1 must not jump at 8, and
 * non-finite arguments must fail in every position.
 */
#include "expr/higher_functions.h"

#include "core/constants.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <limits>
#include <numbers>

namespace expr {
namespace {

// The language's e, to 15 digits, which is what an expression's "e" gives.
constexpr double kE = 2.71828182845905;
// NaN serves as the kFails marker; NaN and the infinities are the bad arguments of
// NonFiniteArgumentsFail.
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();
// π and √π in long double, which the rows Gamma(0.5) = √π, Gamma(-0.5) = -2√π and Beta(0.5, 0.5) =
// π are checked against.
constexpr long double kPi = std::numbers::pi_v<long double>;
const long double kRootPi = std::sqrt(kPi);

// Distance of got from a long double reference, in units in the last place of a double.
double ulpsFrom(double got, long double want) {
    // The same measure as in the elementary tests: one unit is the gap above |want| as a double,
    // and the difference is taken in long double.
    const double rounded = static_cast<double>(want);
    const double unit = std::nextafter(std::fabs(rounded), kInf) - std::fabs(rounded);
    return static_cast<double>(std::fabs(got - want) / unit);
}

// The expected outcome of a call: an exact value, UndefinedValue, or kFails for a failure
// (any non-finite result).
const double kFails = kNaN;

// want is a double, so each row expects an exact double, UndefinedValue or kFails.
struct Outcome {
    const char* name;
    double got;
    double want;
};

// The initializer list holds results that are already computed, so each routine is called once,
// before any check.
void expectOutcomes(std::initializer_list<Outcome> rows) {
    for (const Outcome& row : rows) {
        SCOPED_TRACE(row.name);
        // A NaN want means a failure is expected, since EXPECT_EQ with NaN could never pass. A
        // want that is itself a call, such as -Erf(1), is read as an expected failure if that call
        // yields NaN.
        if (std::isnan(row.want)) {
            EXPECT_FALSE(std::isfinite(row.got)) << row.got;
        } else {
            // Exact equality treats 0.0 and -0.0 as equal, so a row like Zeta(-2) accepts either
            // zero.
            EXPECT_EQ(row.got, row.want);
        }
    }
}

TEST(Special, GammaFamilyDomainRulesAndSpecialCases) {
    // Gamma(0) gives UndefinedValue while Gamma(-2) fails, so the two kinds of pole are reported
    // differently. Gamma(-1e15 - 0.5) lies far enough below zero to underflow to 0. Its loggamma
    // still fails, because gamma is negative on that interval.
    expectOutcomes({
        {"gamma 5", Gamma(5), 24},
        {"gamma 0 is undefined", Gamma(0), UndefinedValue},
        {"gamma -2 fails", Gamma(-2), kFails},
        {"gamma 172 overflows", Gamma(172), kFails},
        {"gamma of a tiny x overflows", Gamma(1e-320), kFails},
        {"gamma far below 0 underflows", Gamma(-1e15 - 0.5), 0},
        {"loggamma where gamma < 0", Loggamma(-0.5), kFails},
        {"loggamma 0", Loggamma(0), kFails},
        {"loggamma where gamma < 0, far below 0", Loggamma(-1e15 - 0.5), kFails},
        {"loggamma 1", Loggamma(1), 0},
        {"lgamma 0", Lgamma(0), kFails},
        {"lgamma -3", Lgamma(-3), kFails},
        {"lgamma 2", Lgamma(2), 0},
        {"gamma2 at x = 0 is gamma(a)", Gamma2(1, 0), 1},
        {"gamma2 at a negligible x is gamma(a)", Gamma2(5, 1e-17), 24},
        {"gamma2 beyond 1E35", Gamma2(2, 1e36), 0},
        {"gamma2 a = 0", Gamma2(0, 1), UndefinedValue},
        {"gamma2 a < 0", Gamma2(-1.5, 1), UndefinedValue},
        {"gamma2 x < 0", Gamma2(1, -1), UndefinedValue},
        {"gamma2 overflows", Gamma2(200, 1), kFails},
    });
}

TEST(Special, BetaFamilyAndBinomialsDomainRulesAndSpecialCases) {
    // Beta(0.5, -0.5) is 0, because a + b = 0 is a pole of the gamma in the denominator. Bc(5, 2)
    // = 10 and Bp(5, 2) = 5·4 = 20. Bc(2000, 1) and Bp(300, 2) = 300·299 = 89700 must stay finite
    // even though gamma(n + 1) alone would overflow. Bc(2000, 1000) overflows in its result
    // itself.
    expectOutcomes({
        {"beta with a 0 argument", Beta(0, 2), UndefinedValue},
        {"beta at a negative integer", Beta(-1, 2.5), kFails},
        {"beta where a + b is a negative integer", Beta(0.5, -1.5), kFails},
        {"beta where a + b is 0", Beta(0.5, -0.5), 0},
        {"beta overflows", Beta(1e-320, 1), kFails},
        {"beta2 at x = 0", Beta2(0, 2, 3), 0},
        {"beta2 at x = 1 is beta", Beta2(1, 2.5, 3.5), Beta(2.5, 3.5)},
        {"beta2 a = 0", Beta2(0.5, 0, 1), UndefinedValue},
        {"beta2 b < 0", Beta2(0.5, 1, -1), UndefinedValue},
        {"beta2 x < 0", Beta2(-0.5, 2, 2), kFails},
        {"beta2 x > 1", Beta2(1.5, 2, 2), kFails},
        {"bc 5 2", Bc(5, 2), 10},
        {"bp 5 2", Bp(5, 2), 20},
        {"bc k = 0", Bc(7, 0), 1},
        {"bc k = n", Bc(7, 7), 1},
        {"bp k = 0", Bp(7, 0), 1},
        {"bc where gamma(n + 1) overflows", Bc(2000, 1), 2000},
        {"bp where gamma(n + 1) overflows", Bp(300, 2), 89700},
        {"bc n - k + 1 a pole", Bc(5, 7), kFails},
        {"bc k + 1 a pole", Bc(5, -1), kFails},
        {"bc n + 1 a pole", Bc(-1, 0.5), kFails},
        {"bp n - k + 1 a pole", Bp(5, 6), kFails},
        {"bc overflows", Bc(2000, 1000), kFails},
    });
}

TEST(Special, OtherDomainRulesAndSpecialCases) {
    // Zeta at negative even integers is exactly 0, and Zeta(60) rounds to exactly 1. The
    // productlog rows at kE and -1/kE use the language's 15-digit e. The nearest double to the
    // true -1/e lies below the language's -1/e, so it is outside the domain and gives
    // UndefinedValue.
    expectOutcomes({
        {"erf 0", Erf(0), 0},
        {"erfc 0", Erfc(0), 1},
        {"erf is odd", Erf(-1), -Erf(1)},
        {"erfc of -x", Erfc(-0.75), 2 - Erfc(0.75)},
        {"zeta 0", Zeta(0), -0.5},
        {"zeta -2", Zeta(-2), 0},
        {"zeta -100", Zeta(-100), 0},
        {"zeta 1 is undefined", Zeta(1), UndefinedValue},
        {"zeta 60", Zeta(60), 1},
        {"zeta overflows", Zeta(-300.5), kFails},
        {"zeta overflows far below 0", Zeta(-1e15 - 0.5), kFails},
        {"productlog of the language's e", Productlog(kE), 1},
        {"productlog of -1/e", Productlog(-1 / kE), -1},
        {"productlog 0", Productlog(0), 0},
        {"productlog -0.5", Productlog(-0.5), UndefinedValue},
        // The nearest double to -1/e lies below the language's -1/e.
        {"productlog just below the language's -1/e", Productlog(-0.36787944117144233),
         UndefinedValue},
        {"besselj0 0", BesselJ0(0), 1},
        {"besselj1 0", BesselJ1(0), 0},
        {"besseli0 0", BesselI0(0), 1},
        {"besseli1 0", BesselI1(0), 0},
        {"besselj0 is even", BesselJ0(-3.5), BesselJ0(3.5)},
        {"besselj1 is odd", BesselJ1(-3.5), -BesselJ1(3.5)},
        {"besseli0 is even", BesselI0(-20), BesselI0(20)},
        {"besseli1 is odd", BesselI1(-20), -BesselI1(20)},
        {"bessely0 0", BesselY0(0), UndefinedValue},
        {"bessely1 -1", BesselY1(-1), UndefinedValue},
        {"besselk0 0", BesselK0(0), UndefinedValue},
        {"besselk1 -2", BesselK1(-2), UndefinedValue},
        {"besseli0 overflows", BesselI0(800), kFails},
        {"besselk1 overflows", BesselK1(1e-310), kFails},
        {"bessely1 overflows", BesselY1(1e-310), kFails},
    });
}

TEST(Special, FallingProduct) {
    // FallingProduct(a, n) multiplies n factors a, a - 1, and so on: 5·4·3 = 60 and 2.5·1.5 =
    // 3.75. n rounds half to even, so 2.5 gives two factors (20) and 3.5 gives four (120). From a
    // = 3 the fourth factor is 0, which keeps the product 0 even for n = 1e18. From 0.5 no factor
    // is zero, and the product overflows.
    expectOutcomes({
        {"three factors", FallingProduct(5, 3), 60},
        {"no factor", FallingProduct(5, 0), 1},
        {"n rounds half to even, down", FallingProduct(5, 2.5), 20},
        {"n rounds half to even, up", FallingProduct(5, 3.5), 120},
        {"fractional start", FallingProduct(2.5, 2), 3.75},
        {"a = 0", FallingProduct(0, 3), 0},
        {"negative n", FallingProduct(5, -1), UndefinedValue},
        {"a zero factor", FallingProduct(3, 10), 0},
        {"a zero factor and a huge n", FallingProduct(3, 1e18), 0},
        {"overflow", FallingProduct(0.5, 1e18), kFails},
    });
}

// Like Outcome, but the reference is long double.
struct Reference {
    const char* name;
    double got;
    long double want;
};

// Closed forms in long double, or values computed with 50-digit arithmetic.
TEST(Special, AgreeWithReferencesWithinFourUlp) {
    // This is the true e in long double, unlike kE. It gives Gamma2(1, 2) = e^-2 and Gamma2(3,
    // 0.5) = 2e^-0.5(1 + 0.5 + 0.125) = 3.25/√e.
    const long double e = std::exp(1.0L);
    // Worked closed forms: Beta(2, 3) = 1!·2!/4! = 1/12 and Beta(-0.5, 2) = Γ(-0.5)Γ(2)/Γ(1.5) =
    // -2√π/(√π/2) = -4. Likewise Bc(-0.5, 2) = (-0.5)(-1.5)/2 = 0.375 and Bp(-0.5, 2) = 0.75.
    const Reference rows[] = {
        {"gamma 0.5", Gamma(0.5), kRootPi},
        {"gamma -0.5", Gamma(-0.5), -2 * kRootPi},
        {"gamma -2.5", Gamma(-2.5), -8 * kRootPi / 15},
        {"gamma tiny", Gamma(1e-10), 9.9999999994227839708754e+09L},
        {"gamma 170.5", Gamma(170.5), 5.5620924145599996107058e+305L},
        {"gamma -7.3", Gamma(-7.3), 4.1838787301354802133305e-04L},
        {"loggamma 0.5", Loggamma(0.5), std::log(kRootPi)},
        {"loggamma where gamma > 0 for x < 0", Loggamma(-1.5), std::log(4 * kRootPi / 3)},
        {"loggamma 1.5", Loggamma(1.5), -1.2078223763524522234552e-01L},
        {"loggamma 100", Loggamma(100), 3.5913420536957539877604e+02L},
        {"loggamma 1e10", Loggamma(1e10), 2.2025850928881058147004e+11L},
        {"lgamma -0.5", Lgamma(-0.5), std::log(2 * kRootPi)},
        {"lgamma far below 0", Lgamma(-200.5), -8.6473828787067971564322e+02L},
        {"lgamma below the int range", Lgamma(-1e15 - 0.5), -3.3538776394910719573255e+16L},
        {"loggamma below the int range", Loggamma(-1e15 + 0.5), -3.3538776394910685034479e+16L},
        {"gamma2 (1, 2)", Gamma2(1, 2), 1 / (e * e)},
        {"gamma2 (3, 0.5)", Gamma2(3, 0.5), 3.25L / std::sqrt(e)},
        {"gamma2 (0.5, 2)", Gamma2(0.5, 2), kRootPi * std::erfc(std::sqrt(2.0L))},
        {"gamma2 (30, 20)", Gamma2(30, 20), 8.6488505072510831255682e+30L},
        {"gamma2 (0.3, 1e-5)", Gamma2(0.3, 1e-5), 2.8861599756000850021396e+00L},
        {"beta (2, 3)", Beta(2, 3), 1.0L / 12},
        {"beta (0.5, 0.5)", Beta(0.5, 0.5), kPi},
        {"beta (-0.5, 2)", Beta(-0.5, 2), -4.0L},
        {"beta (-0.5, -0.7)", Beta(-0.5, -0.7), 3.1230466888883455940638e+00L},
        {"beta where gamma overflows", Beta(200, 200), 9.7132172476111817981244e-122L},
        {"beta2 (1, 2, 3)", Beta2(1, 2, 3), 1.0L / 12},
        {"beta2 (0.5, 2, 2) is half of beta", Beta2(0.5, 2, 2), 1.0L / 12},
        {"beta2 (0.5, 0.5, 0.5)", Beta2(0.5, 0.5, 0.5), kPi / 2},
        {"beta2 with b = 1", Beta2(0.3, 2, 1), static_cast<long double>(0.3) * 0.3L / 2},
        {"beta2 (0.7, 3.5, 0.25)", Beta2(0.7, 3.5, 0.25), 1.5440886209207665054173e-01L},
        {"bc (200, 100)", Bc(200, 100), 9.054851465610328068047e+58L},
        {"bc (1000, 500)", Bc(1000, 500), 2.702882409454365510193e+299L},
        {"bp (1e6, 3)", Bp(1e6, 3), 999997000002000000.0L},
        {"bp (1e6, 25)", Bp(1e6, 25), 9.9970004254620523879922e+149L},
        {"bp of a large fractional n", Bp(1000000.25, 12.5), 9.9993125209332219134502e+74L},
        {"bc of a negative n", Bc(-0.5, 2), 0.375L},
        {"bp of a negative n", Bp(-0.5, 2), 0.75L},
        {"bc of a fractional k", Bc(5, 2.5), 7680 / (225 * kPi)},
        {"bp of a fractional n", Bp(0.5, 1), 0.5L},
        {"erf 0.3", Erf(0.3), std::erf(static_cast<long double>(0.3))},
        {"erf -2.5", Erf(-2.5), std::erf(-2.5L)},
        {"erfc 1", Erfc(1), std::erfc(1.0L)},
        {"erfc 5", Erfc(5), std::erfc(5.0L)},
        {"erfc 26", Erfc(26), std::erfc(26.0L)},
        {"zeta 2", Zeta(2), kPi * kPi / 6},
        {"zeta 4", Zeta(4), kPi * kPi * kPi * kPi / 90},
        {"zeta -1", Zeta(-1), -1.0L / 12},
        {"zeta -3", Zeta(-3), 1.0L / 120},
        {"zeta 3", Zeta(3), 1.2020569031595942853997e+00L},
        {"zeta 0.5", Zeta(0.5), -1.4603545088095868128895e+00L},
        {"zeta near 0", Zeta(1e-8), -5.0000000918938543236455e-01L},
        {"zeta near 1", Zeta(1.0000001), 1.0000000571377000418238e+07L},
        {"zeta -7.5", Zeta(-7.5), 3.2690395726002200217174e-03L},
        {"zeta -150.5", Zeta(-150.5), 1.1811017459674170282848e+143L},
        {"zeta 40", Zeta(40), 1.0000000000009094947840e+00L},
        {"productlog 1", Productlog(1), 5.6714329040978387299997e-01L},
        {"productlog -0.3", Productlog(-0.3), -4.8940222718021493356502e-01L},
        {"productlog near -1/e", Productlog(-0.367879), -9.9845210378074751083606e-01L},
        {"productlog 1e300", Productlog(1e300), 6.8424720862976084929202e+02L},
        {"besselj0 1", BesselJ0(1), 7.6519768655796655144972e-01L},
        {"besselj1 1", BesselJ1(1), 4.4005058574493351595968e-01L},
        {"bessely0 1", BesselY0(1), 8.8256964215676957982927e-02L},
        {"bessely1 1", BesselY1(1), -7.8121282130028871654715e-01L},
        {"besseli0 1", BesselI0(1), 1.2660658777520083355982e+00L},
        {"besseli1 1", BesselI1(1), 5.6515910399248502720770e-01L},
        {"besselk0 1", BesselK0(1), 4.2102443824070833333563e-01L},
        {"besselk1 1", BesselK1(1), 6.0190723019723457473754e-01L},
        {"besselj0 10", BesselJ0(10), -2.4593576445134833519776e-01L},
        {"besselj1 10", BesselJ1(10), 4.3472746168861436669749e-02L},
        {"bessely0 10", BesselY0(10), 5.5671167283599391424460e-02L},
        {"bessely1 10", BesselY1(10), 2.4901542420695388392328e-01L},
        {"besseli0 10", BesselI0(10), 2.8157166284662544714698e+03L},
        {"besseli1 10", BesselI1(10), 2.6709883037012546543410e+03L},
        {"besselk0 10", BesselK0(10), 1.7780062316167651811301e-05L},
        {"besselk1 10", BesselK1(10), 1.8648773453825584596817e-05L},
        {"besselj0 30", BesselJ0(30), -8.6367983581040211335962e-02L},
        {"besselj1 30", BesselJ1(30), -1.1875106261662293652023e-01L},
        {"bessely0 30", BesselY0(30), -1.1729573168666402525125e-01L},
        {"bessely1 30", BesselY1(30), 8.4425570661747234890923e-02L},
        {"besseli0 30", BesselI0(30), 7.8167229782397748971739e+11L},
        {"besselk1 30", BesselK1(30), 2.1677320018915494248670e-14L},
        {"besselk0 tiny", BesselK0(1e-5), 1.1628856980944362211615e+01L},
        {"bessely1 tiny", BesselY1(1e-5), -6.3661977275365479949731e+04L},
        {"besseli0 700", BesselI0(700), 1.5295933476718737363162e+302L},
    };
    for (const Reference& row : rows) {
        SCOPED_TRACE(row.name);
        // The unit scales with each reference, so the rows near 1e-122 and 1e+305 are held to the
        // same relative bound as the rest.
        EXPECT_LE(ulpsFrom(row.got, row.want), 4.0) << row.got;
    }
}

TEST(Special, ProductlogSolvesItsEquation) {
    // The points run from just above -1/e, where w is negative, out to 1e300.
    for (double x : {-0.36, -0.1, -1e-10, 1e-300, 1e-5, 0.5, 2.0, 10.0, 1e5, 1e100, 1e300}) {
        SCOPED_TRACE(x);
        // For x = 1e-300 both sides are near -690.8, where doubles are spaced about 1.1e-13 apart.
        // The 1e-14 bound there asks both sides to round to the same double.
        const long double w = Productlog(x);
        // w·e^w = x, written as w + ln|w| = ln|x| so that huge x cannot overflow.
        EXPECT_NEAR(static_cast<double>(w + std::log(std::fabs(w))),
                    static_cast<double>(std::log(std::fabs(static_cast<long double>(x)))), 1e-14);
    }
}

// The Wronskians tie the two kinds together, so a swapped or mis-signed function shows.
TEST(Special, BesselWronskians) {
    // 7.9 and 8.1 lie on either side of 8, where the next test places an approximation interval's
    // end; 300 checks a large argument.
    for (double x : {0.05, 1.0, 4.0, 7.9, 8.1, 25.0, 300.0}) {
        SCOPED_TRACE(x);
        // J1·Y0 − J0·Y1 = 2/(πx), so multiplying by πx/2 gives 1; the products are formed in long
        // double.
        const long double jy = static_cast<long double>(BesselJ1(x)) * BesselY0(x) -
                               static_cast<long double>(BesselJ0(x)) * BesselY1(x);
        EXPECT_NEAR(static_cast<double>(jy * kPi * x / 2), 1.0, 1e-14);
        // I0·K1 + I1·K0 = 1/x, so multiplying by x gives 1.
        const long double ik = static_cast<long double>(BesselI0(x)) * BesselK1(x) +
                               static_cast<long double>(BesselI1(x)) * BesselK0(x);
        EXPECT_NEAR(static_cast<double>(ik * x), 1.0, 1e-14);
    }
}

// Two neighbouring arguments on either side of 8 differ by the slope of Y1 alone: no jump
// where an approximation interval ends.
TEST(Special, Bessely1IsContinuousAcrossEight) {
    // The neighbours of 8 are 8 - 2^-50 and 8 + 2^-49, so right - left is 3·2^-50, about 2.7e-15.
    const double left = std::nextafter(8.0, 0.0), right = std::nextafter(8.0, 16.0);
    // The derivative of Y1 is Y0 - Y1/x, taken here at 8.
    const double slope = BesselY0(8) - BesselY1(8) / 8;
    const double below = BesselY1(left), above = BesselY1(right);
    // One unit is the gap beside below in the direction of 1. The change between the two values
    // may differ from slope times the step by at most four units.
    const double ulp = std::nextafter(below, 1.0) - below;
    EXPECT_LE(std::fabs(above - below - slope * (right - left)), 4 * ulp);
}

// Every unary and binary routine gets NaN, +∞ and -∞. Binary routines get the bad value first and
// then second, with 2 in the other place.
TEST(Special, NonFiniteArgumentsFail) {
    const struct {
        const char* name;
        double (*routine)(double);
    } unary[] = {
        {"gamma", Gamma},
        {"loggamma", Loggamma},
        {"lgamma", Lgamma},
        {"erf", Erf},
        {"erfc", Erfc},
        {"zeta", Zeta},
        {"productlog", Productlog},
        {"besselj0", BesselJ0},
        {"besselj1", BesselJ1},
        {"bessely0", BesselY0},
        {"bessely1", BesselY1},
        {"besseli0", BesselI0},
        {"besseli1", BesselI1},
        {"besselk0", BesselK0},
        {"besselk1", BesselK1},
    };
    const struct {
        const char* name;
        double (*routine)(double, double);
    } binary[] = {
        {"gamma2", Gamma2}, {"beta", Beta}, {"bc", Bc}, {"bp", Bp}, {"falling", FallingProduct},
    };
    for (double bad : {kNaN, kInf, -kInf}) {
        SCOPED_TRACE(bad);
        for (const auto& [name, routine] : unary)
            EXPECT_FALSE(std::isfinite(routine(bad))) << name;
        for (const auto& [name, routine] : binary) {
            EXPECT_FALSE(std::isfinite(routine(bad, 2))) << name;
            EXPECT_FALSE(std::isfinite(routine(2, bad))) << name;
        }
        // Beta2 takes three arguments, so each position is checked by hand with valid values in
        // the others.
        EXPECT_FALSE(std::isfinite(Beta2(bad, 2, 2)));
        EXPECT_FALSE(std::isfinite(Beta2(0.5, bad, 2)));
        EXPECT_FALSE(std::isfinite(Beta2(0.5, 2, bad)));
    }
}

}  // namespace
}  // namespace expr
