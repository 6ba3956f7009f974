/*
 * Tests the expression compiler. CheckAndCompile turns infix text into comma-separated postfix
 * code and returns 0 on success, or a 1-based error position, leaving the message in
 * LastErrorText. The compile and expectCases helpers default the variables to x and check each
 * case's code, or its position and message. TestModules serves custom functions from a map to test
 * their expansion. Other tests cover letter mapping, ClassifyName, bracket depth limits, in-place
 * lowercasing by CheckBrackets, and very large inputs.
 */
#include "expr/compiler.h"

#include <gtest/gtest.h>

#include <map>

using namespace expr;

namespace {

struct Case {
    const char* text;
    const char* code;  // expected code, or nullptr when an error is expected
    int position = 0;  // expected error position
    // Defaults to the message most error cases expect; only the unbalanced-bracket cases override
    // it.
    const char* error = "非法字符";
};

struct Outcome {
    int position;
    QString code;
    QString error;
};

// compile takes the state by value, so no case sees changes an earlier one made; the error text is
// read only when the position is nonzero.
Outcome compile(const QString& text, CompilerState state = {}) {
    if (state.VariableNames.isEmpty()) state.VariableNames = {QStringLiteral("x")};
    QString code;
    const int position = CheckAndCompile(text, code, state);
    return {position, code, position ? state.LastErrorText : QString()};
}

void expectCases(const std::vector<Case>& cases, const CompilerState& state = {}) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const Outcome outcome = compile(QString::fromUtf8(c.text), state);
        if (c.code) {
            EXPECT_EQ(outcome.position, 0) << outcome.error.toStdString();
            EXPECT_EQ(outcome.code, QString::fromUtf8(c.code));
        } else {
            EXPECT_EQ(outcome.position, c.position);
            EXPECT_EQ(outcome.error, QString::fromUtf8(c.error));
        }
    }
}

// Names are stored in lowercase; "SQ[2]" still finding "sq" shows that the compiler lowercases
// names before asking.
class TestModules : public CustomFunctionLookup {
public:
    std::map<QString, CustomFunctionRef> functions;
    std::optional<CustomFunctionRef> findCustomFunction(QStringView name) const override {
        const auto it = functions.find(name.toString());
        // An unknown name gives nullopt, so the compiler treats it as not a custom function.
        if (it == functions.end()) return std::nullopt;
        return it->second;
    }
};

}  // namespace

TEST(Compiler, GrammarAndCanonicalForm) {
    expectCases({
        {"2x^2-sin[x]/3", "2,x,2,^,*,x,sin,3,/,-"},
        {"sin[x]", "x,sin"},
        {"2x", "2,x,*"},
        {"-2^2", "0,2,2,^,-"},
        {"2^3^2", "2,3,^,2,^"},
        {"-.5^2", "-0.5,2,^"},
        {"-0.5^2", "0,0.5,2,^,-"},
        {"1/2x", "1,2,x,*,/"},
        {"2x/3", "2,x,*,3,/"},
        {"2^3x", "2,3,x,*,^"},
        {"-2x", "0,2,x,*,-"},
        {"-x^2", "0,x,2,^,-"},
        {"max[{1,x,3}]", "{,1,x,3,},max"},
        {"max[{}]", "{,,},max"},
        {"1 2", "12"},
        {"0.000+x", "0,x,+"},
        {"0.000", "0.000"},
        {".5", ".5"},
        {"30°", "30,deg,*"},
        {"2π", "2,pi,*"},
        {"2Π", "2,pi,*"},
        {"PI+E", "pi,e,+"},
        {"", ""},
        {"   ", ""},
        {"(x+1)(x-1)", "x,1,+,x,1,-,*"},
        {"2(x+1)", "2,x,1,+,*"},
        {"x e", "x,e,*"},
        {"3pi", "3,pi,*"},
        {"1+2*3%4\\5", "1,2,3,*,4,5,\\,%,+"},
        {"7\\2*3", "7,2,3,*,\\"},
        {"beta2[x,2,3]", "x,2,3,beta2"},
        {"beta[x,2]*(1)", "x,2,beta,1,*"},
        {"a*x+rnd", "a,x,*,rnd,+"},
        {"x×2−1÷4∕2", "x,2,*,1,4,/,2,/,-"},
        {"x\u3000e", "x,e,*"},
        {"x\u30002", nullptr, 3},
        {"sin[cos[x]]", "x,cos,sin"},
        {"(-x)", "0,x,-"},
        {"1,2", "1,2"},
        {"1+,2", "1,2"},
    });
}

// Positions count from 1: "sin(x)" fails at 4, because functions take square brackets; "2^-1"
// fails at the minus after ^; an unclosed "((x)" fails at 5, one past the end.
TEST(Compiler, ErrorsAndPositions) {
    expectCases({
        {"sin(x)", nullptr, 4},
        {"x2", nullptr, 1},
        {"x 2", nullptr, 3},
        {"2^-1", nullptr, 3},
        {"+x", nullptr, 1},
        {"beta[1]", nullptr, 7},
        {"beta[1,2,3]", nullptr, 9},
        {"()", nullptr, 2},
        {"sin[]", nullptr, 5},
        {"(1+)", nullptr, 4},
        {"(1,2)", nullptr, 3},
        {"beta[1,2]*(1,2)", nullptr, 13},
        {"sin x", nullptr, 5},
        {"x°", nullptr, 1},
        {"xe", nullptr, 1},
        {"1+", nullptr, 3},
        {"sin", nullptr, 4},
        {"1..2", nullptr, 3},
        {"x.5", nullptr, 2},
        {"2{1}", nullptr, 2},
        {"x[1]", nullptr, 2},
        {"#", nullptr, 1},
        {"3*-x", nullptr, 3},
        {"((1,2))", nullptr, 4},
        {"sin[1+#]", nullptr, 7},
        {"beta[1,2^-1]", nullptr, 10},
        {"(1]", nullptr, 3, "括号不配对"},
        {"x)", nullptr, 2, "括号不配对"},
        {"((x)", nullptr, 5, "括号不配对"},
    });
}

// LetterA maps its display letter to canonical a, and the variables map to x, then y, in order.
// With LetterA "e", "e" stays the constant e; with θ as the variable, "x" is an unknown name.
TEST(Compiler, LetterAAndVariables) {
    CompilerState state;
    state.VariableNames = {QStringLiteral("t")};
    state.LetterA = QStringLiteral("t");
    expectCases({{"t+1", "a,1,+"}}, state);

    state.LetterA = QStringLiteral("e");
    expectCases({{"e+t", "e,x,+"}}, state);

    state.LetterA = QStringLiteral("k");
    state.VariableNames = {QStringLiteral("θ")};
    expectCases({{"k*θ", "a,x,*"}, {"kθ", nullptr, 1}, {"x", nullptr, 1}}, state);

    state.VariableNames = {QStringLiteral("u"), QStringLiteral("v")};
    expectCases({{"u*v", "x,y,*"}}, state);
}

// Custom functions are expanded inline with their arguments put into the body: sq[x+1], with body
// "x,x,*", gives "x,1,+,x,1,+,*". hyp[y,x] fails at 5 because y is not a variable here.
TEST(Compiler, CustomFunctionsExpandIntoTheCode) {
    TestModules modules;
    modules.functions[QStringLiteral("sq")] = {0, 1, 1, QStringLiteral("x,x,*")};
    modules.functions[QStringLiteral("hyp")] = {3, 2, 2, QStringLiteral("x,x,*,y,y,*,+,sqrt")};
    CompilerState state;
    state.VariableNames = {QStringLiteral("x")};
    state.customFunctions = &modules;
    expectCases(
        {
            {"sq[x+1]", "x,1,+,x,1,+,*"},
            {"SQ[2]*3", "2,2,*,3,*"},
            {"hyp[3,x]", "3,3,*,x,x,*,+,sqrt"},
            {"hyp[y,x]", nullptr, 5},
            {"hyp[3]", nullptr, 6},
            {"sq[1,2]", nullptr, 5},
            {"sqx", nullptr, 1},
        },
        state);

    QString name = QStringLiteral("HYP");
    // ClassifyName also lowercases the caller's name in place, as HYP turning into hyp shows.
    EXPECT_EQ(ClassifyName(name, &modules), QStringLiteral("3,1,2"));
    EXPECT_EQ(name, QStringLiteral("hyp"));
    name = QStringLiteral("sq");
    EXPECT_EQ(ClassifyName(name, &modules), QStringLiteral("2,0,1"));
    name = QStringLiteral("Beta2");
    EXPECT_EQ(ClassifyName(name, &modules), QStringLiteral("1,16"));
    name = QStringLiteral("pi");
    EXPECT_EQ(ClassifyName(name, &modules), QStringLiteral("0"));
}

// Each d doubles its argument, so 40 levels would need 2^40 copies of x; the compiler must stop
// with an error instead.
TEST(Compiler, RunawayExpansionIsRefused) {
    TestModules modules;
    modules.functions[QStringLiteral("d")] = {1, 1, 1, QStringLiteral("x,x,+")};
    CompilerState state;
    state.VariableNames = {QStringLiteral("x")};
    state.customFunctions = &modules;
    QString text = QStringLiteral("x");
    for (int k = 0; k < 40; ++k)
        text = QStringLiteral("d[") + text + u']';
    const Outcome outcome = compile(text, state);
    EXPECT_GT(outcome.position, 0);
    EXPECT_EQ(outcome.error, QStringLiteral("表达式太长"));
}

TEST(Compiler, NestingBeyondTheBracketStackIsRefused) {
    // 1024 open brackets are accepted; in deeper text the 1025th bracket is the error position.
    const QString deep = QString(1024, u'(') + u'x' + QString(1024, u')');
    EXPECT_EQ(compile(deep).position, 0);
    const QString deeper = QString(100000, u'(') + u'x' + QString(100000, u')');
    const Outcome outcome = compile(deeper);
    EXPECT_EQ(outcome.position, 1025);
    EXPECT_EQ(outcome.error, QStringLiteral("括号不配对"));

    // Without the bracket check first, the compiler guards itself the same way.
    CompilerState state;
    state.VariableNames = {QStringLiteral("x")};
    QString code;
    EXPECT_EQ(CompileExpression(deeper, code, state), 1025);
    // CompileExpression alone also finds unbalanced brackets: a stray ")" at its own position, and
    // a missing one at one past the end.
    EXPECT_EQ(CompileExpression(u"x)", code, state), 2);
    EXPECT_EQ(CompileExpression(u"(x", code, state), 3);
}

TEST(Compiler, CheckBracketsLowerCasesTheCallersText) {
    CompilerState state;
    QString text = QStringLiteral("SIN[X]+Π");
    EXPECT_EQ(CheckBrackets(text, state), 0);
    // The caller's text is lowercased in place, Π to π included, and success leaves no error text.
    EXPECT_EQ(text, QStringLiteral("sin[x]+π"));
    EXPECT_TRUE(state.LastErrorText.isEmpty());
}

TEST(Compiler, HostileTextsStayBounded) {
    const QString sum = QStringLiteral("x+").repeated(500000) + u'x';
    const QString nested =
        QString(1024, u'(') + QStringLiteral("x+").repeated(200000) + u'x' + QString(1024, u')');
    const QString calls = QStringLiteral("sin[").repeated(1000) + u'x' + QString(1000, u']');
    QString controls(200000, QChar(0));
    controls += QChar(0xD800);
    // Each input must finish: 500000 added terms, 200000 terms inside 1024 brackets, and 1000
    // nested sin calls all compile.
    EXPECT_EQ(compile(sum).position, 0);
    EXPECT_EQ(compile(nested).position, 0);
    EXPECT_EQ(compile(calls).position, 0);
    // NUL characters fail at the first one, and a million digits pass through unchanged as a
    // single number.
    EXPECT_EQ(compile(controls).position, 1);
    EXPECT_EQ(compile(QString(1000000, u'1')).code, QString(1000000, u'1'));
    // A lone surrogate is a name character: an unknown name.
    EXPECT_EQ(compile(QStringLiteral("2") + QChar(0xDC00)).position, 2);
}
