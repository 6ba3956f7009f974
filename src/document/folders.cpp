/*
 * Works out the program's folders and module paths from the executable's location and the
 * environment. Every folder passes through withSlash, so SystemModulePath and StartupModulePath
 * join a file name directly.
 */
#include "document/folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// cleanPath resolves ".." and drops a trailing slash, so one is added back:
// "/opt/app/bin/../share/curvista" becomes "/opt/app/share/curvista/".
QString withSlash(const QString& folder) {
    const QString cleaned = QDir::cleanPath(folder);
    return cleaned.endsWith(u'/') ? cleaned : cleaned + u'/';
}

bool isFolder(const QString& path) {
    return QFileInfo(path).isDir();
}

}  // namespace

QString AppFolderFor(const QString& executableFolder) {
    const QString installed = withSlash(executableFolder + QStringLiteral("/../share/curvista"));
    if (isFolder(installed)) return installed;
#ifdef CURVISTA_BUILD_DIR
    const QString buildDir = withSlash(QStringLiteral(CURVISTA_BUILD_DIR));
    const QString buildData = withSlash(QStringLiteral(CURVISTA_BUILD_DATA_DIR));
    // Both sides end in "/", so the prefix test matches whole folder names only: "/b/build/" does
    // not match "/b/build2/".
    if (withSlash(executableFolder).startsWith(buildDir) && isFolder(buildData)) return buildData;
#endif
    return withSlash(executableFolder);
}

QString AppFolder() {
    return AppFolderFor(QCoreApplication::applicationDirPath());
}

QString UserDataFolder() {
    // An empty AppData, or one whose first entry is empty, falls through to the XDG rule.
    const QString appData = qEnvironmentVariable("AppData").section(u';', 0, 0);
    QString base;
    if (!appData.isEmpty()) {
        base = appData;
    } else {
        base = qEnvironmentVariable("XDG_DATA_HOME");
        if (base.isEmpty()) base = QDir::homePath() + QStringLiteral("/.local/share");
    }
    const QString folder = withSlash(base + QStringLiteral("/VQSoft/Curvista"));
    // Called on every use; an existing folder is left as it is.
    QDir().mkpath(folder);
    return folder;
}

QString SystemModulePath(const QString& appFolder) {
    const QString markup = appFolder + QStringLiteral("system.krmx");
    // The markup module wins when both exist; the .krm path is returned even when that file is
    // absent too.
    return QFileInfo::exists(markup) ? markup : appFolder + QStringLiteral("system.krm");
}

QString StartupModulePath(const QString& userDataFolder) {
    return userDataFolder + QStringLiteral("startup.krmx");
}
