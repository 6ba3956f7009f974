/*
 * Tests the four line solvers, which read numbers from text boxes and return LineAnswers texts.
 * solve dispatches each case to its solver by Problem. Point distance takes x1, y1, x2, y2.
 * Point-to-line and reflection take a point followed by A, B and C of the line Ax+By+C=0, and two
 * lines take A1, B1, C1, A2, B2, C2. Answers hold a main text, an angle and an arc tangent. On an
 * unreadable box the main text names the box, failedBox gives its index and the others stay empty.
 */
#include "calc/line_solver.h"

#include <gtest/gtest.h>

namespace {

// Selects which solver a case runs.
enum Problem { PointDistance, PointLineDistance, TwoLines, Reflection };

struct SolverCase {
    const char* name;
    Problem problem;
    QStringList boxes;
    const char* first;
    const char* angle;
    const char* arcTangent;
};

calc::LineAnswers solve(Problem problem, const QStringList& boxes) {
    switch (problem) {
        case PointDistance:
            return calc::SolvePointDistance(boxes);
        case PointLineDistance:
            return calc::SolvePointLineDistance(boxes);
        case TwoLines:
            return calc::SolveTwoLines(boxes);
        case Reflection:
            return calc::SolveReflection(boxes);
    }
    // Reached only for a value outside the enum.
    return {};
}

class LineSolver : public ::testing::TestWithParam<SolverCase> {};

TEST_P(LineSolver, Answers) {
    const SolverCase& c = GetParam();
    const calc::LineAnswers answers = solve(c.problem, c.boxes);
    EXPECT_EQ(answers.first, QString::fromUtf8(c.first));
    EXPECT_EQ(answers.angle, QString::fromUtf8(c.angle));
    EXPECT_EQ(answers.arcTangent, QString::fromUtf8(c.arcTangent));
}

INSTANTIATE_TEST_SUITE_P(
    Problems, LineSolver,
    ::testing::Values(
        SolverCase{"two_points", PointDistance, {"0", "0", "3", "4"}, "5", "", ""},
        SolverCase{
            "point_boxes_allow_blanks", PointDistance, {" 1.5", "-2 ", "1.5", "+2"}, "4", "", ""},
        SolverCase{"point_to_line", PointLineDistance, {"0", "0", "3", "4", "-10"}, "2", "", ""},
        SolverCase{"point_to_all_zero_line",
                   PointLineDistance,
                   {"1", "1", "0", "0", "5"},
                   "系数不能全输入0!",
                   "",
                   ""},
        SolverCase{"perpendicular_lines",
                   TwoLines,
                   {"1", "-1", "0", "1", "1", "-2"},
                   "(1,1)",
                   "90°",
                   "ArcTg ∞"},
        SolverCase{"axes", TwoLines, {"1", "0", "0", "0", "1", "0"}, "(0,0)", "90°", "ArcTg ∞"},
        SolverCase{"crossing_at_45_degrees",
                   TwoLines,
                   {"1", "0", "-1", "1", "-1", "0"},
                   "(1,1)",
                   "45°",
                   "ArcTg 1"},
        SolverCase{"parallel_lines",
                   TwoLines,
                   {"1", "2", "1", "2", "4", "6"},
                   "平行,距离0.894427190999916",
                   "0°",
                   "ArcTg 0"},
        SolverCase{"same_line", TwoLines, {"1", "1", "0", "2", "2", "0"}, "重合", "0°", "ArcTg 0"},
        SolverCase{"horizontal_parallels",
                   TwoLines,
                   {"0", "1", "-1", "0", "2", "4"},
                   "平行,距离3",
                   "0°",
                   "ArcTg 0"},
        SolverCase{"same_horizontal_line",
                   TwoLines,
                   {"0", "1", "-1", "0", "-3", "3"},
                   "重合",
                   "0°",
                   "ArcTg 0"},
        SolverCase{"vertical_parallels",
                   TwoLines,
                   {"2", "0", "2", "1", "0", "-2"},
                   "平行,距离3",
                   "0°",
                   "ArcTg 0"},
        SolverCase{"second_line_all_zero",
                   TwoLines,
                   {"1", "1", "0", "0", "0", "3"},
                   "系数不能全输入0!",
                   "",
                   ""},
        SolverCase{"first_line_all_zero",
                   TwoLines,
                   {"0", "0", "3", "1", "1", "0"},
                   "系数不能全输入0!",
                   "",
                   ""},
        SolverCase{
            "reflection_on_the_line", Reflection, {"1", "1", "1", "-1", "0"}, "(1,1)", "", ""},
        SolverCase{"reflection_across", Reflection, {"2", "0", "1", "1", "0"}, "(0,-2)", "", ""},
        SolverCase{
            "reflection_with_offset", Reflection, {"0", "0", "0", "1", "-1"}, "(0,2)", "", ""},
        SolverCase{"reflection_in_all_zero_line",
                   Reflection,
                   {"2", "0", "0", "0", "1"},
                   "系数不能全输入0!",
                   "",
                   ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Numbers the arithmetic cannot hold answer with the description of the fault.
INSTANTIATE_TEST_SUITE_P(
    Faults, LineSolver,
    ::testing::Values(
        SolverCase{"square_overflows", PointDistance, {"1E200", "0", "0", "0"}, "溢出", "", ""},
        SolverCase{
            "crossing_too_far", TwoLines, {"1E-300", "1", "-1E10", "0", "1", "0"}, "溢出", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

struct BoxCase {
    const char* name;
    Problem problem;
    QStringList boxes;
    // Zero-based index of the box that could not be read.
    int failedBox;
    const char* answer;
};

class UnreadableBox : public ::testing::TestWithParam<BoxCase> {};

// A box that is no number, or a number without a value as a double, is named in the answer
// and pointed at; the other answers stay empty.
TEST_P(UnreadableBox, IsNamed) {
    const BoxCase& c = GetParam();
    const calc::LineAnswers answers = solve(c.problem, c.boxes);
    EXPECT_EQ(answers.first, QString::fromUtf8(c.answer));
    EXPECT_EQ(answers.failedBox, c.failedBox);
    EXPECT_EQ(answers.angle, QString());
    EXPECT_EQ(answers.arcTangent, QString());
}

// Empty boxes, letters, expressions such as "2*3" and a decimal comma count as no number. Where
// two boxes are bad, the earlier one (index 2, not 4) is named. Numbers beyond the doubles, such
// as 1E400 or -1E999, get the undefined-value message instead.
INSTANTIATE_TEST_SUITE_P(
    Boxes, UnreadableBox,
    ::testing::Values(
        BoxCase{"letters", PointDistance, {"0", "abc", "3", "4"}, 1, "“点1 Y”类型不匹配"},
        BoxCase{"empty_box",
                PointLineDistance,
                {"0", "0", "", "4", "1"},
                2,
                "“直线 X的系数”类型不匹配"},
        BoxCase{"expression_is_no_number",
                TwoLines,
                {"1", "1", "0", "1", "2*3", "0"},
                4,
                "“直线2 Y的系数”类型不匹配"},
        BoxCase{"decimal_comma", Reflection, {"1,5", "0", "1", "1", "0"}, 0, "“点 X”类型不匹配"},
        BoxCase{"first_bad_box_is_named",
                TwoLines,
                {"1", "1", "x", "1", "y", "0"},
                2,
                "“直线1 常数项”类型不匹配"},
        BoxCase{"number_too_big", PointDistance, {"1E400", "0", "0", "0"}, 0, "“点1 X”的值无定义!"},
        BoxCase{"coefficient_too_big",
                PointLineDistance,
                {"0", "0", "1", "-1E999", "0"},
                3,
                "“直线 Y的系数”的值无定义!"},
        BoxCase{"constant_too_big",
                TwoLines,
                {"1", "1", "0", "1", "2", "1E309"},
                5,
                "“直线2 常数项”的值无定义!"},
        BoxCase{"reflected_point_too_big",
                Reflection,
                {"0", "1E400", "1", "1", "0"},
                1,
                "“点 Y”的值无定义!"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
