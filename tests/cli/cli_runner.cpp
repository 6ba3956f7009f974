/*
 * Launches the built curvista-cli, whose path comes from the CURVISTA_CLI macro, as a child
 * process. It passes the current environment with the given overrides, waits for the process to
 * end, and decodes stdout and stderr as UTF-8. RunCliAtHome points the XDG folders at one folder
 * and blanks AppData. ExpectPrinted compares a result with a table row.
 */
#include "cli_runner.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

CliResult RunCli(const QStringList& arguments, const QStringList& environment) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString& entry : environment) {
        const qsizetype eq = entry.indexOf(u'=');
        // Splits at the first '=', so a value may itself contain '='.
        env.insert(entry.left(eq), entry.mid(eq + 1));
    }
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(CURVISTA_CLI), arguments);
    // Waits at most 60 seconds for the child to finish.
    process.waitForFinished(60000);
    // Gives -1 when the child crashed, so a crash is never taken for a real exit code such as 0.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

CliResult RunCliAtHome(const QStringList& arguments, const QString& home) {
    return RunCli(arguments,
                  {QStringLiteral("XDG_DATA_HOME=") + home,
                   QStringLiteral("XDG_CONFIG_HOME=") + home, QStringLiteral("AppData=")});
}

void ExpectPrinted(const CliResult& result, const CliCase& expected) {
    EXPECT_EQ(result.exitCode, expected.exitCode) << result.err.toStdString();
    EXPECT_EQ(result.out, QString::fromUtf8(expected.out));
    // A null err means the row accepts any stderr text.
    if (expected.err) {
        EXPECT_EQ(result.err, QString::fromUtf8(expected.err));
    }
}
