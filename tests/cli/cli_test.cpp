/*
 * Runs the compile and eval commands of curvista-cli, and the usage checks shared by other
 * commands, with no folder override. The compile command prints the postfix code of an expression,
 * or an error position. The eval command prints one value per point. The table at the end expects
 * exit code 2 for a rejected command line and 1 for a bad expression or point, with text on stderr
 * in every case.
 */
#include "cli_runner.h"

#include <gtest/gtest.h>

namespace {

QStringList args(std::initializer_list<const char*> list) {
    QStringList result;
    for (const char* a : list)
        result.append(QString::fromUtf8(a));
    return result;
}

}  // namespace

TEST(CliExpressions, CompilePrintsCodeOrErrorWithPosition) {
    // Code is printed as comma-separated postfix tokens. "2x" is read as 2 times x.
    CliResult r = RunCli(args({"compile", "2x^2-sin[x]/3"}));
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, QStringLiteral("2,x,2,^,*,x,sin,3,/,-\n"));

    r = RunCli(args({"compile", "-x^2"}));
    EXPECT_EQ(r.exitCode, 0);
    // Unary minus compiles as 0 minus its operand, applied after ^, so -x^2 means -(x^2).
    EXPECT_EQ(r.out, QStringLiteral("0,x,2,^,-\n"));

    r = RunCli(args({"compile", "sin(x)"}));
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err, QStringLiteral("非法字符在4\n"));
    EXPECT_TRUE(r.out.isEmpty());

    r = RunCli(args({"compile", "((x)"}));
    EXPECT_EQ(r.exitCode, 1);
    // Unbalanced brackets are reported one past the end of "((x)", at 5.
    EXPECT_EQ(r.err, QStringLiteral("括号不配对在5\n"));

    r = RunCli(args({"compile", "--var", "t", "t^2"}));
    // Printed code always names the variable x, whatever letter --var chose.
    EXPECT_EQ(r.out, QStringLiteral("x,2,^\n"));
    r = RunCli(args({"compile", "--var", "\u03b1", "\u03b1^2"}));
    EXPECT_EQ(r.out, QStringLiteral("x,2,^\n"));
}

TEST(CliExpressions, EvalPrintsEachValue) {
    CliResult r = RunCli(args({"eval", "-x^2", "-3", "0.5", "0"}));
    EXPECT_EQ(r.exitCode, 0);
    // -x^2 at -3 is -9, which shows again that ^ binds tighter than unary minus.
    EXPECT_EQ(r.out, QStringLiteral("-9\n-0.25\n0\n"));

    r = RunCli(args({"eval", "sqrt[x]", "-1", "4"}));
    // A point where the value is undefined prints "undefined" and evaluation goes on to the next
    // point.
    EXPECT_EQ(r.out, QStringLiteral("undefined\n2\n"));

    r = RunCli(args({"eval", "a*x", "3"}));
    // With no --a, a is 1, so a*x at 3 prints 3.
    EXPECT_EQ(r.out, QStringLiteral("3\n"));
    r = RunCli(args({"eval", "--a", "2.5", "--var", "t", "a*t", "2"}));
    EXPECT_EQ(r.out, QStringLiteral("5\n"));

    // Options may give their value after "="; "--" ends them.
    r = RunCli(args({"eval", "--a=2", "--", "-x*a", "3"}));
    EXPECT_EQ(r.out, QStringLiteral("-6\n"));

    r = RunCli(args({"eval", "1/3", "0"}));
    // eval prints 17 significant digits, where calc prints 15.
    EXPECT_EQ(r.out, QStringLiteral("0.33333333333333331\n"));
}

TEST(CliExpressions, ErrorsAndUsage) {
    const struct {
        std::initializer_list<const char*> arguments;
        int exitCode;
    } cases[] = {
        {{}, 2},
        {{"frobnicate"}, 2},
        {{"compile"}, 2},
        {{"compile", "x", "y"}, 2},
        {{"eval", "x"}, 2},
        {{"eval", "--a"}, 2},
        {{"eval", "--a", "q", "x", "1"}, 2},
        {{"eval", "x", "abc"}, 1},
        {{"eval", "x+", "1"}, 1},
        // A variable the compiler would not read as one: the expression ignored it unseen.
        {{"eval", "--var", "e", "e^2", "1"}, 2},
        {{"eval", "--var", "a", "a^2", "1"}, 2},
        {{"eval", "--var", "3", "x", "1"}, 2},
        {{"eval", "--var", "+", "x", "1"}, 2},
        {{"eval", "--var", "\u00d7", "x", "1"}, 2},
        {{"compile", "--var", "E", "E^2"}, 2},
        {{"compile", "--var", "X", "X^2"}, 2},
        {{"compile", "--var", "tt", "t"}, 2},
        // Unknown options, before the positional arguments or among those of a file command.
        {{"eval", "--bogus", "x", "1"}, 2},
        {{"calc", "--bogus", "y", "x", "1"}, 2},
        {{"roots", "--bogus", "x", "-1", "1"}, 2},
        {{"list", "-q", "a.kr"}, 2},
        {{"convert", "a.kr", "--force=yes", "b.kr"}, 2},
    };
    for (const auto& c : cases) {
        const CliResult r = RunCli(args(c.arguments));
        // Prints the failing command line, because the rows have no names.
        EXPECT_EQ(r.exitCode, c.exitCode) << args(c.arguments).join(u' ').toStdString();
        EXPECT_FALSE(r.err.isEmpty());
    }
}
