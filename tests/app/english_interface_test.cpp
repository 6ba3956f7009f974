/*
 * Runs the window program with the English translators installed and checks its texts.
 * TextInspector walks the visible widgets, tab pages and menus of a window, recording each text
 * with Chinese characters and each caption wider than its widget. The Program fixture prepares a
 * home folder with the English tips and manual and starts the main window. The tests cover how the
 * interface language is chosen, the menu and status texts, messages that only failures show, the
 * plural headings of the reports, and a tour of the dialogs whose faults must come to zero.
 */
#include "app/app_state.h"
#include "app/frm_main.h"
#include "app/interface_language.h"
#include "app/startup.h"
#include "core/string_table.h"
#include "dialogs/frm_fun_cal.h"
#include "dialogs/frm_results.h"
#include "settings/recent_files_store.h"
#include "settings/registry_access.h"
#include "settings/settings_io.h"
#include "settings/settings_schema.h"
#include "support/scripted_dialog_service.h"
#include "support/scripted_message_service.h"
#include "window_test_support.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>

#include <memory>

// The window program in English: every window and dialog it opens is walked for texts still
// in Chinese and for captions their widgets cut off.

namespace {

// Resources are found three levels above the test data directory compiled into the test.
QString SourceResource(const QString& name) {
    return QString::fromLatin1(CURVISTA_TEST_DATA_DIR) + QStringLiteral("/../../../resources/") +
           name;
}

// The ranges are the Unicode blocks for CJK symbols and punctuation, the CJK ideographs from
// Extension A through the unified block, and the halfwidth and fullwidth forms, so fullwidth
// punctuation counts as Chinese too.
bool HasChinese(const QString& text) {
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if ((u >= 0x3000 && u <= 0x303F) || (u >= 0x3400 && u <= 0x9FFF) ||
            (u >= 0xFF00 && u <= 0xFFEF))
            return true;
    }
    return false;
}

// The text as drawn: "&&" is one ampersand, a single "&" marks the mnemonic and is not drawn.
QString Drawn(QString text) {
    // \x01 holds the doubled ampersands while the single ones are removed: "Save && &Quit" becomes
    // "Save & Quit". Only the part before a tab is kept, which drops a menu's shortcut text.
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(u'&');
    text.replace(u'\x01', u'&');
    return text.section(u'\t', 0, 0);
}

// Collects what is wrong with the texts of a window, each fault named by widget and window.
class TextInspector {
public:
    QStringList faults;

    // The window as it shows, then each page of each of its tab widgets in turn.
    void inspectWindow(QWidget* window) {
        const QString where = window->objectName();
        inspect(window, where);
        for (QTabWidget* tabs : window->findChildren<QTabWidget*>()) {
            // Hidden tab widgets are skipped, and inspect() skips hidden widgets too, so only what
            // is shown is checked.
            if (!tabs->isVisible()) continue;
            const int shown = tabs->currentIndex();
            for (int i = 0; i < tabs->count(); ++i) {
                // Each page is made current and events are processed, so that its widgets are
                // visible and laid out when inspected; the page shown before is restored
                // afterwards.
                tabs->setCurrentIndex(i);
                QCoreApplication::processEvents();
                inspect(tabs->currentWidget(), where + u'/' + tabs->tabText(i));
            }
            tabs->setCurrentIndex(shown);
        }
    }

    // Menus are checked for language only, not for clipping; submenus recurse under the same
    // location.
    void inspectMenu(QMenu* menu, const QString& where) {
        for (QAction* action : menu->actions()) {
            check(where, action->objectName(), action->text());
            check(where, action->objectName(), action->toolTip());
            if (action->menu()) inspectMenu(action->menu(), where);
        }
    }

    void check(const QString& where, const QString& name, const QString& text) {
        if (HasChinese(text))
            faults << where + u' ' + name + QStringLiteral(" in Chinese: ") + text;
    }

private:
    void clipped(const QString& where, const QWidget* widget, const QString& text) {
        faults << where + u' ' + widget->objectName() + u'(' +
                      QString::fromLatin1(widget->metaObject()->className()) +
                      QStringLiteral(") cut off: ") + text;
    }

    // findChildren returns all descendants, so nested widgets need no recursion; the root is added
    // because it is not its own child.
    void inspect(QWidget* root, const QString& where) {
        QList<QWidget*> widgets = root->findChildren<QWidget*>();
        widgets.prepend(root);
        for (QWidget* w : widgets) {
            if (!w->isVisible()) continue;
            if (w->isWindow()) check(where, w->objectName(), w->windowTitle());
            check(where, w->objectName(), w->toolTip());
            if (auto* label = qobject_cast<QLabel*>(w)) inspectLabel(label, where);
            if (auto* button = qobject_cast<QAbstractButton*>(w)) inspectButton(button, where);
            if (auto* group = qobject_cast<QGroupBox*>(w)) {
                check(where, w->objectName(), group->title());
                // A title counts as cut when it needs more than the box's width less two average
                // character widths: with width 200 and an average of 7, any title over 186 pixels
                // is a fault.
                const int needed = group->fontMetrics().horizontalAdvance(Drawn(group->title()));
                if (needed > group->width() - 2 * group->fontMetrics().averageCharWidth())
                    clipped(where, group, group->title());
            }
            if (auto* bar = qobject_cast<QTabBar*>(w)) {
                for (int i = 0; i < bar->count(); ++i) {
                    check(where, w->objectName(), bar->tabText(i));
                    const QRect rect = bar->tabRect(i);
                    // A tab needs its text width plus the style's horizontal tab spacing; it is
                    // also cut when its rectangle reaches past the bar's right edge.
                    const int needed =
                        bar->fontMetrics().horizontalAdvance(Drawn(bar->tabText(i))) +
                        bar->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, bar);
                    if (needed > rect.width() || rect.right() >= bar->width())
                        clipped(where, bar, bar->tabText(i));
                }
            }
            // Editable combo boxes hold user input, so only fixed lists are checked.
            if (auto* box = qobject_cast<QComboBox*>(w); box && !box->isEditable()) {
                for (int i = 0; i < box->count(); ++i)
                    check(where, w->objectName(), box->itemText(i));
            }
            if (auto* browser = qobject_cast<QTextBrowser*>(w))
                check(where, w->objectName(), browser->toPlainText());
        }
    }

    void inspectLabel(QLabel* label, const QString& where) {
        const QString text = label->text();
        check(where, label->objectName(), text);
        // Rich text is checked for Chinese above but is not measured, since the raw markup is not
        // what is drawn.
        if (text.isEmpty() || Qt::mightBeRichText(text)) return;
        // Ampersands are treated as mnemonics only when the label has a buddy; otherwise the text
        // is measured as written.
        const QString shown = label->buddy() ? Drawn(text) : text;
        if (label->wordWrap()) {
            // A wrapping label is cut when at its width it needs more height than it has.
            if (label->heightForWidth(label->width()) > label->height())
                clipped(where, label, text);
            return;
        }
        // A multi-line label is as wide as its widest line, compared with the contents rectangle
        // inside any frame and margin.
        int widest = 0;
        for (const QString& line : shown.split(u'\n'))
            widest = std::max(widest, label->fontMetrics().horizontalAdvance(line));
        if (widest > label->contentsRect().width()) clipped(where, label, text);
    }

    void inspectButton(QAbstractButton* button, const QString& where) {
        const QString text = button->text();
        check(where, button->objectName(), text);
        const auto* tool = qobject_cast<QToolButton*>(button);
        // Icon-only tool buttons draw no text, so there is nothing to cut.
        if (text.isEmpty() || (tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly)) return;
        if (qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button)) {
            // Check boxes and radio buttons are compared with their size hint, which includes the
            // indicator.
            if (button->sizeHint().width() > button->width()) clipped(where, button, text);
            return;
        }
        // Push buttons need the text width plus the style's button margin, plus the icon width
        // when there is an icon: text 60, margin 6 and icon 16 need 82 pixels.
        const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin);
        int needed = button->fontMetrics().horizontalAdvance(Drawn(text)) + margin;
        if (!button->icon().isNull()) needed += button->iconSize().width();
        if (needed > button->width()) clipped(where, button, text);
    }
};

// A started program with its data folder holding the English tips and manual.
struct Program {
    ScriptedMessageService messages;
    ScriptedDialogService dialogs;
    AppState state;
    std::unique_ptr<frmMain> window;

    Program() {
        SaveSettings(SettingsRecord());
        RegWrite(SettingsKeyPath() + QStringLiteral("DontCheckFileAssoc"), 1, RegistryType::Dword);
        QDir().mkpath(Home().path() + QStringLiteral("/data"));
        QDir().mkpath(Home().path() + QStringLiteral("/help/en"));
        // The tips file goes in the application folder and the manual under help/en, where the
        // tips and help windows inspected later read them.
        QFile::copy(SourceResource(QStringLiteral("TIPOFDAY_en.TXT")),
                    Home().path() + QStringLiteral("/TIPOFDAY_en.TXT"));
        QFile::copy(SourceResource(QStringLiteral("help/en/index.html")),
                    Home().path() + QStringLiteral("/help/en/index.html"));
        WriteRecentFiles({});
        // The folders and module paths are set on the state directly, without the entry point, so
        // the program uses the prepared home folder.
        state.AppFolder = Home().path() + u'/';
        state.UserDataFolder = Home().path() + QStringLiteral("/data/");
        state.modules.SystemModulePath = state.AppFolder + QStringLiteral("system.krmx");
        state.modules.StartupModulePath = state.UserDataFolder + QStringLiteral("startup.krmx");
        window = std::make_unique<frmMain>(state);
        window->resize(1000, 700);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QVERIFY(RunFirstActivation(*window, state));
    }

    QAction* action(const char* name) const {
        return window->findChild<QAction*>(QString::fromLatin1(name));
    }

    // Runs a command and inspects the modal dialog it opens, which is then closed.
    void inspectModal(TextInspector& inspector, const std::function<void()>& command,
                      const std::function<void(QWidget*)>& before = {}) {
        ModalAnswer modal;
        modal.expect([&](QWidget* dialog) {
            if (before) before(dialog);
            inspector.inspectWindow(dialog);
        });
        // The command blocks while the modal runs; the answer inspects and closes it, and opened
        // tells whether a modal appeared at all.
        command();
        QVERIFY(modal.opened);
    }

    // Adds a y= function the way a user does, through the entry dialog of kind 1.
    void addFunction(const QString& text) {
        ModalAnswer modal;
        modal.expect([text](QWidget* dialog) {
            QTest::keyClicks(dialog->findChild<QLineEdit*>(QStringLiteral("txIn")), text);
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdAdd")),
                              Qt::LeftButton);
        });
        window->addKind(1);
        QVERIFY(modal.opened);
    }
};

}  // namespace

class EnglishInterfaceTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // The variable is set before the translators install, so English is chosen for the whole
        // run.
        qputenv("CURVISTA_LANG", "en");
        QVERIFY(InstallInterfaceTranslators(*qApp, ChosenInterfaceLanguage()));
    }

    void languageOfTheRun_data() {
        QTest::addColumn<QByteArray>("variable");
        QTest::addColumn<int>("stored");  // -1: nothing stored
        QTest::addColumn<int>("chosen");
        // A variable that names a language decides over the stored value ("zh" beats stored
        // English); with "fr" and stored English the result is English; a stored 7 falls back to
        // Chinese.
        QTest::newRow("default") << QByteArray() << -1 << int(InterfaceChinese);
        QTest::newRow("stored English") << QByteArray() << 1 << int(InterfaceEnglish);
        QTest::newRow("invalid stored value") << QByteArray() << 7 << int(InterfaceChinese);
        QTest::newRow("variable over the setting")
            << QByteArray("zh") << 1 << int(InterfaceChinese);
        QTest::newRow("variable en") << QByteArray("en") << 0 << int(InterfaceEnglish);
        QTest::newRow("unknown variable") << QByteArray("fr") << 1 << int(InterfaceEnglish);
    }
    void languageOfTheRun() {
        QFETCH(QByteArray, variable);
        QFETCH(int, stored);
        QFETCH(int, chosen);
        const QString path = SettingsKeyPath() + QStringLiteral("InterfaceLanguage");
        SaveSettings(SettingsRecord());
        if (stored >= 0)
            RegWrite(path, stored, RegistryType::Dword);
        else
            RegWrite(path, QVariant());
        qputenv("CURVISTA_LANG", variable);
        QCOMPARE(int(ChosenInterfaceLanguage()), chosen);
        // The variable is put back to en so later tests keep running in English.
        qputenv("CURVISTA_LANG", "en");
    }

    void menuBarAndMessagesSpeakEnglish() {
        Program p;
        QStringList menus;
        for (QAction* menu : p.window->menuBar()->actions())
            menus << menu->text();
        QCOMPARE(menus, (QStringList{"&File", "&Edit", "F&unctions", "&Picture", "&View", "&Tools",
                                     "&Help"}));
        // The status bar passes when it is empty or holds no Chinese.
        QCOMPARE(p.window->statusBar()->currentMessage().isEmpty() ||
                     !HasChinese(p.window->statusBar()->currentMessage()),
                 true);
        QCOMPARE(StringTableText(61103), QStringLiteral("Invalid character"));
        // Leaving the tracing mode shows the ready text again, in the interface's language.
        p.action("mnTrace")->trigger();
        QVERIFY(!HasChinese(p.window->statusText()));
        p.action("mnTrace")->trigger();
        QCOMPARE(p.window->statusText(), QStringLiteral("Ready"));
    }

    // Texts that only a failure or an edge case shows.
    void failuresSpeakEnglish() {
        Program p;
        // The calculator is built directly on the program's table, settings and modules, so no
        // modal answer is needed.
        frmFunCal calculator(p.state.table, p.state.settings, p.state.modules, p.window.get());
        calculator.findChild<QLineEdit*>(QStringLiteral("txFunc"))->setText(QStringLiteral("1/x"));
        calculator.findChild<QLineEdit*>(QStringLiteral("txX"))->setText(QStringLiteral("0"));
        // Dividing by zero puts Overflow in the result box rather than showing a message.
        calculator.findChild<QPushButton*>(QStringLiteral("cmdCalc"))->click();
        QCOMPARE(calculator.findChild<QLineEdit*>(QStringLiteral("txY"))->text(),
                 QStringLiteral("Overflow"));
        calculator.findChild<QLineEdit*>(QStringLiteral("txFunc"))->setText(QStringLiteral("x+"));
        calculator.findChild<QPushButton*>(QStringLiteral("cmdCalc"))->click();
        calculator.findChild<QLineEdit*>(QStringLiteral("txFunc"))->setText(QStringLiteral("x"));
        calculator.findChild<QLineEdit*>(QStringLiteral("txX"))->setText(QStringLiteral("0/0"));
        calculator.findChild<QPushButton*>(QStringLiteral("cmdCalc"))->click();
        // The two messages come from the unfinished "x+", invalid at position 3, and from the
        // value "0/0" given for x.
        QCOMPARE(p.messages.texts().size(), 2);
        QCOMPARE(p.messages.texts()[0], QStringLiteral("Invalid character at 3"));
        QVERIFY(p.messages.texts()[1].startsWith(QStringLiteral("The value of “")));
        QVERIFY(!HasChinese(p.messages.texts()[1]));
        p.messages.clear();

        // A recent entry for a file that does not exist makes openRecent(1) show one message.
        p.window->AddRecentFile(Home().path() + QStringLiteral("/gone.krx"));
        p.window->openRecent(1);
        QCOMPARE(p.messages.texts(), QStringList{QStringLiteral("Could not open the file!")});

        // A failed save of the settings names the file and the reason.
        const QString saveFailure =
            RegistryNotSaved(QStringLiteral("/s/registry.txt"), QStringLiteral("reason"))
                .description();
        QVERIFY(saveFailure.contains(QStringLiteral("\nFile: /s/registry.txt\nReason: reason")));
        QVERIFY(!HasChinese(saveFailure));

        // The document library's questions.
        p.addFunction(QStringLiteral("x"));
        p.window->findChild<QListWidget*>(QStringLiteral("lstFunc"))->setCurrentRow(0);
        p.messages.clear();
        // Each question is answered No, so nothing is deleted and the count stays 1.
        p.messages.queueAnswer(MessageAnswer::No);
        p.window->cmdDelete_Click();
        p.messages.queueAnswer(MessageAnswer::No);
        p.window->mnClearAll_Click();
        QCOMPARE(p.messages.texts(), (QStringList{QStringLiteral("Delete it?"),
                                                  QStringLiteral("Clear all functions?")}));
        QCOMPARE(p.state.table.FunctionCount, 1);
    }

    void analysisHeadingsCountInEnglish() {
        const DisplayLetters letters;
        // Each report is built directly with the default display letters; only the heading is
        // compared, which covers the none, singular and plural forms.
        const auto zeros = [&](std::vector<double> x) {
            return ZerosReport(QStringLiteral("y=x"), -1, 1, x, letters).heading;
        };
        QCOMPARE(zeros({}), QStringLiteral("y=x (x from -1 to 1): No zeros"));
        QCOMPARE(zeros({0}), QStringLiteral("y=x (x from -1 to 1): 1 zero"));
        QCOMPARE(zeros({0, 0.5}), QStringLiteral("y=x (x from -1 to 1): 2 zeros"));
        const auto extrema = [&](std::size_t n) {
            return ExtremaReport(QStringLiteral("y=x"), -1, 1,
                                 std::vector<calc::Extremum>(n, calc::Extremum{0, 0, true}),
                                 letters)
                .heading;
        };
        QVERIFY(extrema(1).endsWith(QStringLiteral(": 1 extremum")));
        QVERIFY(extrema(3).endsWith(QStringLiteral(": 3 extrema")));
        const auto meets = [&](std::size_t n) {
            return IntersectionsReport(QStringLiteral("y=x"), QStringLiteral("y=-x"), -1, 1,
                                       std::vector<calc::CurvePoint>(n), letters)
                .heading;
        };
        QCOMPARE(meets(0), QStringLiteral("y=x and y=-x (x from -1 to 1): No intersections"));
        QVERIFY(meets(1).endsWith(QStringLiteral(": 1 intersection")));
    }

    void everyWindowIsEnglishAndUncut() {
        Program p;
        TextInspector inspector;
        inspector.inspectWindow(p.window.get());
        for (QMenu* menu : p.window->findChildren<QMenu*>())
            inspector.inspectMenu(menu, QStringLiteral("menu ") + menu->objectName());
        // Tooltips are checked even for tool buttons that are hidden, which inspectWindow skips.
        for (QToolButton* button : p.window->findChildren<QToolButton*>())
            inspector.check(QStringLiteral("toolbar"), button->objectName(), button->toolTip());

        for (int kind = 1; kind <= 7; ++kind)
            p.inspectModal(inspector, [&] { p.window->addKind(kind); });
        for (const char* name :
             {"mnFuncCalc", "mnGeoLine", "mnOptions", "mnFunCus", "mnHelpTips", "mnAbout"})
            p.inspectModal(inspector, [&] { p.action(name)->trigger(); });

        // Two curves give zero finding a selected curve and give intersections a second curve to
        // pick.
        p.addFunction(QStringLiteral("x^2-1"));
        p.addFunction(QStringLiteral("x"));
        p.window->findChild<QListWidget*>(QStringLiteral("lstFunc"))->setCurrentRow(0);
        p.inspectModal(inspector, [&] { p.action("mnFindZeros")->trigger(); });
        // The other curve is picked first, then the results show.
        int inspected = 0;
        // The intersection command opens two modals in a row, so a 10 ms timer handles whichever
        // one is active; the count proves that both appeared.
        QTimer poll;
        connect(&poll, &QTimer::timeout, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            // A modal not yet shown is left for the next tick, so each one is inspected only once
            // it is visible.
            if (!dialog || !dialog->isVisible()) return;
            ++inspected;
            inspector.inspectWindow(dialog);
            // Accepting closes the modal and lets the command go on to the next one or return.
            if (auto* shown = qobject_cast<QDialog*>(dialog)) shown->accept();
        });
        poll.start(10);
        p.action("mnFindIntersections")->trigger();
        poll.stop();
        QCOMPARE(inspected, 2);
        // Editing a curve shows the edit captions.
        p.inspectModal(inspector, [&] {
            p.window->findChild<QPushButton*>(QStringLiteral("cmdModify"))->click();
        });

        // The help window is not modal, so it is looked up by name, and the test waits until its
        // browser has loaded text.
        p.action("mnHelpContents")->trigger();
        auto* help = p.window->findChild<QWidget*>(QStringLiteral("frmHelp"));
        QVERIFY(help);
        QTRY_VERIFY(!help->findChild<QTextBrowser*>()->toPlainText().isEmpty());
        inspector.inspectWindow(help);

        // Every fault is printed before the count is compared, so a failure shows which widgets
        // are at fault.
        for (const QString& fault : inspector.faults)
            qWarning().noquote() << fault;
        QCOMPARE(inspector.faults.size(), 0);
        // No message box may have appeared during the whole tour.
        QVERIFY2(p.messages.texts().isEmpty(), qPrintable(p.messages.texts().join(u'\n')));
    }
};

QTEST_MAIN(EnglishInterfaceTest)
#include "english_interface_test.moc"
