#include "core/constants.h"
#include "expr/compiler.h"
#include "expr/program.h"
#include "expr/text_box.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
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

// Points that take every step to its edges: zeros of both signs, subnormals, values whose
// squares, sums or exponentials overflow, the list markers, infinities and NaN; 1021 of
// them, so that the last block is short and not a whole number of packs.
std::vector<double> hostilePoints() {
    std::vector<double> xs;
    for (int i = 0; i <= 1000; ++i)
        xs.push_back(-10.0 + i * 0.02);
    const double max = std::numeric_limits<double>::max();
    const double infinity = std::numeric_limits<double>::infinity();
    xs.insert(xs.end(), {0.0,
                         -0.0,
                         1.0,
                         -1.0,
                         3.0,
                         -0.5,
                         5e-324,
                         -5e-324,
                         1e-310,
                         709.8,
                         1e154,
                         -1e200,
                         1e300,
                         -1e300,
                         max,
                         -max,
                         -1.79769313486231e308 + 1e300,
                         -1.79769313486231e308 + 2e300,
                         infinity,
                         -infinity,
                         std::numeric_limits<double>::quiet_NaN()});
    return xs;
}

// The number of points where the block evaluator and the reference differ in any bit.
int blockMismatches(const Program& program, const std::vector<double>& xs, double a) {
    std::vector<double> block(xs.size());
    program.evaluateBlock(xs.data(), block.data(), xs.size(), a);
    int mismatches = 0;
    for (std::size_t i = 0; i < xs.size(); ++i)
        mismatches += !sameBits(block[i], program.evaluate(xs[i], a));
    return mismatches;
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
    const std::vector<double> xs = hostilePoints();
    for (const char* text : expressions) {
        SCOPED_TRACE(text);
        const Program program = Program::fromCode(compiled(QString::fromLatin1(text)));
        EXPECT_TRUE(program.runsInBlocks());
        EXPECT_EQ(blockMismatches(program, xs, 1.5), 0);
    }
}

TEST(Evaluator, BlockProgramLayout) {
    const Program program = Program::fromCode(compiled(QStringLiteral("2x^2-sin[x]/3")));
    EXPECT_EQ(program.disassemble(), QStringLiteral("r1 = 2 * (x * x)\n"
                                                    "r2 = call sin x\n"
                                                    "r1 = r1 - (r2 / 3)\n"
                                                    "result r1\n"));
}

// Every shape of fused arithmetic step with every choice of operators, over operands that
// are x, a, constants of every size and computed rows: the one-pass kernels must round,
// fail and overflow exactly as the tokens do one by one.
TEST(BlockEvaluator, FusedStepsMatchTheReferenceBitForBit) {
    const QString operators[] = {u"+"_qs, u"-"_qs, u"*"_qs, u"/"_qs};
    const QString leaves[] = {u"x"_qs,     u"a"_qs,      u"3"_qs,     u"-0.5"_qs, u"0"_qs,
                              u"1e308"_qs, u"1e-310"_qs, u"x,sin"_qs, u"x,exp"_qs};
    constexpr int leafCount = int(std::size(leaves));
    // The postfix form of each shape over leaves l and operators o.
    const auto code = [](int shape, const QString* l, const QString* o) -> QString {
        switch (shape) {
            case 0:  // a o1 b
                return QStringList{l[0], l[1], o[0]}.join(u',');
            case 1:  // (a o1 b) o2 c
                return QStringList{l[0], l[1], o[0], l[2], o[1]}.join(u',');
            case 2:  // c o2 (a o1 b)
                return QStringList{l[2], l[0], l[1], o[0], o[1]}.join(u',');
            default:  // (a o1 b) o2 (c o3 d)
                return QStringList{l[0], l[1], o[0], l[2], l[3], o[2], o[1]}.join(u',');
        }
    };
    const std::vector<double> xs = hostilePoints();
    for (int shape = 0; shape < 4; ++shape) {
        const int operatorCount = shape == 0 ? 1 : shape == 3 ? 3 : 2;
        for (int combination = 0; combination < 1 << (2 * operatorCount); ++combination) {
            const QString o[] = {operators[combination % 4], operators[combination / 4 % 4],
                                 operators[combination / 16 % 4]};
            for (int choice = 0; choice < leafCount; ++choice) {
                QString l[4];
                for (int k = 0; k < 4; ++k)
                    l[k] = leaves[(choice * (k + 1) + k) % leafCount];
                const Program program = Program::fromCode(code(shape, l, o));
                SCOPED_TRACE(code(shape, l, o).toStdString());
                // Over x, a and constants the whole shape is one step.
                if (choice == 0) {
                    EXPECT_EQ(program.disassemble().count(u'\n'), 2);
                }
                EXPECT_EQ(blockMismatches(program, xs, 1.5), 0);
                EXPECT_EQ(blockMismatches(program, xs, -1e308), 0);
            }
        }
    }
}

// An arithmetic step takes in the step that computed an operand only while that step's
// inputs are unchanged and nothing else reads its result.
TEST(BlockEvaluator, FusionTakesInOnlyUntouchedSteps) {
    const struct {
        const char* code;
        const char* layout;
    } cases[] = {
        // Two computed operands, each changed in place before the product takes them in.
        {"x,sin,x,+,x,cos,x,-,*",
         "r1 = call sin x\nr2 = call cos x\nr1 = (r1 + x) * (r2 - x)\nresult r1\n"},
        // The exponential overwrites r2, which the sum reads: the sum stays a step.
        {"x,sin,x,cos,+,x,exp,*",
         "r1 = call sin x\nr2 = call cos x\nr1 = r1 + r2\nr2 = call exp x\nr1 = r1 * r2\n"
         "result r1\n"},
        // The list check reads the sum before the product could take it in.
        {"{,5,x,1,+,max,2,*", "r3 = x + 1\nlistend? r3\nr3 = r3 * 2\nresult r3\n"},
        // A value left below the result keeps its step: its failure fails the point.
        {"1,x,/,x,2,*", "r1 = 1 / x\nr2 = x * 2\nresult r2\n"},
        // A square takes in the step of its base on both sides.
        {"x,1,+,2,^", "r1 = (x + 1) * (x + 1)\nresult r1\n"},
        // Only the constant 2 squares by a multiplication; a computed 2 goes to the power
        // routine.
        {"x,1,1,+,^", "r2 = 1 + 1\nr1 = pow x, r2\nresult r1\n"},
        // A chain takes in one step at a time: c + x*r per step of Horner's scheme.
        {"1,x,2,x,3,*,+,*,+", "r3 = 2 + (x * 3)\nr1 = 1 + (x * r3)\nresult r1\n"},
    };
    const std::vector<double> xs = hostilePoints();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const Program program = Program::fromCode(QString::fromLatin1(c.code));
        EXPECT_EQ(program.disassemble().toStdString(), c.layout);
        EXPECT_EQ(blockMismatches(program, xs, 1.5), 0);
    }
}

// Blocks of every length around the pack and block sizes: a short block's x is padded and
// its results copied out, and nothing is written past the last point.
TEST(BlockEvaluator, AnyNumberOfPoints) {
    const Program program = Program::fromCode(compiled(QStringLiteral("(x+1)(x-1)/x+abs[x]")));
    for (const std::size_t count : {1, 7, 8, 9, 127, 128, 129, 300}) {
        SCOPED_TRACE(count);
        std::vector<double> xs(count);
        for (std::size_t i = 0; i < count; ++i)
            xs[i] = double(i) - 3.0;
        std::vector<double> results(count + 1, 42.0);
        program.evaluateBlock(xs.data(), results.data(), count, 1.0);
        int mismatches = 0;
        for (std::size_t i = 0; i < count; ++i)
            mismatches += !sameBits(results[i], program.evaluate(xs[i], 1.0));
        EXPECT_EQ(mismatches, 0);
        EXPECT_EQ(results[count], 42.0);
    }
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

// Messages name a box the way its label reads, without accelerators and the final ":" or "=".
TEST(Evaluator, BoxCaption) {
    const std::pair<const char*, const char*> cases[] = {
        {"x最小值", "x最小值"}, {"a=", "a"},         {"x最大值(&M):", "x最大值"},
        {"&Width：", "Width"},  {"点1  X", "点1 X"}, {"R&&D=", "R&D"},
    };
    for (const auto& [label, caption] : cases)
        EXPECT_EQ(BoxCaption(QString::fromUtf8(label)), QString::fromUtf8(caption)) << label;
}
