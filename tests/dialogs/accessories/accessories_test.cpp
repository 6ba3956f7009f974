/*
 * QtTest class for the tip dialog, the startup tips and the about box. init() gives each test a
 * fresh XDG config home, so stored settings start empty each time. The tip tests write
 * TIPOFDAY.TXT into a temporary app folder and pass that folder to frmTip. They check the tip
 * text, the stepping that wraps both ways, the appending LoadTips, the text shown for a missing
 * file, and a checkbox that stores its setting at once. ShowStartupTips is checked by closing its
 * modal dialog from a timer.
 */
#include "dialogs/about_box.h"
#include "dialogs/frm_tip.h"

#include "settings/registry_access.h"
#include "settings/settings_record.h"
#include "support/scripted_message_service.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// Returns the app folder with a trailing slash, as frmTip takes it, or an empty string if the file
// cannot be created. The file is closed when it leaves scope, before any caller reads it.
QString writeTips(const QTemporaryDir& dir, const QByteArray& bytes) {
    QFile file(dir.filePath(QStringLiteral("TIPOFDAY.TXT")));
    if (!file.open(QIODevice::WriteOnly)) return QString();
    file.write(bytes);
    return dir.path() + u'/';
}

QString storedTipsSetting() {
    try {
        return RegRead(
                   QStringLiteral("HKCU\\Software\\VQSoft\\Curvista\\Settings\\ShowTipsAtStartup"))
            .toString();
    } catch (const ProgramError&) {
        // Stands for a value that RegRead could not find.
        return QStringLiteral("<missing>");
    }
}

}  // namespace

class AccessoriesTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void showsFirstTipAndStepsBothWays();
    void missingFileExplainsItself();
    void startupBoxStoresAtOnce();
    void startupDialogFollowsSetting_data();
    void startupDialogFollowsSetting();
    void aboutBoxNamesVersions();

private:
    // This member is replaced in every init(), which deletes the previous test's folder.
    std::unique_ptr<QTemporaryDir> m_config;
};

void AccessoriesTest::init() {
    m_config = std::make_unique<QTemporaryDir>();
    // Set in this process, so that settings code running here reads and writes below the temporary
    // folder.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config->path()));
}

void AccessoriesTest::showsFirstTipAndStepsBothWays() {
    QTemporaryDir app;
    SettingsRecord settings;
    // The trailing newline makes a third, empty tip, so the count is 3. Tip numbers count from 1.
    frmTip dialog(settings, writeTips(app, "first\nsecond\n"), nullptr);
    auto* text = dialog.findChild<QLabel*>(QStringLiteral("lblTipText"));
    auto* next = dialog.findChild<QPushButton*>(QStringLiteral("cmdNextTip"));
    auto* previous = dialog.findChild<QPushButton*>(QStringLiteral("cmdPrevTip"));
    QVERIFY(text && next && previous);
    QCOMPARE(text->text(), QStringLiteral("first"));
    QCOMPARE(next->text(), QStringLiteral("下一条"));
    QCOMPARE(previous->text(), QStringLiteral("上一条"));

    QTest::mouseClick(previous, Qt::LeftButton);  // back from tip 1: the empty last tip
    QCOMPARE(dialog.tips().current(), 3);
    QCOMPARE(text->text(), QString());
    QTest::mouseClick(next, Qt::LeftButton);  // forward from the last: tip 1
    QCOMPARE(text->text(), QStringLiteral("first"));
    QTest::mouseClick(next, Qt::LeftButton);
    QCOMPARE(text->text(), QStringLiteral("second"));

    QVERIFY(dialog.LoadTips(app.filePath(QStringLiteral("TIPOFDAY.TXT"))));  // appends, steps
    // The file's 3 tips are added to the 3 already loaded, giving 6.
    QCOMPARE(dialog.tips().count(), 6);
    QCOMPARE(dialog.tips().current(), 3);
    // A failed load returns false and leaves the tips as they were.
    QVERIFY(!dialog.LoadTips(app.filePath(QStringLiteral("missing.txt"))));
    QCOMPARE(dialog.tips().count(), 6);
}

void AccessoriesTest::missingFileExplainsItself() {
    QTemporaryDir app;
    SettingsRecord settings;
    frmTip dialog(settings, app.path() + u'/', nullptr);
    QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("lblTipText"))->text(),
             QStringLiteral("文件 TIPOFDAY.TXT 没有被找到吗? \r\n\r\n创建文本文件名为 TIPOFDAY.TXT "
                            "使用记事本每行写一条提示。然后将它存放在应用程序所在的目录"));
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("cmdNextTip")), Qt::LeftButton);
    // With no tips loaded, stepping leaves the current number at 0.
    QCOMPARE(dialog.tips().current(), 0);
}

void AccessoriesTest::startupBoxStoresAtOnce() {
    QTemporaryDir app;
    SettingsRecord settings;
    settings.ShowTipsAtStartup = 1;
    frmTip dialog(settings, writeTips(app, "tip"), nullptr);
    auto* box = dialog.findChild<QCheckBox*>(QStringLiteral("chkLoadTipsAtStartup"));
    QVERIFY(box);
    QCOMPARE(box->text(), QStringLiteral("在启动时显示提示(&S)"));
    QVERIFY(box->isChecked());
    // Shows that the dialog wrote nothing to the store when it opened.
    QCOMPARE(storedTipsSetting(), QStringLiteral("<missing>"));  // showing stores nothing

    // Each click updates the record and writes the store at once, with no OK needed.
    box->click();
    QCOMPARE(settings.ShowTipsAtStartup, 0);
    QCOMPARE(storedTipsSetting(), QStringLiteral("0"));
    box->click();
    QCOMPARE(settings.ShowTipsAtStartup, 1);
    QCOMPARE(storedTipsSetting(), QStringLiteral("1"));
}

void AccessoriesTest::startupDialogFollowsSetting_data() {
    QTest::addColumn<int>("setting");
    QTest::addColumn<bool>("shown");
    QTest::newRow("on") << 1 << true;
    QTest::newRow("off") << 0 << false;
}

void AccessoriesTest::startupDialogFollowsSetting() {
    QFETCH(int, setting);
    QFETCH(bool, shown);
    QTemporaryDir app;
    SettingsRecord settings;
    settings.ShowTipsAtStartup = setting;
    QString seen;
    // Closes the modal dialog once it is up; without one it fires harmlessly afterwards.
    QTimer closer;
    closer.setInterval(10);
    // ShowStartupTips blocks in the modal loop, so the timer takes the shown tip text and accepts
    // the dialog from inside that loop.
    connect(&closer, &QTimer::timeout, this, [&] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            seen = dialog->findChild<QLabel*>(QStringLiteral("lblTipText"))->text();
            dialog->accept();
        }
    });
    closer.start();
    ShowStartupTips(settings, writeTips(app, "welcome"), nullptr);
    closer.stop();
    // When the setting is 0 no dialog appears, so seen stays empty.
    QCOMPARE(seen, shown ? QStringLiteral("welcome") : QString());
}

void AccessoriesTest::aboutBoxNamesVersions() {
    AboutBox box;
    const QString title = box.findChild<QLabel*>(QStringLiteral("lblTitle"))->text();
    QVERIFY(title.startsWith(QStringLiteral("Curvista ")));
    const QString versions = box.findChild<QLabel*>(QStringLiteral("lblVersions"))->text();
    // Qt's version is taken from qVersion() at run time, so the label must name the library
    // actually loaded.
    QVERIFY2(versions.contains(QStringLiteral("Qt ") + QString::fromLatin1(qVersion())),
             qPrintable(versions));
    QVERIFY(versions.contains(QStringLiteral("Boost 1.")));
    QVERIFY(!box.findChild<QLabel*>(QStringLiteral("lblLicence"))->text().isEmpty());
}

// QTEST_MAIN creates the QApplication that the widgets and the modal dialog need, then runs each
// slot with init() before it.
QTEST_MAIN(AccessoriesTest)
#include "accessories_test.moc"
