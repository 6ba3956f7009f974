#include "cli/commands.h"

#include "calc/function_calculator.h"
#include "core/checked_arithmetic.h"
#include "core/messages.h"
#include "core/program_error.h"
#include "document/document_io.h"
#include "document/folders.h"
#include "settings/settings_io.h"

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
    int i = 0;
    while (i < args.size() && args[i].startsWith(QStringLiteral("--"))) {
        if (args[i] == u"--") {
            ++i;
            break;
        }
        if (args[i] != u"--a" || i + 1 >= args.size()) return false;
        request.a = args[i + 1];
        i += 2;
    }
    const QStringList positional = args.mid(i);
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

    SettingsRecord settings;
    LoadSettings(settings, SettingsHooks{}, true);
    FunctionTable table;
    ModuleSlots modules;
    DocumentContext context(table, modules);
    modules.SystemModulePath = SystemModulePath(AppFolder());
    modules.StartupModulePath = StartupModulePath(UserDataFolder());
    ReadDocument(modules.SystemModulePath, ReadSystem, context);
    ReadDocument(modules.StartupModulePath, ReadStartup, context);

    calc::Environment environment;
    environment.letters.LetterX = settings.LetterX;
    environment.letters.LetterY = settings.LetterY;
    environment.letters.LetterA = settings.LetterA;
    environment.letters.LetterRho = settings.LetterRho;
    environment.letters.LetterTheta = settings.LetterTheta;
    environment.customFunctions = &modules;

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
    if (request.mode == calc::Limit && calculation.results.y2) printLine(*calculation.results.y2);
    return ExitOk;
}

}  // namespace cli
