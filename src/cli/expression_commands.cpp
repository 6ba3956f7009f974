/*
 * Parses the arguments of the expression commands, compiles the expression with the chosen
 * variable letter, and then either prints the compiled code (compile) or runs it at each given
 * point (eval). parseExpressionArgs reads only the --a and --var options that stand before the
 * expression. compileOrReport tells the compiler which letter is the variable and prints any
 * failure together with its position. runEval checks that every point is a number before it
 * compiles, then evaluates the points in order and stops at the first runtime fault.
 */
#include "cli/arguments.h"
#include "cli/commands.h"

#include "core/constants.h"
#include "core/number_text.h"
#include "expr/compiler.h"
#include "expr/program.h"
#include "expr/text_routines.h"

namespace cli {

namespace {

// Options stand before the expression; from the expression on every argument is
// positional, since expressions and values often begin with "-".
struct ExpressionArgs {
    // Passed as the second argument of Program::evaluate at each point; 1.0 unless --a gives a
    // number.
    double a = 1.0;
    QString letter = QStringLiteral("x");
    QStringList positional;
};

// One letter that the compiler reads as the variable, and not the constant letter, which
// would take its place unseen.
bool isVariableLetter(const QString& text) {
    // The constant letter is read from a default-constructed CompilerState, so it is the
    // compiler's default constant letter.
    return expr::IsUsableLetter(text) && text != expr::CompilerState().LetterA;
}

// nullopt after printing what is wrong with an option's value, or for an unknown option.
std::optional<ExpressionArgs> parseExpressionArgs(const QStringList& args) {
    const auto parsed =
        ParseArguments(args, LeadingOptions({QStringLiteral("--a"), QStringLiteral("--var")}));
    if (!parsed) return std::nullopt;
    ExpressionArgs out;
    if (parsed->has(QStringLiteral("--a"))) {
        const auto a = OptionNumber(*parsed, QStringLiteral("--a"));
        if (!a) return std::nullopt;
        out.a = *a;
    }
    if (parsed->has(QStringLiteral("--var"))) {
        const QString letter = parsed->value(QStringLiteral("--var"));
        if (!isVariableLetter(letter)) {
            printError(QStringLiteral("--var needs one letter that is not a constant: ") + letter);
            return std::nullopt;
        }
        out.letter = letter;
    }
    out.positional = parsed->positional;
    return out;
}

// Compiles with the variable letter; prints the failure as "<text>在<position>".
bool compileOrReport(const QString& text, const QString& letter, QString& code) {
    expr::CompilerState state;
    state.VariableNames = QStringList{letter};
    // CheckAndCompile returns 0 on success and the failing position otherwise. A failure at
    // position 5 prints LastErrorText followed by "在5".
    if (const int position = expr::CheckAndCompile(text, code, state)) {
        printError(state.LastErrorText + QStringLiteral("在") + QString::number(position));
        return false;
    }
    return true;
}

QString valueText(double value) {
    // An exact comparison is enough here, because the sentinel is produced as the exact value
    // -NoBound.
    if (value == UndefinedValue) return QStringLiteral("undefined");
    return ExactNumberText(value);
}

}  // namespace

int runCompile(const QStringList& args) {
    const std::optional<ExpressionArgs> parsed = parseExpressionArgs(args);
    if (!parsed || parsed->positional.size() != 1) {
        printError(QStringLiteral("usage: curvista-cli compile [--var LETTER] EXPR"));
        return ExitUsage;
    }
    QString code;
    if (!compileOrReport(parsed->positional.first(), parsed->letter, code)) return ExitUserError;
    printLine(code);
    return ExitOk;
}

int runEval(const QStringList& args) {
    const std::optional<ExpressionArgs> parsed = parseExpressionArgs(args);
    // The expression plus at least one point are needed, so "eval x^2" alone is a usage error.
    if (!parsed || parsed->positional.size() < 2) {
        printError(QStringLiteral("usage: curvista-cli eval [--a A] [--var LETTER] EXPR X..."));
        return ExitUsage;
    }
    QList<double> points;
    // Every point is parsed before compiling. A bad number therefore exits before anything is
    // printed on stdout.
    for (const QString& text : parsed->positional.mid(1)) {
        const auto value = NumericTextValue(text);
        if (!value) {
            printError(QStringLiteral("不是数字: ") + text);
            return ExitUserError;
        }
        points.append(*value);
    }
    QString code;
    if (!compileOrReport(parsed->positional.first(), parsed->letter, code)) return ExitUserError;
    const expr::Program program = expr::Program::fromCode(code);
    // Each value is printed as soon as it is computed. A fault at the third point leaves the first
    // two values already printed.
    for (const double x : points) {
        const double value = program.evaluate(x, parsed->a);
        // A nonzero lastFault after evaluate means that this point failed; the number is printed
        // as the runtime error.
        if (const int fault = program.lastFault()) {
            printError(QStringLiteral("运行时错误 '") + QString::number(fault) +
                       QStringLiteral("'"));
            return ExitUserError;
        }
        printLine(valueText(value));
    }
    return ExitOk;
}

}  // namespace cli
