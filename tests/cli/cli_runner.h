#pragma once

#include <QString>
#include <QStringList>

// Runs the built curvista-cli with the given arguments and an optional environment
// addition (NAME=value entries), and returns what it printed and its exit code.
struct CliResult {
    int exitCode = -1;
    QString out;
    QString err;
};

CliResult RunCli(const QStringList& arguments, const QStringList& environment = {});

// RunCli with the user's folders in `home`, so that no startup module or settings of the
// machine's user leak in.
CliResult RunCliAtHome(const QStringList& arguments, const QString& home);

// A row of a table of command lines: what curvista-cli must exit with and print.
struct CliCase {
    const char* name;
    QStringList arguments;
    int exitCode;
    const char* out;
    const char* err;  // nullptr: any text
};

// The GoogleTest checks of a result against its row.
void ExpectPrinted(const CliResult& result, const CliCase& expected);
