/*
 * Checks the zero, extremum and intersection finders of calc over an x range. Each case compiles
 * its text through the expression compiler and wraps the program as a calc::Function of x with a
 * fixed constant a. It then runs a finder with calc::MinimumSamples and compares the results in
 * order, with a tolerance scaled by magnitude. Parameterised tables cover poles, holes, jumps,
 * corners, tangencies and flat zeros. Separate tests cover ranges that cannot be analysed, huge
 * ranges, the sample count and building an explicit curve from a FunctionRecord.
 */
#include "calc/curve_analysis.h"

#include "core/constants.h"
#include "document/function_record.h"
#include "expr/compiler.h"
#include "expr/program.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr double Pi = std::numbers::pi;
const double Sqrt2 = std::sqrt(2.0);

// The expression as the window compiles it, with the constant a.
calc::Function Compiled(const char* text, double a = 1) {
    // Only x is declared as a variable; a reaches the program as the second argument of evaluate.
    expr::CompilerState state;
    state.VariableNames = QStringList{QStringLiteral("x")};
    QString code;
    // Only a result of 0 is accepted. Any other value fails the case and prints the expression
    // text.
    const int position = expr::CheckAndCompile(QString::fromUtf8(text), code, state);
    EXPECT_EQ(position, 0) << text;
    const expr::Program program = expr::Program::fromCode(code);
    // The program and a are captured by value, so the function outlives the compiler state and
    // code built here.
    return [program, a](double x) { return program.evaluate(x, a); };
}

// Returns offset + k × step for each k from `from` to `to` inclusive. Multiples(Pi, −3, 3) gives
// the seven values −3π … 3π; Multiples(2π, −2, 1, Pi) gives −3π, −π, π, 3π.
std::vector<double> Multiples(double step, int from, int to, double offset = 0) {
    std::vector<double> values;
    for (int k = from; k <= to; ++k)
        values.push_back(offset + k * step);
    return values;
}

// A simple zero is found to full precision; a touching zero (or a tangency, or an
// extremum) as precisely as a flat bottom allows.
constexpr double Simple = 1e-13;
constexpr double Touching = 1e-9;

// Counts must match first, since ASSERT_EQ ends the test there. The tolerance is absolute below
// magnitude 1 and relative above: an expected 3π ≈ 9.42 with Simple allows about 9.4e-13.
void ExpectNear(const std::vector<double>& found, const std::vector<double>& expected,
                double tolerance) {
    ASSERT_EQ(found.size(), expected.size()) << ::testing::PrintToString(found);
    for (std::size_t i = 0; i < found.size(); ++i)
        EXPECT_NEAR(found[i], expected[i], tolerance * std::max(1.0, std::fabs(expected[i])))
            << "point " << i;
}

struct ZeroCase {
    const char* name;
    const char* expression;
    double a;
    double xMin, xMax;
    std::vector<double> zeros;
    double tolerance;
};

std::ostream& operator<<(std::ostream& out, const ZeroCase& c) {
    return out << c.name;
}

class Zeros : public ::testing::TestWithParam<ZeroCase> {};

// Results are matched index by index, so a zero reported twice or out of order fails on count or
// position.
TEST_P(Zeros, AreFoundOnceInAscendingOrder) {
    const ZeroCase& c = GetParam();
    ExpectNear(calc::FindZeros(Compiled(c.expression, c.a), c.xMin, c.xMax, calc::MinimumSamples),
               c.zeros, c.tolerance);
}

// Both range ends count: sin on [0, 4] gives 0 and π. Sign changes across poles, holes and jumps
// are not zeros: tg[x] keeps only its kπ, and x²/x loses its crossing at the hole at 0.
// (x²−1)/(x−1) keeps −1 beside its hole at 1. An all-zero function (a = 0) reports none, x² − 1e-8
// gives ±1e-4, and exp[50x] − 2 crosses at ln 2 / 50 ≈ 0.0139.
INSTANTIATE_TEST_SUITE_P(
    Functions, Zeros,
    ::testing::Values(
        ZeroCase{"sine", "sin[x]", 1, -10, 10, Multiples(Pi, -3, 3), Simple},
        ZeroCase{"sine_off_the_grid", "sin[x]", 1, -10, 9.3, Multiples(Pi, -3, 2), Simple},
        ZeroCase{"ends_of_the_range_count", "sin[x]", 1, 0, 4, {0, Pi}, Simple},
        ZeroCase{"right_end_counts", "sin[x]", 1, -4, 0, {-Pi, 0}, Simple},
        ZeroCase{"triple_zero", "x^3", 1, -10, 9.3, {0}, Simple},
        ZeroCase{"flat_crossing", "(x-0.5)^5", 1, -10, 10, {0.5}, Simple},
        ZeroCase{"steep_crossing", "exp[50x]-2", 1, -10, 10, {std::log(2.0) / 50}, Simple},
        ZeroCase{"constant_a", "x^2-a", 2, -10, 10, {-Sqrt2, Sqrt2}, Simple},
        ZeroCase{"domain_edge", "sqrt[x]", 1, -1, 1, {0}, Simple},
        ZeroCase{"logarithm", "ln[x]", 1, -1, 3, {1}, Simple},
        ZeroCase{"hole_beside_a_zero", "(x^2-1)/(x-1)", 1, -3, 3, {-1}, Simple},
        ZeroCase{"tangent_skips_its_poles", "tg[x]", 1, -10, 10, Multiples(Pi, -3, 3), Simple},
        ZeroCase{"touching_square", "(x-1)^2", 1, -10, 10, {1}, Touching},
        ZeroCase{"touching_expanded_square", "x^2-2x+1", 1, -10, 10.3, {1}, Touching},
        ZeroCase{"touching_squared_sine", "sin[x]^2", 1, -10, 10.3, Multiples(Pi, -3, 3), Touching},
        ZeroCase{"touching_from_above", "cos[x]+1", 1, -10, 10, Multiples(2 * Pi, -2, 1, Pi),
                 Touching},
        ZeroCase{"corner", "abs[x]", 1, -10, 9.3, {0}, Touching},
        ZeroCase{"corner_on_the_grid", "abs[x]", 1, -10, 10, {0}, Touching},
        ZeroCase{"dip_between_samples", "x^2-0.00000001", 1, -10, 9.3, {-1e-4, 1e-4}, Simple},
        ZeroCase{"pole", "1/x", 1, -10, 10, {}, Simple},
        ZeroCase{"pole_off_the_grid", "1/x", 1, -10, 9.3, {}, Simple},
        ZeroCase{"even_pole", "1/x^2", 1, -10, 9.3, {}, Simple},
        ZeroCase{"hole", "x/x", 1, -10, 10, {}, Simple},
        ZeroCase{"hole_at_the_crossing", "x^2/x", 1, -10, 9.3, {}, Simple},
        ZeroCase{"jump_through_zero", "sgn[x]", 1, -10, 10, {}, Simple},
        ZeroCase{"jump_off_the_grid", "sgn[x-0.3]", 1, -10, 10, {}, Simple},
        ZeroCase{"floor_steps", "int[x]", 1, -2.5, 2.5, {}, Simple},
        ZeroCase{"constant", "a", 2, -10, 10, {}, Simple},
        ZeroCase{"zero_constant_is_flat", "a", 0, -10, 10, {}, Simple},
        ZeroCase{"no_real_zero", "x^2+0.000001", 1, -10, 10, {}, Simple}),
    [](const auto& info) { return std::string(info.param.name); });

struct ExtremaCase {
    const char* name;
    const char* expression;
    double xMin, xMax;
    std::vector<calc::Extremum> extrema;
};

std::ostream& operator<<(std::ostream& out, const ExtremaCase& c) {
    return out << c.name;
}

class Extrema : public ::testing::TestWithParam<ExtremaCase> {};

// x is checked only to Touching but y to 1e-12. Near a smooth extremum the value changes with the
// square of the x error, so an x off by 1e-9 still gives a y within that.
TEST_P(Extrema, AreInteriorMaximaAndMinimaOfContinuousStretches) {
    const ExtremaCase& c = GetParam();
    const std::vector<calc::Extremum> found =
        calc::FindExtrema(Compiled(c.expression), c.xMin, c.xMax, calc::MinimumSamples);
    ASSERT_EQ(found.size(), c.extrema.size());
    for (std::size_t i = 0; i < found.size(); ++i) {
        EXPECT_NEAR(found[i].x, c.extrema[i].x, Touching * std::max(1.0, std::fabs(found[i].x)));
        EXPECT_NEAR(found[i].y, c.extrema[i].y, 1e-12 * std::max(1.0, std::fabs(found[i].y)));
        EXPECT_EQ(found[i].maximum, c.extrema[i].maximum) << "point " << i;
    }
}

// Sine extrema in [−10, 10] are π/2 + kπ for k = −3 … 2, six points, with even k a maximum of 1.
// For k = −3, k % 2 is −1, still nonzero, so −5π/2 is a minimum of −1.
std::vector<calc::Extremum> SineExtrema() {
    std::vector<calc::Extremum> extrema;
    for (int k = -3; k <= 2; ++k)
        extrema.push_back({Pi / 2 + k * Pi, k % 2 == 0 ? 1.0 : -1.0, k % 2 == 0});
    return extrema;
}

// Only interior extrema of continuous stretches count. x² on [0, 10] has its minimum at an end and
// x³ only flattens. 1/x², tg[x], sin[x]/x (undefined at 0), jumps and a constant give none. The
// far and narrow cases check precision at x = 1000 and in a range 2.3e-6 wide.
INSTANTIATE_TEST_SUITE_P(
    Functions, Extrema,
    ::testing::Values(
        ExtremaCase{"sine", "sin[x]", -10, 10, SineExtrema()},
        ExtremaCase{"cubic", "x^3-3x", -10, 10, {{-1, 2, true}, {1, -2, false}}},
        ExtremaCase{"square_on_the_grid", "x^2", -10, 10, {{0, 0, false}}},
        ExtremaCase{"square_off_the_grid", "x^2", -10, 9.3, {{0, 0, false}}},
        ExtremaCase{"corner", "abs[x]", -10, 9.3, {{0, 0, false}}},
        ExtremaCase{"bell", "1/(1+x^2)", -10, 9.3, {{0, 1, true}}},
        ExtremaCase{"far_from_the_origin", "-(x-1000)^2+5", 990, 1013.7, {{1000, 5, true}}},
        ExtremaCase{"narrow_range", "(x-0.0000001)^2", -1e-6, 1.3e-6, {{1e-7, 0, false}}},
        ExtremaCase{"ends_do_not_count", "x^2", 0, 10, {}},
        ExtremaCase{"triple_zero", "x^3", -10, 10, {}},
        ExtremaCase{"even_pole", "1/x^2", -10, 9.3, {}},
        ExtremaCase{"even_pole_on_the_grid", "1/x^2", -10, 10, {}},
        ExtremaCase{"tangent", "tg[x]", -10, 10, {}},
        ExtremaCase{"removable_hole", "sin[x]/x", -1, 1.3, {}},
        ExtremaCase{"hole", "x/x", -10, 10, {}}, ExtremaCase{"jump", "sgn[x]", -10, 10, {}},
        ExtremaCase{"sawtooth", "x-int[x]", -2.5, 2.5, {}},
        ExtremaCase{"constant", "a", -10, 10, {}}),
    [](const auto& info) { return std::string(info.param.name); });

struct IntersectionCase {
    const char* name;
    const char* f;
    const char* g;
    std::vector<calc::CurvePoint> points;
    double tolerance;
};

std::ostream& operator<<(std::ostream& out, const IntersectionCase& c) {
    return out << c.name;
}

class Intersections : public ::testing::TestWithParam<IntersectionCase> {};

TEST_P(Intersections, AreTheZerosOfTheDifferenceOnTheFirstCurve) {
    const IntersectionCase& c = GetParam();
    const std::vector<calc::CurvePoint> found =
        calc::FindIntersections(Compiled(c.f), Compiled(c.g), -10, 10, calc::MinimumSamples);
    ASSERT_EQ(found.size(), c.points.size());
    for (std::size_t i = 0; i < found.size(); ++i) {
        EXPECT_NEAR(found[i].x, c.points[i].x, c.tolerance * std::max(1.0, std::fabs(found[i].x)));
        EXPECT_NEAR(found[i].y, c.points[i].y, c.tolerance * std::max(1.0, std::fabs(found[i].y)));
    }
}

// sin x = 0.5 at π/6 + 2kπ and 5π/6 + 2kπ. The seven listed, in ascending order, run from 5π/6 −
// 4π ≈ −9.95 to 5π/6 + 2π ≈ 8.90; π/6 − 4π ≈ −12.0 falls outside [−10, 10].
std::vector<calc::CurvePoint> SineAtHalf() {
    std::vector<calc::CurvePoint> points;
    for (const double x : {5 * Pi / 6 - 4 * Pi, Pi / 6 - 2 * Pi, 5 * Pi / 6 - 2 * Pi, Pi / 6,
                           5 * Pi / 6, Pi / 6 + 2 * Pi, 5 * Pi / 6 + 2 * Pi})
        points.push_back({x, 0.5});
    return points;
}

// 0.7390851332151607 is where cos x = x. Tangencies touch without crossing, so they use the looser
// tolerance. Identical curves give no points, and neither does 1/x against 0, although their
// difference changes sign at the pole.
INSTANTIATE_TEST_SUITE_P(
    Functions, Intersections,
    ::testing::Values(
        IntersectionCase{
            "cosine_and_line", "cos[x]", "x", {{0.7390851332151607, 0.7390851332151607}}, Simple},
        IntersectionCase{"sine_and_half", "sin[x]", "0.5", SineAtHalf(), Simple},
        IntersectionCase{"tangency", "x^2", "2x-1", {{1, 1}}, Touching},
        IntersectionCase{"tangent_exponential", "exp[x]", "x+1", {{0, 1}}, Touching},
        IntersectionCase{"parallel_lines", "x", "x+1", {}, Simple},
        IntersectionCase{"same_curve", "x", "x", {}, Simple},
        IntersectionCase{"pole_of_one_curve", "1/x", "0", {}, Simple}),
    [](const auto& info) { return std::string(info.param.name); });

// An empty range, a reversed one, an infinite end and a NaN end are all rejected, and both finders
// then return nothing.
TEST(CurveAnalysis, RangesThatCannotBeAnalysedGiveNothing) {
    const calc::Function sine = Compiled("sin[x]");
    for (const auto& [from, to] : {std::pair(1.0, 1.0), std::pair(2.0, -2.0),
                                   std::pair(-HUGE_VAL, 0.0), std::pair(0.0, std::nan(""))}) {
        EXPECT_FALSE(calc::IsAnalysableRange(from, to));
        EXPECT_TRUE(calc::FindZeros(sine, from, to, calc::MinimumSamples).empty());
        EXPECT_TRUE(calc::FindExtrema(sine, from, to, calc::MinimumSamples).empty());
    }
}

// Only time is checked: all three finders over ±1e300 and ±NoBound must finish within 20 seconds
// together.
TEST(CurveAnalysis, HugeRangesFinishQuickly) {
    const auto start = std::chrono::steady_clock::now();
    for (const double end : {1e300, NoBound}) {
        const calc::Function sine = Compiled("sin[x]");
        calc::FindZeros(sine, -end, end, calc::MinimumSamples);
        calc::FindExtrema(sine, -end, end, calc::MinimumSamples);
        calc::FindIntersections(sine, Compiled("cos[x]"), -end, end, calc::MinimumSamples);
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
}

TEST(CurveAnalysis, MoreSamplesSeeNarrowerFeatures) {
    // Two sign changes 1e-4 apart in a sample step of 0.002: the zero between them only
    // shows with more samples.
    const calc::Function f = Compiled("(x-0.25)*(x-0.2501)*(x-0.2502)");
    // A million samples over 19.3 units give a step near 1.9e-5, finer than the 1e-4 gap, so all
    // three zeros appear.
    EXPECT_LT(calc::FindZeros(f, -10, 9.3, calc::MinimumSamples).size(), 3u);
    ExpectNear(calc::FindZeros(f, -10, 9.3, 1000000), {0.25, 0.2501, 0.2502}, Simple);
}

// f(2) is 6 with ConstA set to 3. The curve begins at RangeBegin −1 inside the given −10, while
// its end stays 10. The code x,x yields no curve.
TEST(CurveAnalysis, ExplicitCurveOfARecordUsesItsConstantAndRange) {
    FunctionRecord record;
    record.Code = QStringLiteral("y,x,a,*");
    record.ConstA = 3;
    record.RangeBegin = -1;
    const auto curve = calc::ExplicitCurveOf(record, -10, 10);
    ASSERT_TRUE(curve);
    EXPECT_EQ(curve->f(2), 6);
    EXPECT_EQ(curve->begin, -1);
    EXPECT_EQ(curve->end, 10);
    record.Code = QStringLiteral("x,x");
    EXPECT_FALSE(calc::ExplicitCurveOf(record, -10, 10));
}

}  // namespace
