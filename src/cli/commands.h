#pragma once

#include <QCoreApplication>
#include <QStringList>

#include <memory>

// The subcommands of curvista-cli. Each takes the arguments after its own name and
// returns the exit code: 0 success, 1 a user error (message on stderr), 2 a usage error.
namespace cli {

inline constexpr int ExitOk = 0, ExitUserError = 1, ExitUsage = 2;

int runCompile(const QStringList& args);
int runEval(const QStringList& args);
int runSettings(const QStringList& args);
int runList(const QStringList& args);
int runConvert(const QStringList& args);
int runRender(const QStringList& args);
int runCalc(const QStringList& args);
int runRoots(const QStringList& args);
int runExtrema(const QStringList& args);
int runIntersect(const QStringList& args);

// The application object for a command line: a GUI application (offscreen) for render,
// which paints text, a core application otherwise.
std::unique_ptr<QCoreApplication> MakeApplication(int& argc, char** argv);

// Writes text and a line feed to stdout / stderr (UTF-8).
void printLine(const QString& text);
void printError(const QString& text);

}  // namespace cli
