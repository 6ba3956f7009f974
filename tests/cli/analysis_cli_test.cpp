/*
 * Runs the command-line tool's roots, extrema and intersect commands and checks the exit code,
 * standard output and error text. Each run uses a fresh temporary folder as its home. Found values
 * print one per line, with fields separated by tabs. Bad expressions or ranges give exit code 1
 * with a message; malformed arguments give exit code 2. Numbers parses the printed lines so
 * precise results can be compared with tolerances.
 */
#include "cli_runner.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// User folders of its own: no startup module or settings of the machine's user leak in.
struct AnalysisCli : ::testing::Test {
    // The temporary folder is created with the fixture and removed when it is destroyed, so each
    // test starts from an empty home.
    CliResult run(const QStringList& arguments) { return RunCliAtHome(arguments, dir.path()); }
    QTemporaryDir dir;
};

class AnalysisCliTexts : public AnalysisCli, public ::testing::WithParamInterface<CliCase> {};

TEST_P(AnalysisCliTexts, PrintWhatTheyFindOrWhyNot) {
    ExpectPrinted(run(GetParam().arguments), GetParam());
}

// Roots print ascending with 15 significant digits. --a 2 makes x²−a have roots ±1.4142135623731.
// After "--", "-x" is read as the expression. An option after the expression counts as an extra
// positional argument and ends with exit code 2. Finding nothing still exits 0 with no output.
INSTANTIATE_TEST_SUITE_P(
    Commands, AnalysisCliTexts,
    ::testing::Values(
        CliCase{"roots_ascending_with_15_digits",
                {"roots", "sin[x]", "-4", "0"},
                0,
                "-3.14159265358979\n0\n",
                ""},
        CliCase{"constant_a",
                {"roots", "--a", "2", "x^2-a", "-10", "10"},
                0,
                "-1.4142135623731\n1.4142135623731\n",
                ""},
        CliCase{"system_module_function",
                {"roots", "sinc[x]", "1", "7"},
                0,
                "3.14159265358979\n6.28318530717959\n",
                ""},
        CliCase{"options_end_at_double_dash", {"roots", "--", "-x", "-1", "1"}, 0, "0\n", ""},
        CliCase{"extremum_fields", {"extrema", "x^2+1", "-10", "10"}, 0, "0\t1\tmin\n", ""},
        CliCase{"intersection_fields", {"intersect", "x", "2-x", "-10", "10"}, 0, "1\t1\n", ""},
        CliCase{"nothing_found", {"roots", "1/x", "-10", "10"}, 0, "", ""},
        CliCase{"no_extremum", {"extrema", "tg[x]", "-10", "10"}, 0, "", ""},
        CliCase{"bad_expression", {"roots", "sin(x)", "0", "1"}, 1, "", "非法字符在4\n"},
        CliCase{
            "bad_second_expression", {"intersect", "x", "x+", "0", "1"}, 1, "", "非法字符在3\n"},
        CliCase{"range_not_a_number", {"roots", "x", "a", "1"}, 1, "", "不是数字: a\n"},
        CliCase{"empty_range", {"extrema", "x", "1", "1"}, 1, "", "区间有误: XMIN 必须小于 XMAX\n"},
        CliCase{
            "reversed_range", {"roots", "x", "1", "-1"}, 1, "", "区间有误: XMIN 必须小于 XMAX\n"},
        CliCase{"missing_range_end", {"roots", "x", "1"}, 2, "", nullptr},
        CliCase{"second_expression_missing", {"intersect", "x", "0", "1"}, 2, "", nullptr},
        CliCase{"a_not_a_number", {"roots", "--a", "b", "x", "0", "1"}, 2, "", nullptr},
        CliCase{"unknown_option", {"extrema", "--b", "1", "x", "0", "1"}, 2, "", nullptr},
        CliCase{"option_after_the_expression_is_positional",
                {"roots", "x", "--a", "0", "1"},
                2,
                "",
                nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// The numbers of each line, parsed.
std::vector<std::vector<double>> Numbers(const QString& out) {
    std::vector<std::vector<double>> lines;
    for (const QString& line : out.split(u'\n', Qt::SkipEmptyParts)) {
        std::vector<double> fields;
        for (const QString& field : line.split(u'\t')) {
            bool ok = false;
            const double value = field.toDouble(&ok);
            // Non-numeric fields are dropped, so "-1\t2\tmax" becomes {-1, 2}.
            if (ok) fields.push_back(value);
        }
        lines.push_back(fields);
    }
    return lines;
}

// x³−3x has a maximum of 2 at x = −1 and a minimum of −2 at x = 1, printed in that order.
TEST_F(AnalysisCli, ExtremaAreFoundPreciselyAndNamed) {
    const CliResult r = run({"extrema", "x^3-3x", "-10", "10"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QStringList lines = r.out.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral("\tmax")));
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral("\tmin")));
    const auto numbers = Numbers(r.out);
    EXPECT_NEAR(numbers[0][0], -1, 1e-9);
    EXPECT_NEAR(numbers[0][1], 2, 1e-12);
    EXPECT_NEAR(numbers[1][0], 1, 1e-9);
    EXPECT_NEAR(numbers[1][1], -2, 1e-12);
}

// x² and 2x−1 only touch at (1,1), and that point is printed once.
TEST_F(AnalysisCli, TangencyIsOnePointOnTheFirstCurve) {
    const CliResult r = run({"intersect", "x^2", "2x-1", "-10", "10"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const auto numbers = Numbers(r.out);
    ASSERT_EQ(numbers.size(), 1u);
    EXPECT_NEAR(numbers[0][0], 1, 1e-9);
    EXPECT_NEAR(numbers[0][1], 1, 1e-9);
}

// Only the exit code is checked: a range of ±1E+300 must still finish without an error.
TEST_F(AnalysisCli, HugeRangeAnswers) {
    const CliResult r = run({"roots", "sin[x]", "-1E+300", "1E+300"});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
}

}  // namespace
