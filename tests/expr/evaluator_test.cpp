#include "core/constants.h"
#include "expr/compiler.h"
#include "expr/program.h"
#include "expr/text_box.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

using namespace expr;

namespace {

bool sameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Every evaluation runs through both evaluators: they must agree to the bit.
double evaluateBoth(const Program& program, double x, double a = 1.0) {
    const double reference = program.evaluate(x, a);
    double block = 0.0;
    program.evaluateBlock(&x, &block, 1, a);
    EXPECT_TRUE(sameBits(reference, block)) << reference << " vs " << block;
    return reference;
}

double run(const char* code, double x = 0.0, double a = 1.0) {
    return evaluateBoth(Program::fromCode(QString::fromLatin1(code)), x, a);
}

QString compiled(const QString& text) {
    CompilerState state;
    state.VariableNames = {QStringLiteral("x")};
    QString code;
    EXPECT_EQ(CheckAndCompile(text, code, state), 0) << text.toStdString();
    return code;
}

}  // namespace

TEST(Evaluator, TokenRules) {
    const struct {
        const char* code;
        double x;
        double expected;
    } cases[] = {
        {"2,x,2,^,*,x,sin,3,/,-", 1, 2 - std::sin(1.0) / 3},
        {"x,sqrt", -1, UndefinedValue},
        {"x,ln", 0, UndefinedValue},
        {"1,x,/", 0, UndefinedValue},
        {"x,exp", 1000, UndefinedValue},
        {"5,x,%", 0, UndefinedValue},
        {"2.5,round", 0, 2},
        {"3.5,round", 0, 4},
        {"7.5,2,\\", 0, 4},
        {"-7,2,%", 0, -1},
        {"1,lg", 0, 0},
        {"100,lg", 0, 2.000000000000001},
        {"{,1,x,3,},max", 7, 7},
        {"{,1,x,3,},max", 0.1, 3},
        {"{,1,x,3,},min", 0.123456789012345678, 0.123456789012346},
        {"x,max", 5, 5},
        {"{,,},max", 0, UndefinedValue},
        {"{,,},min", 0, NoBound},
        {"", 0, 0},
        {"pi", 0, 3.14159265358979},
        {"e", 0, 2.71828182845905},
        {"30,deg,*", 0, 30 * 0.0174532925199433},
        {"a,x,*", 3, 6},
        {"x,+", 4, 4},                   // the lone value is added to slot 0
        {"1,x,/,5", 0, UndefinedValue},  // a failure anywhere ends the evaluation
        {"1,x,/,5", 2, 5},
        {"-2147483648,-1,\\", 0, UndefinedValue},
        {"2147483648,1,%", 0, UndefinedValue},
        {"-8,0.5,^", 0, UndefinedValue},
        {"0,-1,^", 0, UndefinedValue},
        {"0,0,^", 0, 1},
        {"1"
         "000000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "000000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "000000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "0000000000000000000000000000000000000000000000000000000000000000000000000000",
         0, UndefinedValue},
        {"x,unknown,1,+", 2, 3},
        {"6e8888,6e8", 0, UndefinedValue},  // an overflowing literal left below the result
        {"1e5", 0, 1e5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.code).substr(0, 40));
        EXPECT_EQ(run(c.code, c.x, 2.0), c.expected);
    }
}

TEST(Evaluator, ValuesEqualToTheMarkersFollowTheListRule) {
    const double start = -1.79769313486231e308 + 1e300;
    const double end = -1.79769313486231e308 + 2e300;
    // A computed top equal to the end marker starts a list rule of its own.
    EXPECT_EQ(run("{,5,x,max", end), 5);
    // A computed element equal to the start marker cuts the list short.
    EXPECT_EQ(run("{,7,x,3,},max", start), 3);
    // Without a start marker the stack runs out: a fault, reported once by the caller.
    const Program program = Program::fromCode(u"5,},max");
    EXPECT_FALSE(program.runsInBlocks());
    EXPECT_EQ(program.evaluate(0, 1), 0);
    EXPECT_EQ(program.lastFault(), 9);
}

TEST(Evaluator, StackLimits) {
    QStringList fits(1024, QStringLiteral("1"));
    EXPECT_EQ(evaluateBoth(Program::fromTokens(fits), 0), 1);
    EXPECT_TRUE(Program::fromTokens(fits).runsInBlocks());

    const Program overflow = Program::fromTokens(QStringList(1025, QStringLiteral("1")));
    EXPECT_EQ(overflow.evaluate(0, 1), 0);
    EXPECT_EQ(overflow.lastFault(), 9);

    const Program underflow = Program::fromCode(u"1,+,+");
    double result = -1;
    const double x = 0;
    underflow.evaluateBlock(&x, &result, 1, 1);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(underflow.lastFault(), 9);
}

TEST(Evaluator, BlockPathMatchesReferenceBitForBit) {
    const char* expressions[] = {
        "2x^2-sin[x]/3",
        "sin[x]cos[x]+x",
        "sqrt[abs[x]]+exp[-x*x]",
        "(x+1)(x-1)(x+2)(x-2)/(x*x+1)",
        "1+x(2+x(3+x(4+x(5+x(6+x(7+8x))))))",
        "arctg[x]+th[x]+ln[x*x+1]",
        "1/x+tg[x]",
        "x^x-x^0.5",
        "max[{x,1/x,x^3}]-min[{sin[x],cos[x]}]",
        "x%3+x\\2+round[x]+int[x]+fix[x]+sgn[x]",
        "gamma[x]+beta[x,2]+beta2[0.5,x,2]+zeta[x]",
        "1/(x-1),x",
        "ln[x],2",
        "exp[1000x]-exp[1000x]",
        "arcsin[x]*0",
    };
    std::vector<double> xs;
    for (int i = 0; i <= 1000; ++i)
        xs.push_back(-10.0 + i * 0.02);
    xs.insert(xs.end(), {0.0, -0.0, 1.0, 1e300, -1e300, 5e-324});
    std::vector<double> block(xs.size());
    for (const char* text : expressions) {
        SCOPED_TRACE(text);
        const Program program = Program::fromCode(compiled(QString::fromLatin1(text)));
        EXPECT_TRUE(program.runsInBlocks());
        program.evaluateBlock(xs.data(), block.data(), xs.size(), 1.5);
        int mismatches = 0;
        for (std::size_t i = 0; i < xs.size(); ++i)
            mismatches += !sameBits(block[i], program.evaluate(xs[i], 1.5));
        EXPECT_EQ(mismatches, 0);
    }
}

TEST(Evaluator, BlockProgramLayout) {
    const Program program = Program::fromCode(compiled(QStringLiteral("2x^2-sin[x]/3")));
    EXPECT_EQ(program.disassemble(), QStringLiteral("r1 = 2 * (x * x)\n"
                                                    "r2 = call sin x\n"
                                                    "r1 = r1 - (r2 / 3)\n"
                                                    "result r1\n"));
}

TEST(Evaluator, TextBox) {
    CompilerState inputs;
    TextBoxValue value = EvaluateText(QStringLiteral("pi/2"), inputs, 1.0);
    EXPECT_FALSE(value.failed());
    EXPECT_EQ(value.value, 3.14159265358979 / 2);

    value = EvaluateText(QStringLiteral("x+1"), inputs, 1.0);
    EXPECT_TRUE(value.failed());
    EXPECT_EQ(value.value, 0);
    EXPECT_EQ(value.message(), QStringLiteral("非法字符在1"));

    value = EvaluateText(QStringLiteral("(1"), inputs, 1.0);
    EXPECT_EQ(value.message(), QStringLiteral("括号不配对在3"));

    EXPECT_EQ(EvaluateText(QStringLiteral("ln[0]"), inputs, 1.0).value, UndefinedValue);
    EXPECT_EQ(EvaluateText(QStringLiteral("3a"), inputs, 4.0).value, 12);
}
