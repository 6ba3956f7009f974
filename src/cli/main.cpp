/*
 * Chooses a command by its first argument and hands it the remaining arguments. The application
 * object is built first, as a GUI application only for render. The program path is dropped from
 * the arguments, and the command name is looked up in a fixed table. A missing or unknown name
 * prints the usage text on stderr and returns ExitUsage.
 */
#include "cli/commands.h"

#include <QCoreApplication>

#include <functional>
#include <map>

namespace {

// Trimmed before printing, because printError adds its own final newline.
const char* const usage =
    "usage: curvista-cli COMMAND [ARGS...]\n"
    "  compile EXPR                      print the compiled postfix code of EXPR\n"
    "  eval [--a A] [--var L] EXPR X...  print the value of EXPR at each X\n"
    "  settings [--reset]                list the stored settings, or store the defaults\n"
    "  list DOC                          print the function list of a document\n"
    "  convert [--force] IN OUT          convert a document or module to OUT's format\n"
    "  render DOC -o OUT [--size WxH] [--defaults] [--centre CX,CY] [--scale SX[,SY]]\n"
    "                                    draw a document into a picture file\n"
    "  calc [--a A] MODE EXPR X [X2]     what the function calculator shows (MODE: y, x,\n"
    "                                    rho, theta, derivative, integral, limit)\n"
    "  roots [--a A] EXPR XMIN XMAX      the zeros of y=EXPR between XMIN and XMAX\n"
    "  extrema [--a A] EXPR XMIN XMAX    its maxima and minima: x, y, max or min\n"
    "  intersect [--a A] EXPR1 EXPR2 XMIN XMAX\n"
    "                                    where the two curves meet: x, y\n";

}  // namespace

int main(int argc, char** argv) {
    // Must come before arguments(): MakeApplication may set the platform variable that has to be
    // in place when the application object is built.
    const std::unique_ptr<QCoreApplication> app = cli::MakeApplication(argc, argv);
    QStringList args = app->arguments();
    // arguments() includes the program path as its first entry.
    args.removeFirst();
    const std::map<QString, std::function<int(const QStringList&)>> commands = {
        {QStringLiteral("compile"), cli::runCompile},
        {QStringLiteral("eval"), cli::runEval},
        {QStringLiteral("settings"), cli::runSettings},
        {QStringLiteral("list"), cli::runList},
        {QStringLiteral("convert"), cli::runConvert},
        {QStringLiteral("render"), cli::runRender},
        {QStringLiteral("calc"), cli::runCalc},
        {QStringLiteral("roots"), cli::runRoots},
        {QStringLiteral("extrema"), cli::runExtrema},
        {QStringLiteral("intersect"), cli::runIntersect},
    };
    // Names are matched exactly and case-sensitively, so "Eval" is refused.
    if (args.isEmpty() || !commands.count(args.first())) {
        cli::printError(QString::fromLatin1(usage).trimmed());
        return cli::ExitUsage;
    }
    const QString name = args.takeFirst();
    // at cannot throw here, because the name was just found by count.
    return commands.at(name)(args);
}
