/*
 * Runs the function calculator from the command line. The arguments are turned into the same
 * Request the dialog's boxes would give, and Calculate is run with the stored display letters and
 * the workspace's custom functions. The outcome is then printed. A box or expression failure is
 * reported before any evaluation fault, and the result lines are printed only when neither
 * occurred.
 */
#include "cli/arguments.h"
#include "cli/commands.h"

#include "calc/function_calculator.h"
#include "cli/workspace.h"
#include "core/checked_arithmetic.h"
#include "core/messages.h"
#include "core/program_error.h"
#include "render/settings_letters.h"

#include <map>

namespace cli {

namespace {

const QString calcUsage = QStringLiteral(
    "usage: curvista-cli calc [--a A] MODE EXPR X [X2]\n"
    "  MODE: y, x, rho, theta (value), derivative, integral (X to X2), limit (X2: tolerance)");

const std::map<QString, int> calcModes = {
    {QStringLiteral("y"), calc::ValueY},
    {QStringLiteral("x"), calc::ValueX},
    {QStringLiteral("rho"), calc::ValueRho},
    {QStringLiteral("theta"), calc::ValueTheta},
    {QStringLiteral("derivative"), calc::Derivative},
    {QStringLiteral("integral"), calc::Integral},
    {QStringLiteral("limit"), calc::Limit},
};

// Options stand before MODE; from MODE on every argument is positional.
bool parseCalcArgs(const QStringList& args, calc::Request& request) {
    const auto parsed = ParseArguments(args, LeadingOptions({QStringLiteral("--a")}));
    if (!parsed) return false;
    // The --a text is passed on unchecked, and Calculate reads it as the a box.
    request.a = parsed->value(QStringLiteral("--a"), request.a);
    const QStringList& positional = parsed->positional;
    // MODE, EXPR and X are required; X2 is optional except for integrals.
    if (positional.size() < 3 || positional.size() > 4) return false;
    const auto mode = calcModes.find(positional[0]);
    if (mode == calcModes.end()) return false;
    request.mode = mode->second;
    if (request.mode == calc::Integral && positional.size() < 4) return false;
    request.expression = positional[1];
    request.x = positional[2];
    // The second box as the dialog leaves it when nothing is typed there.
    request.x2 = request.mode == calc::Limit ? QStringLiteral("1E-323") : QStringLiteral("0");
    if (positional.size() == 4) request.x2 = positional[3];
    return true;
}

}  // namespace

// calc [--a A] MODE EXPR X [X2]: what the function calculator's result boxes show after
// "计算" with these boxes, one line per result box.
int runCalc(const QStringList& args) {
    calc::Request request;
    if (!parseCalcArgs(args, request)) {
        printError(calcUsage);
        return ExitUsage;
    }

    StderrMessages messages;
    const SettingsRecord settings = StoredSettings();
    Workspace workspace;

    calc::Environment environment;
    environment.letters = LettersOf(settings);
    environment.customFunctions = &workspace.modules;

    // Calculate reads the number boxes with the constant a as this variable holds it, so an X of
    // "a" is read as 0, not as the --a value.
    double currentConstA = 0;
    const calc::Calculation calculation = calc::Calculate(request, environment, currentConstA);
    if (calculation.failure != calc::Calculation::None) {
        printError(calculation.errorMessage);
        return ExitUserError;
    }
    if (const int number = calculation.faultNumber) {
        printError(ErrorReportText(ProgramError(number, FaultDescription(number))));
        return ExitUserError;
    }
    if (calculation.results.y) printLine(*calculation.results.y);
    // A second line is printed only for limits; every other mode prints at most one line.
    if (request.mode == calc::Limit && calculation.results.y2) printLine(*calculation.results.y2);
    return ExitOk;
}

}  // namespace cli
