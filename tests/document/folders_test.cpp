/*
 * Checks how the application locates its folders. It covers the data folder next to an installed
 * binary, the choice between the two system module files, and the per-user data folder taken from
 * environment variables.
 */
#include "document/folders.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Opening for writing is enough to create an empty file; only its existence matters to these
// tests.
void touch(const QString& path) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

TEST(Folders, AppFolderPrefersTheInstalledShareFolder) {
    QTemporaryDir dir;
    const QString bin = dir.filePath(QStringLiteral("bin"));
    QDir().mkpath(bin);
    // Without a share folder beside bin, the bin folder itself is the application folder, with a
    // trailing slash.
    EXPECT_EQ(AppFolderFor(bin), bin + u'/');
    QDir().mkpath(dir.filePath(QStringLiteral("share/curvista")));
    // Once the share folder exists it is chosen instead.
    EXPECT_EQ(AppFolderFor(bin), dir.filePath(QStringLiteral("share/curvista/")));
}

TEST(Folders, SystemModulePrefersMarkup) {
    QTemporaryDir dir;
    const QString folder = dir.path() + u'/';
    // The plain module name is returned even though no such file exists.
    EXPECT_EQ(SystemModulePath(folder), folder + QStringLiteral("system.krm"));
    // Once the markup form exists, it wins.
    touch(folder + QStringLiteral("system.krmx"));
    EXPECT_EQ(SystemModulePath(folder), folder + QStringLiteral("system.krmx"));
}

TEST(Folders, UserDataFolderFollowsAppDataThenXdg) {
    QTemporaryDir dir;
    const QByteArray oldAppData = qgetenv("AppData");
    const QByteArray oldXdg = qgetenv("XDG_DATA_HOME");

    // The value holds two paths separated by a semicolon, and the expectation shows that only the
    // first one is used.
    qputenv("AppData",
            (dir.filePath(QStringLiteral("roaming")) + QStringLiteral(";/elsewhere")).toUtf8());
    const QString fromAppData = UserDataFolder();
    EXPECT_EQ(fromAppData, dir.filePath(QStringLiteral("roaming/VQSoft/Curvista/")));
    // UserDataFolder creates the folder it returns.
    EXPECT_TRUE(QDir(fromAppData).exists());

    qunsetenv("AppData");
    qputenv("XDG_DATA_HOME", dir.filePath(QStringLiteral("xdg")).toUtf8());
    EXPECT_EQ(UserDataFolder(), dir.filePath(QStringLiteral("xdg/VQSoft/Curvista/")));
    EXPECT_EQ(StartupModulePath(UserDataFolder()),
              dir.filePath(QStringLiteral("xdg/VQSoft/Curvista/startup.krmx")));

    // Restores both variables so that later tests in the same process see the environment
    // unchanged; a null value means the variable was unset.
    oldAppData.isNull() ? qunsetenv("AppData") : qputenv("AppData", oldAppData);
    oldXdg.isNull() ? qunsetenv("XDG_DATA_HOME") : qputenv("XDG_DATA_HOME", oldXdg);
}

}  // namespace
