/*
 * Runs the settings command of curvista-cli with its XDG config and data home in a temporary
 * folder, which GoogleTest creates anew for each test. One test plants a store file with an
 * oversized value of control bytes. It expects the listing to succeed but warn on stderr, and a
 * --reset to replace the file with defaults. The other test blocks creation of the program's
 * folder with a plain file and expects the reset to fail with exit code 1 and a report that names
 * the store path.
 */
#include "cli_runner.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct SettingsCli : ::testing::Test {
    CliResult run(const QStringList& arguments) {
        // Unlike RunCliAtHome, this leaves AppData as the machine has it.
        return RunCli(QStringList{u"settings"_s} + arguments,
                      {u"XDG_CONFIG_HOME="_s + dir.path(), u"XDG_DATA_HOME="_s + dir.path()});
    }
    // This is where the child puts its store, given the XDG folders set in run().
    QString storePath() const { return dir.filePath(u"VQSoft/Curvista/registry.txt"_s); }
    QTemporaryDir dir;
};

TEST_F(SettingsCli, AStoreThatCouldNotBeWrittenBackIsReportedAndReplaced) {
    ASSERT_TRUE(QDir(dir.path()).mkpath(u"VQSoft/Curvista"_s));
    QFile store(storePath());
    ASSERT_TRUE(store.open(QIODevice::WriteOnly));
    // The UnitX value is 3 MiB of 0x02 bytes, which makes the file neither plain text nor small.
    store.write("[HKEY_CURRENT_USER\\Software\\VQSoft\\Curvista\\Settings]\n\"UnitX\" = sz:\"" +
                QByteArray(3 * 1024 * 1024, '\x02') + "\"\n");
    store.close();

    CliResult r = run({});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(u"注册表文件已损坏(不是文本文件或文件过大)")) << r.err.toStdString();

    // The reset must succeed even though the old file could not be read.
    r = run({u"--reset"_s});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    r = run({});
    EXPECT_EQ(r.exitCode, 0);
    // A listing prints one "name TAB type TAB value" line per setting, with ShowGrid first. After
    // the reset, UnitX is an empty string.
    EXPECT_TRUE(r.out.startsWith(u"ShowGrid\tdword\t1\n"_s)) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(u"\nUnitX\tsz\t\"\"\n"_s)) << r.out.toStdString();
}

TEST_F(SettingsCli, AResetThatCannotBeSavedSaysSo) {
    // A file where the program's folder should be: no store can be created below it.
    QFile blocker(dir.filePath(u"VQSoft"_s));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    const CliResult r = run({u"--reset"_s});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.endsWith(u"运行时错误 '64050':\n\n设置无法保存!\n文件: "_s + storePath() +
                               u"\n原因: 无法创建文件夹\n"_s))
        << r.err.toStdString();
}

}  // namespace
