/*
 * Tests the help helpers. FindHelpContents returns the manual's path for the program's own window,
 * or reports it missing. OpenWhatsNew hands the change log to the desktop shell, which
 * RecordingShell records and may refuse. FindCalculator and StartCalculator search PATH for a
 * calculator program. Messages are captured by ScriptedMessageService.
 */
#include "platform/help_files.h"

#include "recording_shell.h"
#include "support/scripted_message_service.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

class HelpFilesTest : public QObject {
    Q_OBJECT

private slots:
    void findsTheManual_data();
    void findsTheManual();
    void opensTheChangeLog_data();
    void opensTheChangeLog();
    void calculatorIsTheFirstOnPath();
    void noCalculatorIsReported();

private:
    // Holds the stub calculators that calculatorIsTheFirstOnPath puts on PATH.
    QTemporaryDir m_dir;
};

namespace {

// An empty file at path, its folders made.
bool Touch(const QString& path) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // Opening for writing creates the empty file.
    return file.open(QIODevice::WriteOnly);
}

}  // namespace

// The manual is shown in the program's own window: the desktop is never asked for it.
void HelpFilesTest::findsTheManual_data() {
    QTest::addColumn<bool>("present");
    QTest::newRow("present") << true;
    QTest::newRow("missing") << false;
}

void HelpFilesTest::findsTheManual() {
    QFETCH(bool, present);
    QTemporaryDir app;
    // The program folder is passed with a trailing slash, and the expected paths are built on it.
    const QString folder = app.path() + u'/';
    const QString path = folder + QStringLiteral("help/index.html");
    if (present) QVERIFY(Touch(path));
    ScriptedMessageService messages;
    RecordingShell shell;
    // A missing manual returns an empty string and shows a single exclamation message.
    QCOMPARE(FindHelpContents(folder), present ? path : QString());
    // Finding the manual never goes through the shell, whether the file exists or not.
    QVERIFY(shell.opened.isEmpty());
    if (present) {
        QVERIFY(messages.shown().isEmpty());
    } else {
        QCOMPARE(messages.texts(), QStringList{QStringLiteral("启动帮助文件失败!")});
        QCOMPARE(messages.shown()[0].flags, MessageFlags::IconExclamation);
    }
}

void HelpFilesTest::opensTheChangeLog_data() {
    QTest::addColumn<bool>("present");
    QTest::addColumn<bool>("shellAccepts");
    QTest::addColumn<bool>("opened");
    QTest::newRow("change log") << true << true << true;
    QTest::newRow("change log missing") << false << true << false;
    QTest::newRow("change log refused by the desktop") << true << false << false;
}

void HelpFilesTest::opensTheChangeLog() {
    QFETCH(bool, present);
    QFETCH(bool, shellAccepts);
    QFETCH(bool, opened);
    QTemporaryDir app;
    const QString folder = app.path() + u'/';
    const QString path = folder + QStringLiteral("whatsnew.txt");
    if (present) QVERIFY(Touch(path));
    ScriptedMessageService messages;
    RecordingShell shell;
    // Decides whether RecordingShell reports success, to simulate a desktop that refuses the file.
    shell.accept = shellAccepts;
    QCOMPARE(OpenWhatsNew(folder), opened);
    // The shell is asked only when the file exists, and then with its file URL; a refusal still
    // records the attempt.
    QCOMPARE(shell.opened,
             present ? QStringList{QUrl::fromLocalFile(path).toString()} : QStringList{});
    if (opened) {
        QVERIFY(messages.shown().isEmpty());
    } else {
        QCOMPARE(messages.texts(), QStringList{QStringLiteral("更新日志文件丢失!")});
        QCOMPARE(messages.shown()[0].flags, MessageFlags::IconExclamation);
    }
}

void HelpFilesTest::calculatorIsTheFirstOnPath() {
    const QByteArray savedPath = qgetenv("PATH");
    // Both candidates exist, yet kcalc is expected, so the search follows a preference order
    // rather than directory order.
    for (const char* name : {"xcalc", "kcalc"}) {
        QFile file(m_dir.filePath(QLatin1StringView(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n");
        // Without the execute bit the stubs would not be found.
        file.setPermissions(file.permissions() | QFile::ExeOwner);
    }
    // PATH holds only the temporary folder, and it is restored before any check so a failure
    // cannot leave it changed.
    qputenv("PATH", QFile::encodeName(m_dir.path()));
    const QString found = FindCalculator();
    qputenv("PATH", savedPath);
    QCOMPARE(found, m_dir.filePath(QStringLiteral("kcalc")));
}

void HelpFilesTest::noCalculatorIsReported() {
    const QByteArray savedPath = qgetenv("PATH");
    QTemporaryDir empty;
    // An empty folder as the whole PATH leaves no calculator to find.
    qputenv("PATH", QFile::encodeName(empty.path()));
    ScriptedMessageService messages;
    const bool started = StartCalculator();
    qputenv("PATH", savedPath);
    QVERIFY(!started);
    // A missing calculator yields one exclamation message that lists the programs tried.
    QCOMPARE(messages.texts(),
             QStringList{QStringLiteral("运行时错误 '53':\n\n文件未找到\n"
                                        "没有找到计算器程序,请安装其中之一: gnome-calculator, "
                                        "kcalc, qalculate-gtk, galculator, mate-calc, xcalc")});
    QCOMPARE(messages.shown()[0].flags, MessageFlags::IconExclamation);
}

QTEST_GUILESS_MAIN(HelpFilesTest)
#include "help_files_test.moc"
