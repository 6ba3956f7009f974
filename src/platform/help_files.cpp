/*
 * Finds the manual and the change log under the application folder and starts a desktop
 * calculator. appFolder is joined to file names without a separator, so it must end in one. When a
 * file is missing or the calculator cannot start, the user is told with a message or an error
 * report, and the caller gets an empty path or false.
 */
#include "platform/help_files.h"

#include "core/error_table.h"
#include "core/messages.h"
#include "core/program_error.h"
#include "core/shell_service.h"
#include "core/string_table.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace {

// The shell opens addresses; a file goes to it as a file address.
bool openFile(const QString& path) {
    // Only an existing regular file is passed on. A missing file therefore fails without calling
    // the shell.
    return QFileInfo(path).isFile() && ShellOpen(QUrl::fromLocalFile(path).toString());
}

}  // namespace

QString HelpFilePath(const QString& appFolder) {
    // The relative path goes through translation, so a translation can point to its own manual.
    return appFolder + QCoreApplication::translate("Platform", "help/index.html");
}

QString FindHelpContents(const QString& appFolder) {
    const QString path = HelpFilePath(appFolder);
    // Only existence is checked. Opening the file is left to the caller.
    if (QFileInfo(path).isFile()) return path;
    ShowMessage(QCoreApplication::translate("Platform", "启动帮助文件失败!"),
                MessageFlags::IconExclamation);
    return QString();
}

bool OpenWhatsNew(const QString& appFolder) {
    if (openFile(appFolder + QStringLiteral("whatsnew.txt"))) return true;
    ShowMessage(QCoreApplication::translate("Platform", "更新日志文件丢失!"),
                MessageFlags::IconExclamation);
    return false;
}

const QStringList& CalculatorPrograms() {
    static const QStringList programs{
        QStringLiteral("gnome-calculator"), QStringLiteral("kcalc"),
        QStringLiteral("qalculate-gtk"),    QStringLiteral("galculator"),
        QStringLiteral("mate-calc"),        QStringLiteral("xcalc"),
    };
    return programs;
}

QString FindCalculator() {
    for (const QString& name : CalculatorPrograms()) {
        // findExecutable searches PATH. The first name in list order that is found wins.
        const QString program = QStandardPaths::findExecutable(name);
        if (!program.isEmpty()) return program;
    }
    return QString();
}

bool StartCalculator() {
    const QString program = FindCalculator();
    // The calculator is started with no arguments. The code falls through both when nothing was
    // found and when a found program fails to start.
    if (!program.isEmpty() && QProcess::startDetached(program, {})) return true;
    // Name what was looked for, so that the user knows what to install or repair.
    const QString what =
        program.isEmpty()
            ? QCoreApplication::translate("Platform", "没有找到计算器程序,请安装其中之一: %1")
                  .arg(CalculatorPrograms().join(QStringLiteral(", ")))
            : QCoreApplication::translate("Platform", "计算器程序无法启动: %1")
                  .arg(QDir::toNativeSeparators(program));
    // The report joins the standard FileNotFound text and the detail line with a line feed.
    ShowErrorReport(ProgramError(ErrorNumber::FileNotFound,
                                 StringTableText(ErrorNumber::FileNotFound) + u'\n' + what),
                    MessageFlags::IconExclamation);
    return false;
}
