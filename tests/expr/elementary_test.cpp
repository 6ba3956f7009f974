/*
 * Checks the elementary routines of the expression language against exact values, against long
 * double references within a few ulp, and against failure rules. Each test builds a table whose
 * results are computed when the table is initialised. It then walks the table with SCOPED_TRACE,
 * so a failing row reports its name. Exact rows compare with ==, close rows go through ulpsFrom,
 * and failing rows only ask for a non-finite result, so NaN and either infinity all count. The
 * last tests cover list and array extrema, whose empty inputs give ±NoBound.
 */
#include "expr/elementary.h"

#include "core/constants.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace expr {
namespace {

// Half of the language's 15-digit π; the formulas that need π/2 use it, not the nearest
// double to π/2.
constexpr double kH = 1.570796326794895;
// Holds exactly kH's double value, so references written in long double use the language's half-π
// rather than a more precise one.
constexpr long double kHL = kH;
// NaN and the infinities are the inputs of NonFiniteArgumentsFail; kInf is also the upward
// direction for std::nextafter in ulpsFrom.
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// Distance of got from a long double reference, in units in the last place of a double.
double ulpsFrom(double got, long double want) {
    // The unit is the gap from |rounded| to the next larger double. For want = 1 that is 2^-52, so
    // an error of 4.4e-16 measures 2 ulp.
    const double rounded = static_cast<double>(want);
    const double unit = std::nextafter(std::fabs(rounded), kInf) - std::fabs(rounded);
    // got is promoted to long double before the subtraction, so the reference's extra digits count
    // in the error. A want of zero gives the smallest subnormal as the unit.
    return static_cast<double>(std::fabs(got - want) / unit);
}

// A row of the exact-value table; got is already evaluated when the array is built.
struct Exact {
    const char* name;
    double got;
    double want;
};

TEST(Elementary, GiveTheExactValuesOfTheirDefinitions) {
    // EXPECT_EQ uses ==, so rows that expect UndefinedValue pass only if the routine returns that
    // very value; a NaN would never match.
    const Exact rows[] = {
        {"arcsin 1 is H", Arcsin(1), kH},
        {"arcsin -1 is -H", Arcsin(-1), -kH},
        {"arccos 1", Arccos(1), 0},
        {"arcctg 0 is H", Arcctg(0), kH},
        {"arctg 0", Arctg(0), 0},
        {"arch 1", Arch(1), 0},
        {"cbrt 0", Cbrt(0), 0},
        {"th 700 rounds to 1", Th(700), 1},
        {"th -700", Th(-700), -1},
        {"lg 1", Lg(1), 0},
        {"lg 100 uses the 15-digit factor", Lg(100), 2.000000000000001},
        {"round 2.5 to even", Round(2.5), 2},
        {"round 3.5 to even", Round(3.5), 4},
        {"round -2.5 to even", Round(-2.5), -2},
        {"round 2.6", Round(2.6), 3},
        {"int is the floor", Int(-2.5), -3},
        {"fix truncates", Fix(-2.5), -2},
        {"sgn negative", Sgn(-0.1), -1},
        {"sgn zero", Sgn(0), 0},
        {"sgn positive", Sgn(1e-300), 1},
        {"abs", Abs(-4), 4},
        {"expm1 0", Expm1(0), 0},
        {"log1p 0", Log1p(0), 0},
        // Outside [-0.5, 0.5] both are the plain formulas, rounding included.
        {"expm1 -30 is exp(-30) - 1", Expm1(-30), std::exp(-30.0) - 1},
        {"log1p -0.9 is ln(1 + -0.9)", Log1p(-0.9), std::log(1 + -0.9)},
        {"arcsec is even", Arcsec(-2), Arcsec(2)},
        {"arccsc is odd", Arccsc(-2), -Arccsc(2)},
        {"log1p -1 is undefined", Log1p(-1), UndefinedValue},
        {"log1p below -1 is undefined", Log1p(-5), UndefinedValue},
        {"MinMod opposite signs", MinMod(2, -3), 0},
        {"MinMod same signs", MinMod(-2, -3), 2},
        {"MinMod a zero", MinMod(0, 5), 0},
        {"MinMod b zero", MinMod(5, 0), 0},
        {"MinMod smaller of two positives", MinMod(7, 3), 3},
        {"MaxAbs", MaxAbs(-4, 3), 4},
        {"MaxAbs second", MaxAbs(1, -6), 6},
    };
    for (const Exact& row : rows) {
        SCOPED_TRACE(row.name);
        // Exact equality treats -0.0 and 0.0 as equal, so the sign of a zero result is not checked
        // here.
        EXPECT_EQ(row.got, row.want);
    }
}

// Like Exact, but the reference is long double, so it keeps the digits a double would round away.
struct Close {
    const char* name;
    double got;
    long double want;
};

// References are the long double library functions, or the formula in long double where
// the language's H takes the place of π/2.
TEST(Elementary, AgreeWithReferencesWithinFourUlp) {
    // atan(√3) is π/3, the value of arcsec 2. The arcsec rows therefore take π from the long
    // double library, while the arccsc rows still subtract from kHL.
    const long double root3 = std::sqrt(3.0L);
    const Close rows[] = {
        {"cbrt -8", Cbrt(-8), -2.0L},
        {"cbrt 1000", Cbrt(1000), 10.0L},
        {"cbrt 0.001", Cbrt(0.001), std::cbrt(0.001L)},
        {"log1p -0.9 is ln 0.1", Log1p(-0.9), std::log(0.1L)},
        {"ctg", Ctg(1), 1 / std::tan(1.0L)},
        {"sec", Sec(2), 1 / std::cos(2.0L)},
        {"csc", Csc(-0.5), 1 / std::sin(-0.5L)},
        {"arcsin", Arcsin(0.5), std::asin(0.5L)},
        {"arcsin negative", Arcsin(-0.8), std::asin(static_cast<long double>(-0.8))},
        {"arccos", Arccos(0.5), kHL - std::asin(0.5L)},
        {"arccos negative", Arccos(-0.3), kHL - std::asin(static_cast<long double>(-0.3))},
        {"arcctg", Arcctg(-2), kHL - std::atan(-2.0L)},
        {"arcsec 2", Arcsec(2), std::atan(root3)},
        {"arcsec -2", Arcsec(-2), std::atan(root3)},
        {"arccsc 2", Arccsc(2), kHL - std::atan(root3)},
        {"arccsc -2", Arccsc(-2), -(kHL - std::atan(root3))},
        {"sh", Sh(1), std::sinh(1.0L)},
        {"sh negative", Sh(-3), std::sinh(-3.0L)},
        {"sh large", Sh(709), std::sinh(709.0L)},
        {"ch", Ch(2), std::cosh(2.0L)},
        {"ch large", Ch(-709), std::cosh(709.0L)},
        {"th", Th(0.5), std::tanh(0.5L)},
        {"cth", Cth(2), 1 / std::tanh(2.0L)},
        {"seh", Seh(1), 1 / std::cosh(1.0L)},
        {"csh", Csh(1.5), 1 / std::sinh(1.5L)},
        {"arsh", Arsh(2), std::asinh(2.0L)},
        {"arsh large", Arsh(1e150), std::asinh(1e150L)},
        {"arch", Arch(2), std::acosh(2.0L)},
        {"arth", Arth(0.5), std::atanh(0.5L)},
        {"arth negative", Arth(-0.75), std::atanh(-0.75L)},
        {"arcth", Arcth(2), std::atanh(0.5L)},
        {"arcth negative", Arcth(-3), std::atanh(static_cast<long double>(-1.0 / 3))},
        {"arseh", Arseh(0.5), std::acosh(2.0L)},
        {"arseh tiny", Arseh(1e-300), std::acosh(1e300L)},
        {"arcsh", Arcsh(2), std::asinh(0.5L)},
        {"arcsh negative", Arcsh(-0.25), std::asinh(-4.0L)},
    };
    for (const Close& row : rows) {
        SCOPED_TRACE(row.name);
        // Four ulp of the reference's double. For Cbrt(1000) against 10 the unit is 2^-49, so the
        // bound is about 7.1e-15.
        EXPECT_LE(ulpsFrom(row.got, row.want), 4.0) << row.got;
    }
}

// A mistyped coefficient shows up as an error far beyond a few ulp somewhere on the
// interval of the rational approximations.
TEST(Elementary, Expm1AndLog1pApproximationsHoldAcrossTheirInterval) {
    // Builds 1001 evenly spaced points from -0.5 to 0.5 in steps of 0.001; the tiny magnitudes are
    // added below.
    std::vector<double> points;
    for (int i = -500; i <= 500; ++i)
        points.push_back(i / 1000.0);
    // Adds tiny arguments of both signs, where expm1 and log1p are close to x itself and a plain
    // exp(x) - 1 would lose the digits.
    for (double tiny : {1e-300, 1e-17, 1e-10, 3e-5}) {
        points.push_back(tiny);
        points.push_back(-tiny);
    }
    for (double x : points) {
        SCOPED_TRACE(x);
        // The bound is 2 ulp for expm1 and 3 for log1p, tighter than the four allowed elsewhere.
        EXPECT_LE(ulpsFrom(Expm1(x), std::expm1(static_cast<long double>(x))), 2.0);
        EXPECT_LE(ulpsFrom(Log1p(x), std::log1p(static_cast<long double>(x))), 3.0);
    }
}

// Only the result matters: any NaN or infinity counts as the failure.
struct Failing {
    const char* name;
    double got;
};

// Each of these fails in one of its operations (invalid argument, division by zero or an
// overflowing intermediate), also where later arithmetic would hide it.
TEST(Elementary, FailWhereAnOperationFails) {
    // The arcsin row uses 1 + 2^-52, the next double after 1, so the domain edge is tested to the
    // last bit.
    const Failing rows[] = {
        {"sqrt -1", Sqrt(-1)},
        {"ln 0", Ln(0)},
        {"ln -1", Ln(-1)},
        {"lg 0", Lg(0)},
        {"exp 710", Exp(710)},
        {"expm1 710", Expm1(710)},
        {"ctg 0", Ctg(0)},
        {"csc 0", Csc(0)},
        {"arcsin just above 1", Arcsin(1.0000000000000002)},
        {"arccos -2", Arccos(-2)},
        {"arcsec 0.5", Arcsec(0.5)},
        {"arcsec: x² overflows under atan", Arcsec(1e200)},
        {"arccsc -0.5", Arccsc(-0.5)},
        {"arccsc: x² overflows", Arccsc(-1e200)},
        {"sh 710", Sh(710)},
        {"sh -710", Sh(-710)},
        {"ch 710", Ch(710)},
        {"th 800: exp overflows though th is 1", Th(800)},
        {"th -800", Th(-800)},
        {"cth 0", Cth(0)},
        {"cth 800", Cth(800)},
        {"seh 800", Seh(800)},
        {"csh 0", Csh(0)},
        {"csh -800", Csh(-800)},
        {"arsh: the sum rounds to 0", Arsh(-1e8)},
        {"arsh: x² overflows", Arsh(1e200)},
        {"arch 0.5", Arch(0.5)},
        {"arch: x² overflows", Arch(1e200)},
        {"arth 1", Arth(1)},
        {"arth -1", Arth(-1)},
        {"arth 2", Arth(2)},
        {"arcth 1", Arcth(1)},
        {"arcth -1", Arcth(-1)},
        {"arcth 0.5", Arcth(0.5)},
        {"arseh 0", Arseh(0)},
        {"arseh -0.5", Arseh(-0.5)},
        {"arseh 1.5", Arseh(1.5)},
        {"arseh: 2/x overflows", Arseh(1e-310)},
        {"arcsh 0", Arcsh(0)},
        {"arcsh: x² overflows", Arcsh(-1e200)},
    };
    for (const Failing& row : rows) {
        SCOPED_TRACE(row.name);
        // Prints the finite value that was returned when a row does not fail.
        EXPECT_FALSE(std::isfinite(row.got)) << row.got;
    }
}

// Feeds NaN, +∞ and -∞ to each of the 36 one-argument routines in the table.
TEST(Elementary, NonFiniteArgumentsFail) {
    const struct {
        const char* name;
        // Each name must convert to a double(double) function pointer; if a name is overloaded,
        // the pointer type picks that overload.
        double (*routine)(double);
    } routines[] = {
        {"abs", Abs},       {"int", Int},       {"fix", Fix},       {"sgn", Sgn},
        {"round", Round},   {"sqrt", Sqrt},     {"exp", Exp},       {"ln", Ln},
        {"lg", Lg},         {"sin", Sin},       {"cos", Cos},       {"tg", Tg},
        {"arctg", Arctg},   {"cbrt", Cbrt},     {"expm1", Expm1},   {"log1p", Log1p},
        {"ctg", Ctg},       {"sec", Sec},       {"csc", Csc},       {"arcsin", Arcsin},
        {"arccos", Arccos}, {"arcctg", Arcctg}, {"arcsec", Arcsec}, {"arccsc", Arccsc},
        {"sh", Sh},         {"ch", Ch},         {"th", Th},         {"cth", Cth},
        {"seh", Seh},       {"csh", Csh},       {"arsh", Arsh},     {"arch", Arch},
        {"arth", Arth},     {"arcth", Arcth},   {"arseh", Arseh},   {"arcsh", Arcsh},
    };
    for (const auto& [name, routine] : routines) {
        for (double x : {kNaN, kInf, -kInf}) {
            // The trace joins the routine's name and the argument, so each of the 108 checks can
            // be told apart.
            SCOPED_TRACE(testing::Message() << name << " of " << x);
            EXPECT_FALSE(std::isfinite(routine(x)));
        }
    }
}

TEST(Elementary, ListMaxAndListMinCompareTextsAsNumbers) {
    // Row holds a QStringList, so the table is built at run time rather than as constants.
    struct Row {
        const char* name;
        QStringList texts;
        double max;
        double min;
    };
    // An empty list, or one holding only an empty text, gives -NoBound for the max and NoBound for
    // the min. In the last row "abc" and "5x" are skipped, which leaves 4 as both max and min.
    const Row rows[] = {
        // As text "10" < "9"; as numbers it is the other way round.
        {"numbers, not texts", {"9", "10", "-2.5"}, 10, -2.5},
        {"exponents", {"1E+300", "-1E-05", "2E+3"}, 1e300, -1e-5},
        {"blanks around a number", {" 7 ", "3"}, 7, 3},
        {"empty list", {}, -NoBound, NoBound},
        {"one empty element", {""}, -NoBound, NoBound},
        {"texts that are not numbers are skipped", {"abc", "4", "5x"}, 4, 4},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ListMax(row.texts), row.max);
        EXPECT_EQ(ListMin(row.texts), row.min);
    }
}

TEST(Elementary, ArrayMaxAndArrayMin) {
    // The repeated 7 still gives 7, and empty arrays give the same ±NoBound as an empty list.
    EXPECT_EQ(ArrayMax({3, -2, 7, 7}), 7);
    EXPECT_EQ(ArrayMin({3, -2, 7}), -2);
    EXPECT_EQ(ArrayMax({}), -NoBound);
    EXPECT_EQ(ArrayMin({}), NoBound);
}

}  // namespace
}  // namespace expr
