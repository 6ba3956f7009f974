/*
 * Runs the calc command of curvista-cli as a child process and checks its exit code and what it
 * prints, one table row per case. The CalcCli fixture puts "calc" in front of each argument list
 * and points the child's user folders at a fresh temporary folder for each test. This keeps a
 * store file written by one test from reaching another. Exit code 0 means values were printed, 1
 * means the program reported an error in an expression or value, and 2 means the command line
 * itself was rejected.
 */
#include "cli_runner.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct CalcCli : ::testing::Test {
    // User folders of its own: no startup module or settings of the machine's user leak in.
    CliResult run(const QStringList& arguments) {
        // The mode and its boxes follow "calc", and so does any option, such as run({"--a", "2",
        // "y", ...}).
        return RunCliAtHome(QStringList{QStringLiteral("calc")} + arguments, dir.path());
    }
    // GoogleTest builds a new fixture for each test, so every test and every table row starts with
    // an empty folder that holds no store.
    QTemporaryDir dir;
};

// Joins the fixture's folder handling to a row parameter, so one TEST_P body serves every CliCase
// below.
class CalcCliCases : public CalcCli, public ::testing::WithParamInterface<CliCase> {};

TEST_P(CalcCliCases, PrintsTheResultBoxes) {
    // ExpectPrinted checks stderr only for rows whose err is not nullptr, so the usage rows with
    // code 2 accept any message.
    ExpectPrinted(run(GetParam().arguments), GetParam());
}

// Rows give name, arguments, exit code, stdout and stderr. A limit prints two lines, the left-hand
// one first, as abs[x]/x at 0 gives -1 then 1. Error positions count from 1, so the "(" in
// "sin(x)" is at 4, and "1+" fails at 3, one past its end. An option is read only before the mode:
// after "y" the text "--a" is the point box and fails at its second minus. An empty integral from
// 2 to 2 prints nothing and still exits 0.
INSTANTIATE_TEST_SUITE_P(
    Commands, CalcCliCases,
    ::testing::Values(
        CliCase{"value", {"y", "sin[x]+a", "0"}, 0, "1\n", ""},
        CliCase{"options_first_then_positional", {"--a", "-2", "x", "a*y", "-3"}, 0, "6\n", ""},
        CliCase{"polar", {"rho", "2θ", "pi"}, 0, "6.28318530717958\n", ""},
        CliCase{"system_module_function", {"limit", "sinc[x]", "0"}, 0, "1\n1\n", ""},
        CliCase{"undefined_value", {"y", "1/x", "0"}, 0, "溢出\n", ""},
        CliCase{"derivative_of_a_pole", {"derivative", "1/x", "0"}, 0, "溢出\n", ""},
        CliCase{"integral", {"integral", "x^2", "1", "0"}, 0, "0.333383334999943\n", ""},
        CliCase{"empty_integral", {"integral", "x", "2", "2"}, 0, "", ""},
        CliCase{"limit_with_the_default_tolerance", {"limit", "abs[x]/x", "0"}, 0, "-1\n1\n", ""},
        CliCase{"limit_at_a_defined_point", {"limit", "x^2", "2"}, 0, "4\n精确值\n", ""},
        CliCase{"one_sided_limit", {"limit", "sqrt[x]/sqrt[x]", "0"}, 0, "溢出\n1\n", ""},
        CliCase{"bad_expression", {"y", "sin(x)", "0"}, 1, "", "非法字符在4\n"},
        CliCase{"bad_box", {"y", "x", "1+"}, 1, "", "非法字符在3\n"},
        CliCase{"bad_a", {"--a", "[2", "y", "x", "1"}, 1, "", "括号不配对在3\n"},
        CliCase{"point_without_a_value", {"y", "x^2", "0/0"}, 1, "", "“x”的值无定义!\n"},
        CliCase{"end_without_a_value", {"integral", "x", "0", "1/0"}, 1, "", "“到”的值无定义!\n"},
        CliCase{"a_without_a_value", {"--a", "ln[0]", "y", "x", "1"}, 1, "", "“a”的值无定义!\n"},
        CliCase{"second_box_unused_by_the_mode", {"y", "x", "2", "0/0"}, 0, "2\n", ""},
        CliCase{"unknown_mode", {"z", "x", "1"}, 2, "", nullptr},
        CliCase{"unknown_option", {"--b", "1", "y", "x", "1"}, 2, "", nullptr},
        CliCase{"option_after_mode_is_positional", {"y", "x", "--a", "1"}, 1, "", "非法字符在2\n"},
        CliCase{"missing_point", {"y", "x"}, 2, "", nullptr},
        CliCase{"integral_needs_both_ends", {"integral", "x", "1"}, 2, "", nullptr},
        CliCase{"too_many_arguments", {"limit", "x", "1", "2", "3"}, 2, "", nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CalcCli, UsesTheStoredLetters) {
    // The store lives under the XDG data and config home that RunCliAtHome sets, in
    // VQSoft/Curvista.
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("VQSoft/Curvista")));
    QFile store(dir.filePath(QStringLiteral("VQSoft/Curvista/registry.txt")));
    ASSERT_TRUE(store.open(QIODevice::WriteOnly));
    // The store has a section header line and then one "name" = type:value line per setting. Here
    // the variable letter becomes t and the parameter letter becomes k.
    store.write(
        "[HKEY_CURRENT_USER\\Software\\VQSoft\\Curvista\\Settings]\n"
        "\"LetterX\" = sz:\"t\"\n\"LetterA\" = sz:\"k\"\n");
    store.close();
    // With a = 2, the derivative of k*t at t = 5 is 2, so the stored letters are read.
    CliResult r = run({QStringLiteral("--a"), QStringLiteral("2"), QStringLiteral("derivative"),
                       QStringLiteral("k*t"), QStringLiteral("5")});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, QStringLiteral("2\n"));
    // Once the letter is t, "x" is no longer the variable, and the parse fails at its first
    // character.
    r = run({QStringLiteral("y"), QStringLiteral("x"), QStringLiteral("1")});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err, QStringLiteral("非法字符在1\n"));
}

TEST_F(CalcCli, ReportsACodeTooBigForTheStack) {
    QStringList elements;
    // Builds "max[{x,x,...}]" with 1100 elements, so the compiled code exceeds the limit that the
    // expected runtime error 9 reports.
    for (int i = 0; i < 1100; ++i)
        elements.append(QStringLiteral("x"));
    const CliResult r = run({QStringLiteral("y"),
                             QStringLiteral("max[{") + elements.join(u',') + QStringLiteral("}]"),
                             QStringLiteral("1")});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.out.isEmpty());
    EXPECT_EQ(r.err, QStringLiteral("运行时错误 '9':\n\n下标越界\n"));
}

}  // namespace
