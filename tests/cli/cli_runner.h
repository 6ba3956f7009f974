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
