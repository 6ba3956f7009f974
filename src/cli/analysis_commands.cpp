#include "cli/arguments.h"
#include "cli/commands.h"

#include "calc/curve_analysis.h"
#include "cli/workspace.h"
#include "core/checked_arithmetic.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/program_error.h"
#include "expr/compiler.h"
#include "expr/program.h"
#include "render/settings_letters.h"

#include <functional>
#include <vector>

namespace cli {

namespace {

const QString RangeErrorText = QStringLiteral("区间有误: XMIN 必须小于 XMAX");

// The arguments of roots, extrema and intersect: options first, then `expressions`
// expressions and the two ends of the range, every one of them positional.
struct AnalysisArgs {
    double a = 1.0;
    QStringList expressions;
    double xMin = 0;
    double xMax = 0;
};

enum class Parse { Ok, Usage, UserError };

Parse parseAnalysisArgs(const QStringList& args, int expressions, AnalysisArgs& out) {
    const auto parsed = ParseArguments(args, LeadingOptions({QStringLiteral("--a")}));
    if (!parsed) return Parse::Usage;
    if (parsed->has(QStringLiteral("--a"))) {
        const auto a = OptionNumber(*parsed, QStringLiteral("--a"));
        if (!a) return Parse::Usage;
        out.a = *a;
    }
    const QStringList& positional = parsed->positional;
    if (positional.size() != expressions + 2) return Parse::Usage;
    out.expressions = positional.mid(0, expressions);
    for (const QString& text : positional.mid(expressions)) {
        if (!NumericTextValue(text)) {
            printError(QStringLiteral("不是数字: ") + text);
            return Parse::UserError;
        }
    }
    out.xMin = *NumericTextValue(positional[expressions]);
    out.xMax = *NumericTextValue(positional[expressions + 1]);
    if (!calc::IsAnalysableRange(out.xMin, out.xMax)) {
        printError(RangeErrorText);
        return Parse::UserError;
    }
    return Parse::Ok;
}

// The expressions compiled as the window compiles them: the stored letters, the system and
// startup modules' custom functions. A program fault (a code too big for the value stack)
// is kept for the report.
class Functions {
public:
    explicit Functions(double a) : m_a(a) {}

    // Compiles every text; prints the first failure as "<text>在<position>".
    bool compile(const QStringList& texts) {
        const DisplayLetters letters = LettersOf(StoredSettings());
        expr::CompilerState state;
        state.LetterA = letters.LetterA;
        state.VariableNames = QStringList{letters.LetterX};
        state.customFunctions = &m_workspace.modules;
        for (const QString& text : texts) {
            QString code;
            if (const int position = expr::CheckAndCompile(text, code, state)) {
                printError(state.LastErrorText + QStringLiteral("在") + QString::number(position));
                return false;
            }
            m_programs.push_back(expr::Program::fromCode(code));
        }
        return true;
    }

    calc::Function operator[](std::size_t i) {
        return [this, i](double x) {
            const double value = m_programs[i].evaluate(x, m_a);
            if (!m_fault) m_fault = m_programs[i].lastFault();
            return value;
        };
    }

    // Reports a fault met while evaluating; true when there was none.
    bool reportFault() const {
        if (!m_fault) return true;
        printError(ErrorReportText(ProgramError(m_fault, FaultDescription(m_fault))));
        return false;
    }

private:
    StderrMessages m_messages;
    Workspace m_workspace;
    double m_a;
    std::vector<expr::Program> m_programs;
    int m_fault = 0;
};

// Parses and compiles, runs `analyse`, and reports the outcome with the command's exit code.
int runAnalysis(const QStringList& args, int expressions, const QString& usage,
                const std::function<void(Functions&, const AnalysisArgs&)>& analyse) {
    AnalysisArgs parsed;
    switch (parseAnalysisArgs(args, expressions, parsed)) {
        case Parse::Usage:
            printError(usage);
            return ExitUsage;
        case Parse::UserError:
            return ExitUserError;
        case Parse::Ok:
            break;
    }
    Functions functions(parsed.a);
    if (!functions.compile(parsed.expressions)) return ExitUserError;
    analyse(functions, parsed);
    return functions.reportFault() ? ExitOk : ExitUserError;
}

}  // namespace

// roots [--a A] EXPR XMIN XMAX: each zero, one per line.
int runRoots(const QStringList& args) {
    return runAnalysis(args, 1, QStringLiteral("usage: curvista-cli roots [--a A] EXPR XMIN XMAX"),
                       [](Functions& functions, const AnalysisArgs& parsed) {
                           for (const double x : calc::FindZeros(functions[0], parsed.xMin,
                                                                 parsed.xMax, calc::MinimumSamples))
                               printLine(NumberText(x));
                       });
}

// extrema [--a A] EXPR XMIN XMAX: "x<TAB>y<TAB>max" or "min" per extremum.
int runExtrema(const QStringList& args) {
    return runAnalysis(
        args, 1, QStringLiteral("usage: curvista-cli extrema [--a A] EXPR XMIN XMAX"),
        [](Functions& functions, const AnalysisArgs& parsed) {
            for (const calc::Extremum& e :
                 calc::FindExtrema(functions[0], parsed.xMin, parsed.xMax, calc::MinimumSamples))
                printLine(NumberText(e.x) + u'\t' + NumberText(e.y) + u'\t' +
                          (e.maximum ? QStringLiteral("max") : QStringLiteral("min")));
        });
}

// intersect [--a A] EXPR1 EXPR2 XMIN XMAX: "x<TAB>y" per point where the curves meet.
int runIntersect(const QStringList& args) {
    return runAnalysis(
        args, 2, QStringLiteral("usage: curvista-cli intersect [--a A] EXPR1 EXPR2 XMIN XMAX"),
        [](Functions& functions, const AnalysisArgs& parsed) {
            for (const calc::CurvePoint& p : calc::FindIntersections(
                     functions[0], functions[1], parsed.xMin, parsed.xMax, calc::MinimumSamples))
                printLine(NumberText(p.x) + u'\t' + NumberText(p.y));
        });
}

}  // namespace cli
