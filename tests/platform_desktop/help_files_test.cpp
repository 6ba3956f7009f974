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
    void opensFiles_data();
    void opensFiles();
    void calculatorIsTheFirstOnPath();
    void noCalculatorIsReported();

private:
    QTemporaryDir m_dir;
};

void HelpFilesTest::opensFiles_data() {
    QTest::addColumn<bool>("manual");  // the manual, or the change log
    QTest::addColumn<bool>("present");
    QTest::addColumn<bool>("shellAccepts");
    QTest::addColumn<QString>("message");
    const QString help = QStringLiteral("启动帮助文件失败!");
    const QString log = QStringLiteral("更新日志文件丢失!");
    QTest::newRow("manual") << true << true << true << QString();
    QTest::newRow("manual missing") << true << false << true << help;
    QTest::newRow("manual refused by the desktop") << true << true << false << help;
    QTest::newRow("change log") << false << true << true << QString();
    QTest::newRow("change log missing") << false << false << true << log;
    QTest::newRow("change log refused by the desktop") << false << true << false << log;
}

void HelpFilesTest::opensFiles() {
    QFETCH(bool, manual);
    QFETCH(bool, present);
    QFETCH(bool, shellAccepts);
    QFETCH(QString, message);
    QTemporaryDir app;
    const QString folder = app.path() + u'/';
    const QString path = manual ? HelpFilePath(folder) : folder + QStringLiteral("whatsnew.txt");
    if (present) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    ScriptedMessageService messages;
    RecordingShell shell;
    shell.accept = shellAccepts;
    const bool opened = manual ? OpenHelpContents(folder) : OpenWhatsNew(folder);
    QCOMPARE(opened, message.isEmpty());
    QCOMPARE(shell.opened,
             present ? QStringList{QUrl::fromLocalFile(path).toString()} : QStringList{});
    if (message.isEmpty()) {
        QVERIFY(messages.shown().isEmpty());
    } else {
        QCOMPARE(messages.texts(), QStringList{message});
        QCOMPARE(messages.shown()[0].flags, MessageFlags::IconExclamation);
    }
}

void HelpFilesTest::calculatorIsTheFirstOnPath() {
    const QByteArray savedPath = qgetenv("PATH");
    for (const char* name : {"xcalc", "kcalc"}) {
        QFile file(m_dir.filePath(QLatin1StringView(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n");
        file.setPermissions(file.permissions() | QFile::ExeOwner);
    }
    qputenv("PATH", QFile::encodeName(m_dir.path()));
    const QString found = FindCalculator();
    qputenv("PATH", savedPath);
    QCOMPARE(found, m_dir.filePath(QStringLiteral("kcalc")));
}

void HelpFilesTest::noCalculatorIsReported() {
    const QByteArray savedPath = qgetenv("PATH");
    QTemporaryDir empty;
    qputenv("PATH", QFile::encodeName(empty.path()));
    ScriptedMessageService messages;
    const bool started = StartCalculator();
    qputenv("PATH", savedPath);
    QVERIFY(!started);
    QCOMPARE(messages.texts(), QStringList{QStringLiteral("运行时错误 '53':\n\n文件未找到")});
    QCOMPARE(messages.shown()[0].flags, MessageFlags::IconExclamation);
}

QTEST_GUILESS_MAIN(HelpFilesTest)
#include "help_files_test.moc"
