/*
 * Exercises the help window on a two-page manual written to a temporary directory before each
 * test. RecordingShell replaces the desktop shell service for the length of a test and records
 * what it is asked to open. One test proves that manual links stay inside the window, with working
 * back, forward and home buttons. Another proves that an outside link goes to the shell while the
 * page stays put, with a message only when the shell refuses.
 */
#include "core/shell_service.h"
#include "dialogs/frm_help.h"
#include "support/scripted_message_service.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QToolButton>
#include <QtTest>

namespace {

// Records every address instead of opening it.
struct RecordingShell : ShellService {
    // Installing in the constructor and removing in the destructor ties the replacement to the
    // test's scope. open returns accept, which a test sets to false to play a refusal.
    RecordingShell() { InstallShellService(this); }
    ~RecordingShell() override { InstallShellService(nullptr); }
    bool open(const QString& target) override {
        opened << target;
        return accept;
    }
    QStringList opened;
    bool accept = true;
};

// Wraps the body in a minimal UTF-8 page whose title the window shows. Returns false when the file
// cannot be opened for writing.
bool WritePage(const QString& path, const QString& title, const QString& body) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.write(("<html><head><meta charset=\"utf-8\"><title>" + title + "</title></head><body>" +
                body + "</body></html>")
                   .toUtf8());
    return true;
}

// Clicks the middle of a text shown in the browser, as a user clicks a link.
void ClickText(QTextBrowser* browser, const QString& text) {
    // The found cursor selects the text. Moving it to the middle and taking the centre of its
    // rectangle, in viewport coordinates, gives a point inside the link, e.g. after character 2 of
    // a four-character link text.
    QTextCursor found = browser->document()->find(text);
    QVERIFY2(!found.isNull(), qPrintable(text));
    found.setPosition(found.selectionStart() + int(text.size()) / 2);
    const QPoint at = browser->cursorRect(found).center();
    QTest::mouseClick(browser->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

}  // namespace

class HelpWindowTest : public QObject {
    Q_OBJECT

private slots:
    // QtTest runs init before every test, so each test sees freshly written index and kinds pages
    // in the one directory m_dir owns.
    void init() {
        QVERIFY(WritePage(page("index.html"), "手册",
                          "<p><a href=\"kinds.html\">曲线种类</a></p>"
                          "<p><a href=\"https://example.org/curvista\">项目主页</a></p>"));
        QVERIFY(
            WritePage(page("kinds.html"), "七种曲线", "<p><a href=\"index.html\">目录</a></p>"));
    }

    // Pages of the manual open in the window, which keeps its history.
    void followsTheManualsLinks() {
        RecordingShell shell;
        frmHelp help(QUrl::fromLocalFile(page("index.html")));
        help.show();
        QVERIFY(QTest::qWaitForWindowExposed(&help));
        auto* txtHelp = help.findChild<QTextBrowser*>("txtHelp");
        auto* back = help.findChild<QToolButton*>("cmdBack");
        auto* forward = help.findChild<QToolButton*>("cmdForward");
        QCOMPARE(help.windowTitle(), QStringLiteral("手册"));
        // With only the start page in the history, back and forward both start disabled.
        QVERIFY(!back->isEnabled());
        QVERIFY(!forward->isEnabled());

        ClickText(txtHelp, "曲线种类");
        QCOMPARE(txtHelp->source(), QUrl::fromLocalFile(page("kinds.html")));
        QCOMPARE(help.windowTitle(), QStringLiteral("七种曲线"));
        QVERIFY(back->isEnabled());

        QTest::mouseClick(back, Qt::LeftButton);
        QCOMPARE(txtHelp->source(), QUrl::fromLocalFile(page("index.html")));
        QVERIFY(forward->isEnabled());
        QTest::mouseClick(forward, Qt::LeftButton);
        QCOMPARE(txtHelp->source(), QUrl::fromLocalFile(page("kinds.html")));
        QTest::mouseClick(help.findChild<QToolButton*>("cmdHome"), Qt::LeftButton);
        QCOMPARE(txtHelp->source(), QUrl::fromLocalFile(page("index.html")));
        // None of the manual's own links may reach the shell.
        QVERIFY(shell.opened.isEmpty());
    }

    // An address outside the manual goes to the desktop; the page stays.
    void outsideLinksGoToTheDesktop_data() {
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("opened") << true << QStringList{};
        QTest::newRow("refused") << false << QStringList{QStringLiteral("无法打开链接!")};
    }
    void outsideLinksGoToTheDesktop() {
        QFETCH(bool, accepted);
        QFETCH(QStringList, messages);
        RecordingShell shell;
        shell.accept = accepted;
        ScriptedMessageService shown;
        frmHelp help(QUrl::fromLocalFile(page("index.html")));
        help.show();
        QVERIFY(QTest::qWaitForWindowExposed(&help));
        auto* txtHelp = help.findChild<QTextBrowser*>("txtHelp");
        ClickText(txtHelp, "项目主页");
        // The shell gets the exact address once, whether it accepts or not. The window's source
        // stays on the index page, and only a refusal adds the message.
        QCOMPARE(shell.opened, QStringList{QStringLiteral("https://example.org/curvista")});
        QCOMPARE(txtHelp->source(), QUrl::fromLocalFile(page("index.html")));
        QCOMPARE(shown.texts(), messages);
    }

private:
    // Builds the path of a page inside m_dir, which lives as long as the test object.
    QString page(const char* name) const { return m_dir.filePath(QString::fromUtf8(name)); }

    QTemporaryDir m_dir;
};

QTEST_MAIN(HelpWindowTest)
#include "help_window_test.moc"
