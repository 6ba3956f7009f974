/*
 * Tests calc::Calculate and the numeric routines behind it. Calculate reads a mode, an expression
 * and the x, x2 and a boxes, each of which is itself an expression. It fills results.y and
 * results.y2 with display text, or reports a failure naming a box and a character position.
 * DerivativeStep, IntegralOver and LimitsAt are also exercised directly, along with their endings
 * on undefined values, overflow and a Progress callback that gives up. The a box carries over
 * between calls through currentConstA, and display letters rename the variables and box labels.
 */
#include "calc/function_calculator.h"

#include "core/constants.h"
#include "core/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace {

using calc::Calculation;

struct CalcCase {
    const char* name;
    int mode;
    const char* expression;
    const char* x;
    const char* x2;
    const char* a;
    // An empty optional means the result box is left empty.
    std::optional<QString> y;
    std::optional<QString> y2;
};

// Lets gtest print the case name when a parameterised case fails.
std::ostream& operator<<(std::ostream& out, const CalcCase& c) {
    return out << c.name;
}

// Each call starts from currentConstA = 0. The default x2 of "0" and a of "1" are for modes that
// do not use those boxes.
Calculation run(int mode, const QString& expression, const QString& x, const QString& x2 = "0",
                const QString& a = "1", const DisplayLetters& letters = {}) {
    calc::Request request{mode, expression, x, x2, a};
    double currentConstA = 0;
    return calc::Calculate(request, calc::Environment{letters, nullptr}, currentConstA);
}

class CalculatorResults : public ::testing::TestWithParam<CalcCase> {};

TEST_P(CalculatorResults, ShowsWhatTheResultBoxesShow) {
    const CalcCase& c = GetParam();
    const Calculation calculation =
        run(c.mode, QString::fromUtf8(c.expression), QString::fromUtf8(c.x),
            QString::fromUtf8(c.x2), QString::fromUtf8(c.a));
    // Checks that the calculation succeeded before comparing results, printing the error message
    // otherwise.
    ASSERT_EQ(calculation.failure, Calculation::None) << calculation.errorMessage.toStdString();
    EXPECT_EQ(calculation.results.y, c.y);
    EXPECT_EQ(calculation.results.y2, c.y2);
}

// The text compared wherever a result has no finite value: a pole, an undefined point or an
// overflowing sum.
const QString Overflow = QStringLiteral("溢出");

// Worked cases: y²+a with y = 3 and a = 2 gives 11. 2θ at π shows 15 significant digits,
// 6.28318530717958. a = sqrt[4] = 2 and x = 2^3 = 8 give 16. For limits, y holds the left limit
// and y2 the right one: abs[x]/x at 0 gives -1 and 1. Where the function is defined at the point,
// y2 holds 精确值 instead. An x2 box that is undefined but unused by the mode does not fail.
INSTANTIATE_TEST_SUITE_P(
    Modes, CalculatorResults,
    ::testing::Values(
        CalcCase{"sine_at_0", calc::ValueY, "sin[x]", "0", "0", "1", "0", {}},
        CalcCase{"second_box_unused_by_the_mode", calc::ValueY, "x", "2", "0/0", "1", "2", {}},
        CalcCase{"reciprocal_at_0_overflows", calc::ValueY, "1/x", "0", "0", "1", Overflow, {}},
        CalcCase{"negative_zero_shows_0", calc::ValueY, "x*(0-1)", "0", "0", "1", "0", {}},
        CalcCase{"x_of_y_uses_y", calc::ValueX, "y^2+a", "3", "0", "2", "11", {}},
        CalcCase{"rho_of_theta_uses_theta",
                 calc::ValueRho,
                 "2θ",
                 "pi",
                 "0",
                 "1",
                 "6.28318530717958",
                 {}},
        CalcCase{"theta_of_rho_uses_rho", calc::ValueTheta, "ρ/2", "1", "0", "1", "0.5", {}},
        CalcCase{"boxes_take_expressions", calc::ValueY, "a*x", "2^3", "0", "sqrt[4]", "16", {}},
        CalcCase{
            "derivative_of_a_pole_overflows", calc::Derivative, "1/x", "0", "0", "1", Overflow, {}},
        CalcCase{"integral_of_an_empty_interval_shows_nothing",
                 calc::Integral,
                 "x",
                 "2",
                 "2",
                 "1",
                 {},
                 {}},
        CalcCase{"integral_over_an_undefined_point_overflows",
                 calc::Integral,
                 "sqrt[x]",
                 "-1",
                 "1",
                 "1",
                 Overflow,
                 {}},
        CalcCase{"limit_where_defined_is_exact", calc::Limit, "x^2", "2", "1E-323", "1", "4",
                 QStringLiteral("精确值")},
        CalcCase{"limit_of_sinc", calc::Limit, "sin[x]/x", "0", "1E-323", "1", "1", "1"},
        CalcCase{"limit_of_a_jump", calc::Limit, "abs[x]/x", "0", "1E-323", "1", "-1", "1"},
        CalcCase{"limit_of_a_one_sided_function", calc::Limit, "sqrt[x]/sqrt[x]", "0", "1E-323",
                 "1", Overflow, "1"}),
    [](const auto& info) { return std::string(info.param.name); });

// DerivativeStep(x) is the first doubling of the smallest step that changes x, times 1e11. For 3
// that step is 2^-51, giving 4.44089209850063E-05. For 0 it is 1e-323 itself. At 1.7e308 the step
// must still be finite.
TEST(CalculatorDerivative, StepIsFoundByDoublingFromTheSmallestStep) {
    EXPECT_EQ(NumberText(calc::DerivativeStep(3)), QStringLiteral("4.44089209850063E-05"));
    EXPECT_EQ(calc::DerivativeStep(1), std::ldexp(1.0, -52) * 1e11);  // 1 + 2^-53 ties to 1
    EXPECT_EQ(calc::DerivativeStep(0), 1e-323 * 1e11);
    EXPECT_TRUE(std::isfinite(calc::DerivativeStep(1.7e308)));

    const Calculation square = run(calc::Derivative, "x^2", "3");
    ASSERT_TRUE(square.results.y);
    EXPECT_NEAR(square.results.y->toDouble(), 6.0, 1e-9);
}

// Left points go from 0 upward by adding width/10000 each time. The rounding of the repeated
// additions lets a 10001st point land just below 1. That is why the sum is 0.333283335 + 0.0001 =
// 0.333383335 instead of 1/3. Swapping the ends must give the same text.
TEST(CalculatorIntegral, SumsTheLeftPointsByRepeatedAddition) {
    int points = 0;
    double last = 0;
    const calc::Function square = [&](double t) {
        ++points;
        last = t;
        return t * t;
    };
    const calc::Results results = calc::IntegralOver(square, 0, 1);
    EXPECT_EQ(points, 10001);
    EXPECT_LT(last, 1.0);
    ASSERT_TRUE(results.y);
    EXPECT_NEAR(results.y->toDouble(), 0.333383335, 1e-9);
    EXPECT_EQ(calc::IntegralOver(square, 1, 0).y, results.y);
}

TEST(CalculatorIntegral, IntervalsThatCannotBeSteppedOverflowInsteadOfHanging) {
    int points = 0;
    const calc::Function one = [&](double) {
        ++points;
        return 1.0;
    };
    // The step is far below one unit in the last place of t: t would never move.
    EXPECT_EQ(calc::IntegralOver(one, 1e20, 1e20 + 16384).y, Overflow);
    // The width itself overflows.
    EXPECT_EQ(calc::IntegralOver(one, -1e308, 1e308).y, Overflow);
    // The width is so small that its ten-thousandth is 0.
    EXPECT_EQ(calc::IntegralOver(one, 0, 1e-320).y, Overflow);
    // All three intervals are rejected after evaluating at most two points, before any loop could
    // start.
    EXPECT_LE(points, 2);
    // A sum that overflows is no number either.
    EXPECT_EQ(calc::IntegralOver([](double) { return 1e308; }, 0, 1e10).y, Overflow);
}

// Every value is undefined, so both sides end with no value shown as Overflow. The number of calls
// is bounded.
TEST(CalculatorLimits, EndWithoutAnyDefinedValue) {
    int points = 0;
    const calc::Function nowhere = [&](double) {
        ++points;
        return UndefinedValue;
    };
    const calc::Results results = calc::LimitsAt(nowhere, 0, 1e-323);
    EXPECT_EQ(results.y, Overflow);
    EXPECT_EQ(results.y2, Overflow);
    EXPECT_LT(points, 1400);  // δ reaches 0 after about 630 divisions on each side
}

TEST(CalculatorLimits, ArgumentsBeyondTheDoublesAreSkipped) {
    // x + δ overflows for the first δ on the right; the left side still converges.
    const calc::Results results =
        calc::LimitsAt([](double t) { return t == 1e308 ? UndefinedValue : 2.0; }, 1e308, 1e-323);
    EXPECT_EQ(results.y, QStringLiteral("2"));
    EXPECT_EQ(results.y2, QStringLiteral("2"));
}

// stop returns false at its first call. Each computation asks once, gives up, and leaves y empty,
// so there are exactly two calls in total.
TEST(CalculatorProgress, GivingUpLeavesTheBoxes) {
    int calls = 0;
    const calc::Progress stop = [&] {
        ++calls;
        return false;
    };
    const calc::Function one = [](double) { return 1.0; };
    EXPECT_FALSE(calc::IntegralOver(one, 0, 1, stop).y);
    EXPECT_FALSE(
        calc::LimitsAt([](double t) { return t == 0 ? UndefinedValue : t; }, 0, -1, stop).y);
    EXPECT_EQ(calls, 2);
}

struct FailureCase {
    const char* name;
    int mode;
    const char* expression;
    const char* x;
    const char* x2;
    const char* a;
    Calculation::Failure failure;
    // 0 means the box as a whole has no value, rather than a bad character.
    int position;
    const char* message;
};

class CalculatorFailures : public ::testing::TestWithParam<FailureCase> {};

TEST_P(CalculatorFailures, NameTheBoxAndTheCharacter) {
    const FailureCase& c = GetParam();
    const Calculation calculation =
        run(c.mode, QString::fromUtf8(c.expression), QString::fromUtf8(c.x),
            QString::fromUtf8(c.x2), QString::fromUtf8(c.a));
    EXPECT_EQ(calculation.failure, c.failure);
    EXPECT_EQ(calculation.errorPosition, c.position);
    EXPECT_EQ(calculation.errorMessage, QString::fromUtf8(c.message));
    // A failure leaves the result boxes empty.
    EXPECT_FALSE(calculation.results.y);
}

// x_box_first shows that the x box is checked before the other boxes and the expression. The x2
// box is parsed even in a mode that does not use it. Round brackets are rejected at their
// position. ValueX expects y, so x is an unknown character.
INSTANTIATE_TEST_SUITE_P(
    Errors, CalculatorFailures,
    ::testing::Values(FailureCase{"x_box", calc::ValueY, "x", "1+", "0", "1", Calculation::BoxX, 3,
                                  "非法字符在3"},
                      FailureCase{"x_box_first", calc::ValueY, "x(", "x", "x", "x",
                                  Calculation::BoxX, 1, "非法字符在1"},
                      FailureCase{"hidden_x2_box_is_read_too", calc::ValueY, "x", "1", "2*", "1",
                                  Calculation::BoxX2, 3, "非法字符在3"},
                      FailureCase{"a_box", calc::Integral, "x", "1", "2", "[1", Calculation::BoxA,
                                  3, "括号不配对在3"},
                      FailureCase{"round_brackets", calc::ValueY, "sin(x)", "0", "0", "1",
                                  Calculation::Expression, 4, "非法字符在4"},
                      FailureCase{"letter_of_another_mode", calc::ValueX, "x^2", "0", "0", "1",
                                  Calculation::Expression, 1, "非法字符在1"}),
    [](const auto& info) { return std::string(info.param.name); });

// A box without a value fails as a whole (position 0), named by its label without "=".
INSTANTIATE_TEST_SUITE_P(
    UndefinedBoxes, CalculatorFailures,
    ::testing::Values(FailureCase{"x", calc::ValueY, "sin[x]", "0/0", "0", "1", Calculation::BoxX,
                                  0, "“x”的值无定义!"},
                      FailureCase{"theta", calc::ValueRho, "θ", "1/0", "0", "1", Calculation::BoxX,
                                  0, "“θ”的值无定义!"},
                      FailureCase{"derivative_point", calc::Derivative, "x", "ln[0]", "0", "1",
                                  Calculation::BoxX, 0, "“x”的值无定义!"},
                      FailureCase{"lower_end", calc::Integral, "x", "sqrt[-1]", "1", "1",
                                  Calculation::BoxX, 0, "“x从”的值无定义!"},
                      FailureCase{"upper_end", calc::Integral, "x", "0", "1/0", "1",
                                  Calculation::BoxX2, 0, "“到”的值无定义!"},
                      FailureCase{"tolerance", calc::Limit, "x", "0", "0/0", "1",
                                  Calculation::BoxX2, 0, "“精度”的值无定义!"},
                      FailureCase{"a", calc::ValueY, "x", "1", "0", "ln[0]", Calculation::BoxA, 0,
                                  "“a”的值无定义!"},
                      FailureCase{"a_before_a_bad_expression", calc::ValueY, "sin(x)", "1", "0",
                                  "1/0", Calculation::BoxA, 0, "“a”的值无定义!"}),
    [](const auto& info) { return std::string(info.param.name); });

// The x box holds "a" and is evaluated with the a held before the call (7). Only afterwards does
// currentConstA take the a box's 5, so the second call shows 5.
TEST(CalculatorState, ConstantStaysAtTheCalculatorsValue) {
    calc::Request request{calc::ValueY, "x", "a", "0", "5"};
    double currentConstA = 7;
    calc::Calculation calculation = calc::Calculate(request, calc::Environment{}, currentConstA);
    EXPECT_EQ(calculation.results.y, QStringLiteral("7"));  // the box saw the previous a
    EXPECT_EQ(currentConstA, 5);
    calculation = calc::Calculate(request, calc::Environment{}, currentConstA);
    EXPECT_EQ(calculation.results.y, QStringLiteral("5"));
}

// With x shown as t and a as k, "t^2+k" at 3 with k = 2 gives 11. A plain x is now an unknown
// character, and the limit point's label becomes "t→".
TEST(CalculatorLetters, FollowTheDisplayLetters) {
    DisplayLetters letters;
    letters.LetterX = QStringLiteral("t");
    letters.LetterA = QStringLiteral("k");
    EXPECT_EQ(run(calc::ValueY, "t^2+k", "3", "0", "2", letters).results.y, QStringLiteral("11"));
    EXPECT_EQ(run(calc::ValueY, "x", "3", "0", "2", letters).failure, Calculation::Expression);
    EXPECT_EQ(run(calc::Limit, "t", "0/0", "0", "2", letters).errorMessage,
              QStringLiteral("“t→”的值无定义!"));
    EXPECT_EQ(run(calc::ValueY, "t", "0", "0", "0/0", letters).errorMessage,
              QStringLiteral("“k”的值无定义!"));
}

}  // namespace
