/*
 * Drives the main window end to end. It covers menus and toolbar, starting with a command-line
 * document, closing and its save questions, the recent-file list, and adding, modifying, deleting,
 * hiding and clearing functions. It also covers view navigation by wheel, keys and drags, tracing,
 * curve analysis, file dialogs, export, print, titles, undo and redo, standard keys and help. Each
 * test builds a Program, which stores default settings, empties the recent list, points the
 * folders under Home(), shows frmMain and runs the first activation and the after-first-picture
 * step. Message boxes and file dialogs go through the scripted services: a test queues answers and
 * paths before the command that asks, and reads back texts, flags and captions afterwards.
 */
#include "app/app_state.h"
#include "app/frm_main.h"
#include "app/function_panel.h"
#include "app/navigation.h"
#include "app/picture_view.h"
#include "app/startup.h"
#include "calc/curve_trace.h"
#include "core/dialog_service.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "dialogs/qt_services.h"
#include "document/module_slots.h"
#include "document/table_snapshot.h"
#include "platform/help_files.h"
#include "render/renderer.h"
#include "settings/recent_files_store.h"
#include "settings/registry_access.h"
#include "settings/registry_store.h"
#include "settings/settings_io.h"
#include "settings/settings_schema.h"
#include "support/scripted_dialog_service.h"
#include "support/scripted_message_service.h"
#include "window_test_support.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>

#include <cmath>
#include <functional>
#include <memory>

namespace {

// Counts the paint events of the widget it filters.
struct PaintCounter : QObject {
    // Incremented for every Paint event. The first-run test reads it to prove the picture was
    // painted before any question was asked.
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        // Returns false so the widget still receives and handles every event itself.
        return false;
    }
};

// A started program: the settings stored beforehand (no first-run options dialog), the
// window shown, its first activation run and then what waits for the first picture.
struct Program {
    // Declared before the window, so these are constructed before it and destroyed after it.
    ScriptedMessageService messages;
    ScriptedDialogService dialogs;
    AppState state;
    std::unique_ptr<frmMain> window;

    // commandLine becomes CommandLineArgument for the first activation. When started is null, a
    // failed activation fails the test. Otherwise the result is handed back, so a test can expect
    // a start to fail.
    explicit Program(const QString& commandLine = QString(), bool* started = nullptr) {
        SaveSettings(SettingsRecord());
        QDir().mkpath(Home().path() + QStringLiteral("/data"));
        WriteRecentFiles({});
        state.AppFolder = Home().path() + u'/';
        state.UserDataFolder = Home().path() + QStringLiteral("/data/");
        state.modules.SystemModulePath = state.AppFolder + QStringLiteral("system.krmx");
        state.modules.StartupModulePath = state.UserDataFolder + QStringLiteral("startup.krmx");
        state.CommandLineArgument = commandLine;
        window = std::make_unique<frmMain>(state);
        window->resize(1000, 700);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // RunAfterFirstPicture runs only after a successful activation. A failed start skips it.
        const bool ok = RunFirstActivation(*window, state);
        if (ok) {
            // The file types are the file-type tests' business: no question here.
            RegWrite(SettingsKeyPath() + QStringLiteral("DontCheckFileAssoc"), 1,
                     RegistryType::Dword);
            RunAfterFirstPicture(*window, state);
        }
        if (started)
            *started = ok;
        else
            QVERIFY(ok);
    }

    template <typename T>
    T* child(const char* name) const {
        // Searches by object name anywhere below the window. It returns null when no child of type
        // T has that name, which callers check with QVERIFY2.
        return window->findChild<T*>(QString::fromLatin1(name));
    }
    QListWidget* list() const { return child<QListWidget>("lstFunc"); }
    PictureView* picture() const { return window->picture(); }

    // Adds a y = f(x) function through its entry dialog, as a user types it.
    void addFunction(const QString& text) {
        ModalAnswer modal;
        // The answer runs when the entry dialog opens. It replaces whatever txIn holds with the
        // typed text and presses cmdAdd.
        modal.expect([text](QWidget* dialog) {
            auto* box = dialog->findChild<QLineEdit*>(QStringLiteral("txIn"));
            box->selectAll();
            QTest::keyClicks(box, text);
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdAdd")),
                              Qt::LeftButton);
        });
        // modal.opened is checked after this call returns, so the dialog must open and be answered
        // within the call.
        window->addKind(1);
        QVERIFY(modal.opened);
    }

    QPointF worldAt(QPointF pixel) const {
        // Uses the current settings and the surface's logical pixel size, so the result changes
        // after any pan or zoom.
        return PixelToWorld(state.settings, pixel, picture()->surface().pixelSize());
    }
};

QString TestDocument(const char* name) {
    // CURVISTA_TEST_DATA_DIR is a preprocessor definition holding the folder of the sample
    // documents.
    return QString::fromLatin1(CURVISTA_TEST_DATA_DIR) + u'/' + QString::fromUtf8(name);
}

// Clicks line `row` of the function list as the user does, on its text.
void ClickLine(QListWidget* list, int row) {
    // Clicks the centre of the item's rectangle in viewport coordinates. Selection therefore goes
    // through the list's own mouse handling rather than through setCurrentRow.
    const QRect line = list->visualItemRect(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, line.center());
}

// Answers the modal dialog named `name` whenever it becomes the active one, even when it
// opens after another dialog has closed; closes it if `answer` left it open.
struct NamedModalAnswer : QObject {
    NamedModalAnswer(const QString& name, std::function<void(QWidget*)> answer) {
        // Polls every 10 ms and acts only when the active modal widget has the given name and is
        // visible. Dialogs that open one after another are each answered. A dialog is closed
        // within its tick, so each opening is counted once.
        connect(&timer, &QTimer::timeout, this, [this, name, answer] {
            QWidget* widget = QApplication::activeModalWidget();
            if (!widget || widget->objectName() != name || !widget->isVisible()) return;
            ++opened;
            if (answer) answer(widget);
            // Closing a dialog the answer left open keeps it from blocking the test. The expected
            // opened count then tells how many times it appeared.
            if (widget->isVisible()) widget->close();
        });
        timer.start(10);
    }
    // Number of openings seen. The tests compare it with 0 or 1.
    int opened = 0;
    QTimer timer;
};

void SendMouse(QWidget* widget, QEvent::Type type, QPointF at, Qt::MouseButton button,
               Qt::MouseButtons held) {
    // The global position comes from mapToGlobal. Button and held buttons are passed through
    // unchanged: moves pass NoButton plus the held set, while presses and releases pass the button
    // itself.
    QMouseEvent event(type, at, widget->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

}  // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void startsWithTheCompleteMenus() {
        Program p;
        // The seven top-level menus in order, compared as one list, so an added or moved menu
        // fails.
        const QStringList menus{QStringLiteral("文件(&F)"), QStringLiteral("编辑(&E)"),
                                QStringLiteral("函数(&U)"), QStringLiteral("图像(&P)"),
                                QStringLiteral("视图(&V)"), QStringLiteral("工具(&T)"),
                                QStringLiteral("帮助(&H)")};
        QStringList shown;
        for (QAction* menu : p.window->menuBar()->actions())
            shown << menu->text();
        QCOMPARE(shown, menus);
        // Each named action must exist. QVERIFY2 reports the name that is missing.
        for (const char* name :
             {"mnOpen",       "mnSave",      "mnPrinterSetup",    "mnPrint",
              "mnExit",       "mnShowPanel", "mnClearAll",        "mnFuncAdd7",
              "mnFunCus",     "mnUseCus",    "mnCopyToClipboard", "mnExport",
              "mnViewZoomIn", "mnViewReset", "mnViewToolbar",     "mnCalc",
              "mnFuncCalc",   "mnGeoLine",   "mnOptions",         "mnHelpContents",
              "mnAbout",      "mnPopupAdd3", "mnPopupOptions",    "mnEditUndo",
              "mnEditRedo"})
            QVERIFY2(p.child<QAction>(name), name);
        // Each toolbar button, found by object name, must have a tooltip and an icon.
        for (const char* key : {"Open", "Save", "Print", "Copy", "Export", "ShowPanel", "DeleteAll",
                                "Add1", "Add7", "ZoomIn", "ZoomOut", "SwitchAxes", "Reset",
                                "Options", "Calc", "FunCal", "GeoLine", "Help"}) {
            auto* button = p.child<QToolButton>(key);
            QVERIFY2(button, key);
            QVERIFY2(!button->toolTip().isEmpty(), key);
            QVERIFY2(!button->icon().isNull(), key);
        }
        // The exit caption carries its shortcut after a tab.
        QCOMPARE(p.child<QAction>("mnExit")->text(), QStringLiteral("退出(&X)\tAlt+F4"));
        // A normal start leaves StartupState at 1, as a started command-line document does.
        QCOMPARE(p.state.StartupState, 1);
        QCOMPARE(p.window->statusText(), QStringLiteral("就绪"));
    }

    void commandLineDocument_data() {
        QTest::addColumn<QString>("argument");
        QTest::addColumn<bool>("started");
        QTest::addColumn<int>("count");
        const QString document =
            QString::fromLatin1(CURVISTA_TEST_DATA_DIR) + QStringLiteral("/two functions.krx");
        // The started check compares DocumentPath with the argument minus its first and last
        // character, so both double and single quotes must be stripped.
        QTest::newRow("quoted path with a blank") << u'"' + document + u'"' << true << 2;
        QTest::newRow("single quotes") << u'\'' + document + u'\'' << true << 2;
        // A missing document makes the activation return false. The last message must carry the
        // runtime-error prefix and the unknown-error text, with the critical icon.
        QTest::newRow("missing document ends the start")
            << QStringLiteral("\"/no/such/file.krx\"") << false << 0;
    }
    void commandLineDocument() {
        QFETCH(QString, argument);
        QFETCH(bool, started);
        QFETCH(int, count);
        bool ok = false;
        Program p(argument, &ok);
        QCOMPARE(ok, started);
        // A failed start reads no functions.
        QCOMPARE(p.state.table.FunctionCount, count);
        if (started) {
            QCOMPARE(p.state.DocumentPath, argument.mid(1, argument.size() - 2));
            QCOMPARE(p.list()->count(), count);
            QCOMPARE(p.state.StartupState, 1);
        } else {
            QVERIFY(p.messages.texts().last().startsWith(QStringLiteral("运行时错误 '64002':")));
            QVERIFY(p.messages.texts().last().contains(QStringLiteral("打开文件时发生未知错误")));
            QCOMPARE(p.messages.shown().last().flags, MessageFlags::IconCritical);
        }
        // A later activation does not start again.
        p.messages.clear();
        QVERIFY(RunFirstActivation(*p.window, p.state));
        QVERIFY(p.messages.texts().isEmpty());
    }

    // Wired as main() wires it: the first show queues the activation, and the first paint of
    // the finished picture queues the questions, so that none of them delays that picture.
    void firstRunStoresTheDefaultsAndAsksOnceThePictureIsShown() {
        // Deleting the registry store's user file leaves no stored settings, so this start is a
        // first run.
        QFile::remove(RegistryStore::userFilePath());
        ScriptedMessageService messages;
        messages.queueAnswer(MessageAnswer::No);  // not the default program for the file types
        ScriptedDialogService dialogs;
        AppState state;
        state.ProgramPath = QCoreApplication::applicationFilePath();
        state.AppFolder = Home().path() + u'/';
        // A plain frmMain rather than a Program: the activation and the after-first-picture step
        // are reached only through the window's own hooks.
        frmMain window(state);
        PaintCounter picturePaints;
        window.picture()->installEventFilter(&picturePaints);
        ModalAnswer options;
        int paintsBeforeAsking = -1;
        // Both hooks are callbacks the window invokes itself. A QVERIFY inside a void lambda
        // returns only from that lambda.
        window.firstActivation = [&] { QVERIFY(RunFirstActivation(window, state)); };
        window.afterFirstPicture = [&] {
            // Recorded just before the questions start. A count above zero shows the finished
            // picture was painted first.
            paintsBeforeAsking = picturePaints.paints;
            // Nothing has been asked after the activation alone. The single file-type question
            // appears only after RunAfterFirstPicture.
            QVERIFY(messages.shown().isEmpty());
            options.expect();
            RunAfterFirstPicture(window, state);
        };
        window.show();
        // QTRY_VERIFY spins the event loop until the options dialog has opened or the timeout
        // passes.
        QTRY_VERIFY(options.opened);
        QVERIFY(paintsBeforeAsking > 0);
        QCOMPARE(options.name, QStringLiteral("frmOptions"));
        QCOMPARE(messages.shown().size(), 1);
        QVERIFY(messages.texts().first().contains(QStringLiteral("默认打开程序")));
        // Wei is preset to 7, so reading back 2 proves that the first run stored the default and
        // that LoadSettings overwrote the preset.
        SettingsRecord stored;
        stored.Wei = 7;
        QVERIFY(LoadSettings(stored, SettingsHooks(), true));
        QCOMPARE(stored.Wei, 2);
    }

    void closing_data() {
        QTest::addColumn<int>("functionsDirty");
        QTest::addColumn<int>("moduleDirty");
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<bool>("closed");
        // Each row queues the answers for the questions it expects. The message count must equal
        // the number of answers, so an extra or missing question fails.
        QTest::newRow("unchanged closes") << 0 << 0 << QList<int>{} << true;
        QTest::newRow("cancel at the save prompt")
            << 1 << 0 << QList<int>{MessageAnswer::Cancel} << false;
        // Yes leads to the save dialog, for which no path is queued. The row expects the close to
        // be refused.
        QTest::newRow("cancelled save dialog") << 1 << 0 << QList<int>{MessageAnswer::Yes} << false;
        QTest::newRow("no save closes") << 1 << 0 << QList<int>{MessageAnswer::No} << true;
        QTest::newRow("module cancel") << 0 << 1 << QList<int>{MessageAnswer::Cancel} << false;
        QTest::newRow("module cancelled dialog")
            << 0 << 1 << QList<int>{MessageAnswer::Yes} << false;
        QTest::newRow("module not saved") << 0 << 1 << QList<int>{MessageAnswer::No} << true;
    }
    void closing() {
        QFETCH(int, functionsDirty);
        QFETCH(int, moduleDirty);
        QFETCH(QList<int>, answers);
        QFETCH(bool, closed);
        Program p;
        // Removed so that its existence afterwards shows whether closing wrote it. Worked cases:
        // module cancel has closed false but moduleDirty 1, so the file must exist. Cancel at the
        // save prompt has both false, so it must not.
        QFile::remove(p.state.modules.StartupModulePath);
        p.state.table.FunctionsDirty = functionsDirty;
        p.state.modules.ModuleDirty = moduleDirty;
        for (int answer : answers)
            p.messages.queueAnswer(answer);
        // close() returns whether the window accepted the close.
        QCOMPARE(p.window->close(), closed);
        QCOMPARE(p.window->isVisible(), !closed);
        QCOMPARE(p.messages.texts().size(), answers.size());
        // The startup module is written once the document question is past.
        QCOMPARE(QFile::exists(p.state.modules.StartupModulePath), closed || moduleDirty == 1);
    }

    void closingStoresThePanelAndBars() {
        {
            // This Program is destroyed at the end of the block, after its close has stored the
            // panel and status bar as hidden.
            Program p;
            p.child<QAction>("mnShowPanel")->trigger();
            p.child<QAction>("mnViewStatusbar")->trigger();
            QVERIFY(p.window->close());
        }
        // A second start reads back what the first one's close stored.
        Program next;
        QVERIFY(!next.child<QAction>("mnShowPanel")->isChecked());
        QVERIFY(!next.child<QToolButton>("ShowPanel")->isChecked());
        QVERIFY(!next.child<QAction>("mnViewStatusbar")->isChecked());
        // Only the panel and the status bar were changed, so the toolbar stays shown.
        QVERIFY(next.child<QAction>("mnViewToolbar")->isChecked());
        // With the panel hidden, the picture starts at the left edge of the central widget.
        QCOMPARE(next.picture()->x(), 0);
        QVERIFY(!next.window->statusBar()->isVisible());
        // Turns both back on and closes again, so the stored state is the shown one for the tests
        // that follow.
        next.child<QAction>("mnShowPanel")->trigger();
        next.child<QAction>("mnViewStatusbar")->trigger();
        QVERIFY(next.window->close());
    }

    void recentFilesKeepNineMostRecentFirst() {
        Program p;
        // Ten additions into a list that keeps nine. f1, the oldest, drops out, and f10 becomes
        // entry 1.
        for (int i = 1; i <= 10; ++i)
            p.window->AddRecentFile(QStringLiteral("/docs/f%1.krx").arg(i));
        QCOMPARE(p.window->recentFiles().count(), 9);
        QCOMPARE(p.child<QAction>("mnFileMRU1")->text(), QStringLiteral("&1. /docs/f10.krx"));
        QCOMPARE(p.child<QAction>("mnFileMRU9")->text(), QStringLiteral("&9. /docs/f2.krx"));
        // mnFileMRU0 exists but stays hidden.
        QVERIFY(!p.child<QAction>("mnFileMRU0")->isVisible());
        QVERIFY(!p.window->recentFiles().paths().contains(QStringLiteral("/docs/f1.krx")));

        // Adding a path already in the list moves it to the front with no second copy, and the
        // count stays at 9.
        p.window->AddRecentFile(QStringLiteral("/docs/f5.krx"));
        QCOMPARE(p.window->recentFiles().paths().first(), QStringLiteral("/docs/f5.krx"));
        QCOMPARE(p.window->recentFiles().count(), 9);
        QCOMPARE(p.window->recentFiles().paths().count(QStringLiteral("/docs/f5.krx")), 1);

        // The startup module's path does not take the first place.
        p.window->AddRecentFile(p.state.modules.StartupModulePath);
        QCOMPARE(p.window->recentFiles().paths().first(), QStringLiteral("/docs/f5.krx"));

        // Closing writes the list; the next start reads it back in the same order.
        const QStringList expected = p.window->recentFiles().paths();
        QVERIFY2(p.window->close(), qPrintable(p.messages.texts().join(u'|')));
        QCOMPARE(ReadRecentFiles(), expected);
        QVERIFY(QFile::exists(p.state.modules.StartupModulePath));
    }

    void saveBeforePrompt_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("savedOther");
        QTest::newRow("cancel keeps everything") << MessageAnswer::Cancel << 2 << false;
        QTest::newRow("no opens without saving") << MessageAnswer::No << 1 << false;
        QTest::newRow("yes saves then opens") << MessageAnswer::Yes << 1 << true;
    }
    void saveBeforePrompt() {
        QFETCH(int, answer);
        QFETCH(int, count);
        QFETCH(bool, savedOther);
        Program p;
        const QString document = Home().path() + QStringLiteral("/one.krx");
        const QString other = Home().path() + QStringLiteral("/other.krx");
        QFile::remove(document);
        QFile::remove(other);
        // First save: one function is written to document through the queued path, and
        // FunctionsDirty drops to 0.
        p.addFunction(QStringLiteral("sin[x]"));
        p.dialogs.queuePath(document);
        p.window->mnSave_Click();
        QCOMPARE(p.state.DocumentPath, document);
        QCOMPARE(p.state.table.FunctionsDirty, 0);
        // A second function makes the table dirty again, so the open that follows must ask first.
        p.addFunction(QStringLiteral("x^2"));
        QCOMPARE(p.state.table.FunctionsDirty, 1);
        p.messages.clear();

        p.messages.queueAnswer(answer);
        // Serves the save dialog that Yes leads to. With No or Cancel it goes unused.
        p.dialogs.queuePath(other);
        // Opens entry 1 of the recent list. A count of 1 afterwards shows it is the document saved
        // with sin[x] alone.
        p.window->openRecent(1);
        QCOMPARE(p.messages.texts().value(0), QStringLiteral("保存当前图像吗?"));
        QCOMPARE(p.state.table.FunctionCount, count);
        QCOMPARE(p.list()->count(), count);
        QCOMPARE(QFile::exists(other), savedOther);
        // No row may show the failed-open message.
        QCOMPARE(p.messages.texts().contains(QStringLiteral("打开文件失败!")), false);
    }

    void tableFullRefusesEveryAdd() {
        Program p;
        // Setting the count straight to 128 fills the table without adding 128 functions. Each add
        // command must refuse before opening its dialog.
        p.state.table.FunctionCount = 128;
        for (const char* key : {"Add1", "Add7"}) {
            p.messages.clear();
            ModalAnswer modal;
            modal.expect();
            QTest::mouseClick(p.child<QToolButton>(key), Qt::LeftButton);
            QCOMPARE(p.messages.texts(), QStringList{QStringLiteral("函数已画满!")});
            // Only the button bits of the flags are compared: the refusal offers OK alone.
            QCOMPARE(p.messages.shown().first().flags & MessageFlags::ButtonMask, MessageFlags::Ok);
            QVERIFY(!modal.opened);
        }
        p.messages.clear();
        ModalAnswer modal;
        modal.expect();
        // The panel's cmdAdd button is refused the same way.
        QTest::mouseClick(p.child<QPushButton>("cmdAdd"), Qt::LeftButton);
        QCOMPARE(p.messages.texts(), QStringList{QStringLiteral("函数已画满!")});
        QVERIFY(!modal.opened);
        QCOMPARE(p.state.table.FunctionCount, 128);
    }

    void panelAndBarTogglesLayOutTheWindow() {
        Program p;
        PictureView* picture = p.picture();
        auto* panel = p.child<FunctionPanel>("fraPanel");
        QWidget* central = p.window->centralWidget();
        auto* showPanelButton = p.child<QToolButton>("ShowPanel");
        // The panel is 241 pixels wide, and the picture begins right after it.
        QCOMPARE(panel->width(), 241);
        QCOMPARE(picture->x(), 241);
        QVERIFY(showPanelButton->isChecked());

        QTest::mouseClick(p.child<QPushButton>("cmdHidePanel"), Qt::LeftButton);
        QVERIFY(!panel->isVisible());
        QVERIFY(!showPanelButton->isChecked());
        QVERIFY(!p.child<QAction>("mnShowPanel")->isChecked());
        // With the panel hidden, the picture takes the whole central widget, and the surface's
        // pixel size follows it.
        QCOMPARE(picture->geometry(), QRect(QPoint(0, 0), central->size()));
        QCOMPARE(picture->surface().pixelSize(), central->size());

        // The first row below the menu bar. The picture starts lower than this while the toolbar
        // is shown.
        const int menuBottom = p.window->menuBar()->geometry().bottom() + 1;
        QVERIFY(picture->mapTo(p.window.get(), QPoint(0, 0)).y() > menuBottom);
        p.child<QAction>("mnViewToolbar")->trigger();
        p.child<QAction>("mnViewStatusbar")->trigger();
        QVERIFY(!p.window->statusBar()->isVisible());
        // With toolbar and status bar hidden, the picture's top sits at the menu bottom and its
        // bottom at the window's bottom.
        QCOMPARE(picture->mapTo(p.window.get(), QPoint(0, 0)).y(), menuBottom);
        QCOMPARE(picture->mapTo(p.window.get(), QPoint(0, picture->height())).y(),
                 p.window->height());

        picture->setFocus();
        // Space on the focused picture brings the panel back, and the picture shrinks by the
        // panel's 241 pixels.
        QTest::keyClick(picture, Qt::Key_Space);
        QVERIFY(panel->isVisible());
        QVERIFY(showPanelButton->isChecked());
        QCOMPARE(picture->x(), 241);
        QCOMPARE(picture->width(), central->width() - 241);
    }

    void wheelZoomKeepsThePointUnderThePointer() {
        Program p;
        PictureView* picture = p.picture();
        const QPointF at(150, 90);
        const QPointF before = p.worldAt(at);
        const double width = p.state.settings.XMax - p.state.settings.XMin;
        // One notch of 120 upward. The grid size goes from 600 to 1200 and the visible width
        // halves, while worldAt(at) keeps its value, so the zoom is centred on the pointer.
        QWheelEvent wheel(at, picture->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(picture, &wheel);
        const QPointF after = p.worldAt(at);
        QVERIFY(std::abs(after.x() - before.x()) < 1e-9);
        QVERIFY(std::abs(after.y() - before.y()) < 1e-9);
        QCOMPARE(p.state.settings.GridSize, 1200.0);
        QVERIFY(std::abs((p.state.settings.XMax - p.state.settings.XMin) - width / 2) < 1e-9);
    }

    void keysMoveTheView() {
        Program p;
        PictureView* picture = p.picture();
        picture->setFocus();
        const double width = p.state.settings.XMax - p.state.settings.XMin;
        // Right moves the centre by 0.15 of the visible width, so from centre 0 it ends at
        // 0.15*width.
        QTest::keyClick(picture, Qt::Key_Right);
        QVERIFY(std::abs(p.state.settings.CentreX - 0.15 * width) < 1e-9);
        // '=' doubles the grid size from 600 to 1200, as one wheel notch does.
        QTest::keyClick(picture, Qt::Key_Equal);
        QCOMPARE(p.state.settings.GridSize, 1200.0);
        // '0' resets both the centre and the grid size.
        QTest::keyClick(picture, Qt::Key_0);
        QCOMPARE(p.state.settings.CentreX, 0.0);
        QCOMPARE(p.state.settings.GridSize, 600.0);
    }

    void keysDuringADrawingEndInOneDrawingOfTheLastView() {
        Program p;
        p.addFunction(QStringLiteral("sin[x]"));
        p.addFunction(QStringLiteral("cos[x]"));
        PictureView* picture = p.picture();
        const double width = p.state.settings.XMax - p.state.settings.XMin;
        // Held keys: every press arrives while the drawing of the one before lets events through.
        for (int i = 0; i < 200; ++i)
            QCoreApplication::postEvent(
                picture, new QKeyEvent(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier));
        // Init draws, and all 200 posted presses must be handled and take effect while it runs.
        // Worked: the centre ends 200*0.15 = 30 widths to the right, and XMin must lie half a
        // width left of that centre.
        p.window->Init();
        QVERIFY(std::abs(p.state.settings.CentreX - 200 * 0.15 * width) < 1e-6);
        QVERIFY(std::abs(p.state.settings.XMin - (p.state.settings.CentreX - width / 2)) < 1e-6);
        // No drawing remains in progress, and the status text is back to its idle text.
        QVERIFY(!p.window->renderer().drawingInProgress());
        QCOMPARE(p.window->statusText(), QStringLiteral("就绪"));
    }

    void rightClickOpensTheMenuRightDragPans() {
        Program p;
        PictureView* picture = p.picture();
        const QPointF at(200, 150);

        ModalAnswer click;
        // A press and release at one point with no move must open the popup named mnPopup and
        // leave the view unpanned.
        click.expect();
        SendMouse(picture, QEvent::MouseButtonPress, at, Qt::RightButton, Qt::RightButton);
        SendMouse(picture, QEvent::MouseButtonRelease, at, Qt::RightButton, Qt::NoButton);
        QVERIFY(click.opened);
        QCOMPARE(click.name, QStringLiteral("mnPopup"));
        QCOMPARE(p.state.settings.CentreX, 0.0);

        // This one must stay unopened: a right drag pans without showing the menu.
        ModalAnswer drag;
        drag.expect();
        const QPointF end = at + QPointF(60, 30);
        SendMouse(picture, QEvent::MouseButtonPress, at, Qt::RightButton, Qt::RightButton);
        SendMouse(picture, QEvent::MouseMove, at + QPointF(30, 15), Qt::NoButton, Qt::RightButton);
        SendMouse(picture, QEvent::MouseMove, end, Qt::NoButton, Qt::RightButton);
        QVERIFY(picture->dragging());
        SendMouse(picture, QEvent::MouseButtonRelease, end, Qt::RightButton, Qt::NoButton);
        // Handles the events queued by the release before checking that no menu opened.
        QCoreApplication::processEvents();
        QVERIFY(!drag.opened);
        // A drag of 60 right and 30 down moves the centre to (-1.5, 0.75). In this view 40 pixels
        // make one unit on each axis, and the world follows the pointer.
        QVERIFY(std::abs(p.state.settings.CentreX - -1.5) < 1e-9);
        QVERIFY(std::abs(p.state.settings.CentreY - 0.75) < 1e-9);
    }

    void pointerReadOut() {
        Program p;
        const QPointF at(10, 20);
        const QPointF world = p.worldAt(at);
        SendMouse(p.picture(), QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
        QCOMPARE(p.window->statusText(), PositionText(p.state.settings, world.x(), world.y()));
        // A plain pointer move shows the position read-out with its coordinate prefix.
        QVERIFY(p.window->statusText().startsWith(QStringLiteral("鼠标当前位置直角坐标(")));
    }

    // Tracing: T turns the mode on, a click on the sine picks it, the crosshair and the
    // read-out follow the pointer and the arrow keys along the curve, Escape or a click beside
    // every curve leaves. The crosshair is painted over the picture, never into it.
    void traceASine() {
        Program p;
        p.addFunction(QStringLiteral("sin[x]"));
        p.addFunction(QStringLiteral("x+100"));  // out of view: never picked
        PictureView* picture = p.picture();
        // Taken once. Nothing in this test pans or zooms, so its pixel-to-world mapping holds
        // throughout.
        const calc::TraceView view =
            calc::TraceView::of(p.state.settings, picture->surface().pixelSize());
        // The expected trace read-out for world x: the function, x and sin x rounded to Wei
        // places, then the slope cos x.
        const auto readOut = [&p](double x) -> QString {
            const int places = p.state.settings.Wei;
            return QStringLiteral("跟踪 y=sin[x]  (") + RoundedNumber(x, places) + u',' +
                   RoundedNumber(std::sin(x), places) + QStringLiteral(")  斜率 ") +
                   RoundedNumber(std::cos(x), places);
        };
        const auto shown = [picture] {
            return picture->grab().toImage().convertToFormat(QImage::Format_RGB32);
        };
        // The surface's own image before tracing. The crosshair must leave it unchanged and show
        // only in grabs of the widget.
        const QImage persistent =
            picture->surface().picture().convertToFormat(QImage::Format_RGB32);
        QAction* trace = p.child<QAction>("mnTrace");
        QVERIFY(p.child<QToolButton>("Trace"));

        QTest::keyClick(picture, Qt::Key_T);
        QVERIFY(trace->isChecked());
        QCOMPARE(shown(), persistent);
        // Before a curve is picked, moving the pointer prompts for a click on a curve.
        SendMouse(picture, QEvent::MouseMove, view.toPixel(QPointF(2, 8)), Qt::NoButton,
                  Qt::NoButton);
        QCOMPARE(p.window->statusText(), QStringLiteral("跟踪: 单击要跟踪的曲线"));

        // Three pixels below the sine at x = 1 still picks it. The read-out uses the world x of
        // the click point, not exactly 1.
        const QPointF onCurve = view.toPixel(QPointF(1, std::sin(1))) + QPointF(0, 3);
        SendMouse(picture, QEvent::MouseButtonPress, onCurve, Qt::LeftButton, Qt::LeftButton);
        SendMouse(picture, QEvent::MouseButtonRelease, onCurve, Qt::LeftButton, Qt::NoButton);
        QCOMPARE(p.window->statusText(), readOut(view.toWorld(onCurve).x()));

        // Far above the curve at x = 2, the read-out still follows the pointer's x along the
        // picked curve.
        const QPointF farAbove = view.toPixel(QPointF(2, 8));
        SendMouse(picture, QEvent::MouseMove, farAbove, Qt::NoButton, Qt::NoButton);
        const double x = view.toWorld(farAbove).x();
        QCOMPARE(p.window->statusText(), readOut(x));
        // The grab now differs from the persistent image, while the surface itself still equals
        // it.
        QVERIFY(shown() != persistent);
        QCOMPARE(picture->surface().picture().convertToFormat(QImage::Format_RGB32), persistent);

        const double centre = p.state.settings.CentreX;
        QTest::keyClick(picture, Qt::Key_Right);
        // Right moves by one pixel's worth of x, which is (xMax - xMin) / width.
        QCOMPARE(p.window->statusText(),
                 readOut(x + (view.xMax - view.xMin) / view.pixels.width()));
        QTest::keyClick(picture, Qt::Key_Left);
        QCOMPARE(p.window->statusText(), readOut(x));
        QCOMPARE(p.state.settings.CentreX, centre);  // the arrows trace, they do not pan

        QTest::keyClick(picture, Qt::Key_Escape);
        QVERIFY(!trace->isChecked());
        // Escape removes the crosshair, so the grab equals the persistent image again.
        QCOMPARE(shown(), persistent);
        SendMouse(picture, QEvent::MouseMove, farAbove, Qt::NoButton, Qt::NoButton);
        QVERIFY(p.window->statusText().startsWith(QStringLiteral("鼠标当前位置直角坐标(")));

        trace->trigger();
        // Twelve pixels below the sine counts as beside every curve, so the click leaves trace
        // mode.
        const QPointF beside = view.toPixel(QPointF(1, std::sin(1))) + QPointF(0, 12);
        SendMouse(picture, QEvent::MouseButtonPress, beside, Qt::LeftButton, Qt::LeftButton);
        SendMouse(picture, QEvent::MouseButtonRelease, beside, Qt::LeftButton, Qt::NoButton);
        QVERIFY(!trace->isChecked());
    }

    void failedExpressionSelectsItsCharacter() {
        Program p;
        ModalAnswer modal;
        int selectionStart = -1;
        QString selected;
        modal.expect([&](QWidget* dialog) {
            auto* box = dialog->findChild<QLineEdit*>(QStringLiteral("txIn"));
            // '$' is at index 7 of sin[x]+$2.
            QTest::keyClicks(box, QStringLiteral("sin[x]+$2"));
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdAdd")),
                              Qt::LeftButton);
            selectionStart = box->selectionStart();
            selected = box->selectedText();
        });
        p.window->addKind(1);
        QVERIFY(modal.opened);
        QCOMPARE(p.messages.texts().size(), 1);
        const QRegularExpressionMatch match =
            QRegularExpression(QStringLiteral("在(\\d+)$")).match(p.messages.texts().first());
        QVERIFY2(match.hasMatch(), qPrintable(p.messages.texts().first()));
        // Worked: the message ends in 8 and the selection starts at 7, because the message counts
        // characters from 1 and the line edit counts from 0.
        QCOMPARE(selectionStart, match.captured(1).toInt() - 1);
        QCOMPARE(selected, QStringLiteral("$"));
        // The failed entry adds nothing to the table or the list.
        QCOMPARE(p.state.table.FunctionCount, 0);
        QCOMPARE(p.list()->count(), 0);
    }

    void modifyKeepsTheSlot() {
        Program p;
        for (const char* text : {"x", "x^2", "x^3"})
            p.addFunction(QString::fromLatin1(text));
        QCOMPARE(p.list()->count(), 3);
        // Row 1 gives SelectedIndex 1. The table is indexed from 1, so row 1 is table[2].
        p.list()->setCurrentRow(1);
        QCOMPARE(p.state.table.SelectedIndex, 1);

        ModalAnswer modal;
        modal.expect([](QWidget* dialog) {
            auto* box = dialog->findChild<QLineEdit*>(QStringLiteral("txIn"));
            // The dialog opens filled with the selected record's definition.
            QCOMPARE(box->text(), QStringLiteral("x^2"));
            box->selectAll();
            QTest::keyClicks(box, QStringLiteral("2x"));
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdAdd")),
                              Qt::LeftButton);
        });
        QTest::mouseClick(p.child<QPushButton>("cmdModify"), Qt::LeftButton);
        QVERIFY(modal.opened);
        QCOMPARE(p.state.table.FunctionCount, 3);
        // The changed definition stays in slot 2, its neighbours are untouched, and the selection
        // stays on the same row.
        QCOMPARE(p.state.table[2].Definition, QStringLiteral("2x"));
        QCOMPARE(p.state.table[1].Definition, QStringLiteral("x"));
        QCOMPARE(p.state.table[3].Definition, QStringLiteral("x^3"));
        QCOMPARE(p.list()->item(1)->text(), QStringLiteral("y=2x"));
        QCOMPARE(p.list()->currentRow(), 1);
    }

    void deleteHideAndClearAll() {
        Program p;
        for (const char* text : {"x", "x^2", "x^3"})
            p.addFunction(QString::fromLatin1(text));
        p.list()->setCurrentRow(0);
        // Delete asks first, and Yes confirms it.
        p.messages.queueAnswer(MessageAnswer::Yes);
        QTest::mouseClick(p.child<QPushButton>("cmdDelete"), Qt::LeftButton);
        QCOMPARE(p.state.table.FunctionCount, 2);
        // The remaining lines move up.
        QCOMPARE(p.list()->item(0)->text(), QStringLiteral("y=x^2"));
        QCOMPARE(p.list()->item(1)->text(), QStringLiteral("y=x^3"));

        p.list()->setCurrentRow(1);
        auto* hide = p.child<QPushButton>("cmdHide");
        QTest::mouseClick(hide, Qt::LeftButton);
        // Hiding row 1 clears Visible of table[2] and switches the button to the show caption.
        // Selecting a visible line brings the hide caption back.
        QCOMPARE(p.state.table[2].Visible, 0);
        QCOMPARE(hide->text(), QStringLiteral("显示(&S)"));
        p.list()->setCurrentRow(0);
        QCOMPARE(hide->text(), QStringLiteral("隐藏(&H)"));

        // Clear all asks. No leaves both functions in place.
        p.messages.queueAnswer(MessageAnswer::No);
        p.child<QAction>("mnClearAll")->trigger();
        QCOMPARE(p.state.table.FunctionCount, 2);
        p.messages.queueAnswer(MessageAnswer::Yes);
        p.child<QAction>("mnClearAll")->trigger();
        QCOMPARE(p.state.table.FunctionCount, 0);
        QCOMPARE(p.list()->count(), 0);
    }

    // A document read from the command line shows its module check mark and its path in
    // status panel 2 as one read by the open command does.
    void documentStateAfterReading_data() {
        QTest::addColumn<bool>("fromCommandLine");
        QTest::newRow("command line") << true;
        QTest::newRow("open command") << false;
    }
    void documentStateAfterReading() {
        QFETCH(bool, fromCommandLine);
        const QString document = TestDocument("with module.krx");
        // With the path as the command-line argument, the document is read during the first
        // activation. Otherwise the open command reads it through the queued path.
        Program p(fromCommandLine ? document : QString());
        if (!fromCommandLine) {
            p.dialogs.queuePath(document);
            p.child<QAction>("mnOpen")->trigger();
        }
        QCOMPARE(p.state.table.FunctionCount, 1);
        // The document carries a module, so the external-module flag and its check mark are on.
        QCOMPARE(p.state.modules.UseExternalModule, 1);
        QVERIFY(p.child<QAction>("mnUseCus")->isChecked());
        // sbPanel2 shows the full path.
        QCOMPARE(p.child<QLabel>("sbPanel2")->text(), document);
        QVERIFY(p.messages.texts().isEmpty());
    }

    // Every list command that changes a read document makes closing ask to save it.
    void closingAfterAListCommandAsksToSave_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QList<int>>("answers");  // to the command's own question
        QTest::newRow("delete") << QStringLiteral("cmdDelete") << QList<int>{MessageAnswer::Yes};
        QTest::newRow("hide") << QStringLiteral("cmdHide") << QList<int>{};
        QTest::newRow("clear all")
            << QStringLiteral("mnClearAll") << QList<int>{MessageAnswer::Yes};
    }
    void closingAfterAListCommandAsksToSave() {
        QFETCH(QString, command);
        QFETCH(QList<int>, answers);
        // A freshly read document; the command under test must make it dirty.
        Program p(TestDocument("two functions.krx"));
        ClickLine(p.list(), 1);
        for (int answer : answers)
            p.messages.queueAnswer(answer);
        // Command names are either push buttons, which are clicked, or actions, which are
        // triggered.
        if (auto* button = p.window->findChild<QPushButton*>(command))
            QTest::mouseClick(button, Qt::LeftButton);
        else
            p.window->findChild<QAction*>(command)->trigger();
        QCOMPARE(p.state.table.FunctionsDirty, 1);

        // Cancel at the save question keeps the window open. The question uses Yes/No/Cancel with
        // the question icon.
        p.messages.queueAnswer(MessageAnswer::Cancel);
        QVERIFY(!p.window->close());
        QCOMPARE(p.messages.texts().last(), QStringLiteral("保存当前图像吗?"));
        QCOMPARE(p.messages.shown().last().flags,
                 MessageFlags::YesNoCancel | MessageFlags::IconQuestion);
    }

    void clickSelectsTheNewLastLineAfterDeletingTheLast() {
        Program p;
        for (const char* text : {"x", "x^2", "x^3"})
            p.addFunction(QString::fromLatin1(text));
        // Deletes the last of three lines after a real click. The next click on row 1 must then
        // select the new last line.
        ClickLine(p.list(), 2);
        p.messages.queueAnswer(MessageAnswer::Yes);
        QTest::mouseClick(p.child<QPushButton>("cmdDelete"), Qt::LeftButton);
        QCOMPARE(p.state.table.FunctionCount, 2);

        ClickLine(p.list(), 1);
        QCOMPARE(p.state.table.SelectedIndex, 1);
        QCOMPARE(p.list()->currentRow(), 1);
        // Hide and delete act on that line, so the only record left is the first, x.
        QTest::mouseClick(p.child<QPushButton>("cmdHide"), Qt::LeftButton);
        QCOMPARE(p.state.table[2].Visible, 0);
        p.messages.queueAnswer(MessageAnswer::Yes);
        QTest::mouseClick(p.child<QPushButton>("cmdDelete"), Qt::LeftButton);
        QCOMPARE(p.state.table.FunctionCount, 1);
        QCOMPARE(p.list()->count(), 1);
        QCOMPARE(p.state.table[1].Definition, QStringLiteral("x"));
    }

    // The window program's own save dialog, a name typed without an extension and a filter
    // chosen: the file is written under the name with the filter's extension.
    void typedNameGetsTheChosenFiltersExtension_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("written");
        QTest::newRow("save markup")
            << QStringLiteral("mnSave") << QStringLiteral("XML 函数文件 (*.krx)")
            << QStringLiteral("mydoc.krx");
        QTest::newRow("save plain") << QStringLiteral("mnSave") << QStringLiteral("函数文件 (*.kr)")
                                    << QStringLiteral("mydoc.kr");
        QTest::newRow("export gif")
            << QStringLiteral("mnExport") << QStringLiteral("GIF 图像 (*.gif)")
            << QStringLiteral("mydoc.gif");
        QTest::newRow("export jpeg")
            << QStringLiteral("mnExport") << QStringLiteral("JPEG 图像 (*.jpg *.jpeg *.jfif)")
            << QStringLiteral("mydoc.jpg");
        QTest::newRow("export pdf")
            << QStringLiteral("mnExport") << QStringLiteral("PDF 文档 (*.pdf)")
            << QStringLiteral("mydoc.pdf");
    }
    void typedNameGetsTheChosenFiltersExtension() {
        QFETCH(QString, command);
        QFETCH(QString, filter);
        QFETCH(QString, written);
        Program p;
        p.addFunction(QStringLiteral("x^2"));
        QTemporaryDir folder;
        // Real Qt file dialogs for this test only. The scripted service is installed again once
        // the command returns.
        QtDialogService qtDialogs;
        InstallDialogService(&qtDialogs);
        ModalAnswer typing;
        // Picks the filter and a file name without extension in the temporary folder, then
        // accepts.
        typing.expect([&](QWidget* widget) {
            auto* dialog = qobject_cast<QFileDialog*>(widget);
            QVERIFY(dialog);
            QVERIFY(dialog->nameFilters().contains(filter));
            dialog->selectNameFilter(filter);
            dialog->selectFile(folder.filePath(QStringLiteral("mydoc")));
            static_cast<QDialog*>(dialog)->accept();
        });
        p.window->findChild<QAction*>(command)->trigger();
        InstallDialogService(&p.dialogs);
        QVERIFY(typing.opened);
        QVERIFY(p.messages.texts().isEmpty());
        // Exactly one file, whose name is the typed name plus the filter's extension. For JPEG it
        // is the first of the filter's extensions.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{written});
        // Saving, unlike export, also makes the file the document path.
        if (command == u"mnSave") QCOMPARE(p.state.DocumentPath, folder.filePath(written));
    }

    void printWithoutAPrinterWritesAPdf() {
        // With a printer installed, the print command would use it, so the test runs only without
        // one.
        if (!QPrinterInfo::availablePrinters().isEmpty())
            QSKIP("a printer is installed; the test would print on it");
        Program p;
        p.addFunction(QStringLiteral("sin[x]"));
        const QString path = Home().path() + QStringLiteral("/printed.pdf");
        // The queued path is where the print command writes its PDF.
        p.dialogs.queuePath(path);
        p.child<QAction>("mnPrint")->trigger();
        QFile pdf(path);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        // A PDF file begins with the %PDF- header.
        QVERIFY(pdf.read(5) == "%PDF-");
    }

    void analysisCommandsInTheToolsAndListMenus() {
        Program p;
        QMenu* tools = p.child<QMenu>("mnTools");
        QMenu* popup = p.child<QMenu>("mnPopup");
        const char* const names[] = {"Zeros", "Extrema", "Intersections"};
        const QStringList captions{QStringLiteral("求零点(&Z)..."), QStringLiteral("求极值(&E)..."),
                                   QStringLiteral("求交点(&I)...")};
        // Each kind appears twice, in the tools menu and in the list's popup. Both carry the same
        // caption and the kind index 0, 1 or 2 as the action's data.
        for (int kind = 0; kind < 3; ++kind) {
            for (const auto& [menu, prefix] :
                 {std::pair(tools, "mnFind"), std::pair(popup, "mnPopupFind")}) {
                const QString name = QString::fromLatin1(prefix) + QString::fromLatin1(names[kind]);
                auto* action = p.child<QAction>(name.toLatin1().constData());
                QVERIFY2(action, qPrintable(name));
                QVERIFY(menu->actions().contains(action));
                QCOMPARE(action->text(), captions[kind]);
                QCOMPARE(action->data().toInt(), kind);
            }
        }
    }

    void curveAnalysis_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QStringList>("functions");  // the first is analysed
        QTest::addColumn<QString>("heading");        // %1, %2: the visible x range
        QTest::addColumn<QStringList>("lines");
        // x^2-1 has its zeros at -1 and 1.
        QTest::newRow("zeros") << "mnFindZeros" << QStringList{"x^2-1"}
                               << "y=x^2-1 (x 从 %1 到 %2): 2 个零点" << QStringList{"x=-1", "x=1"};
        // x^2-4x = (x-2)^2 - 4, so its single minimum is at (2, -4).
        QTest::newRow("extrema") << "mnPopupFindExtrema" << QStringList{"x^2-4x"}
                                 << "y=x^2-4x (x 从 %1 到 %2): 1 个极值点"
                                 << QStringList{"极小值 (2, -4)"};
        // The last of the two other curves is chosen.
        QTest::newRow("intersections")
            << "mnPopupFindIntersections" << QStringList{"x", "sin[x]", "2-x"}
            << "y=x 与 y=2-x (x 从 %1 到 %2): 1 个交点" << QStringList{"(1, 1)"};
        // x^2+1 has no real zero, so the list is empty and nothing is marked. In the row above, x
        // and 2-x meet at (1, 1).
        QTest::newRow("none") << "mnFindZeros" << QStringList{"x^2+1"}
                              << "y=x^2+1 (x 从 %1 到 %2): 没有零点" << QStringList{};
    }

    void curveAnalysis() {
        QFETCH(QString, action);
        QFETCH(QStringList, functions);
        QFETCH(QString, heading);
        QFETCH(QStringList, lines);
        Program p;
        for (const QString& function : functions)
            p.addFunction(function);
        // Row 0, the first function, is the one analysed.
        p.list()->setCurrentRow(0);
        const QImage before = p.picture()->surface().picture();
        // The clipboard is emptied so that the text read back comes from the copy button.
        QGuiApplication::clipboard()->setText(QString());

        // Answers the second-curve dialog by taking the last entry of its combo box. It must
        // appear only when there are other functions to choose from.
        NamedModalAnswer pick(QStringLiteral("dlgSecondCurve"), [](QWidget* dialog) {
            auto* box = dialog->findChild<QComboBox*>();
            box->setCurrentIndex(box->count() - 1);
            static_cast<QDialog*>(dialog)->accept();
        });
        QString shownHeading, copied;
        QStringList shownLines;
        QImage marked;
        // Reads the results while the dialog is open, copies them, and captures the marked picture
        // before closing.
        NamedModalAnswer results(QStringLiteral("frmResults"), [&](QWidget* dialog) {
            shownHeading = dialog->findChild<QLabel*>(QStringLiteral("lbHeading"))->text();
            auto* list = dialog->findChild<QListWidget*>(QStringLiteral("lstResults"));
            for (int row = 0; row < list->count(); ++row)
                shownLines << list->item(row)->text();
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdCopy")),
                              Qt::LeftButton);
            copied = QGuiApplication::clipboard()->text();
            marked = p.picture()->surface().picture();
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdClose")),
                              Qt::LeftButton);
        });
        p.child<QAction>(action.toLatin1().constData())->trigger();

        QCOMPARE(pick.opened, functions.size() > 1 ? 1 : 0);
        QCOMPARE(results.opened, 1);
        QVERIFY(p.messages.texts().isEmpty());
        // %1 and %2 in the heading are the visible x range, formatted by NumberText.
        QCOMPARE(shownHeading,
                 heading.arg(NumberText(p.state.settings.XMin), NumberText(p.state.settings.XMax)));
        QCOMPARE(shownLines, lines);
        // Copy puts the result lines on the clipboard, separated by newlines.
        QCOMPARE(copied, lines.join(u'\n'));
        // The points are marked over the picture while the results show, until a redraw.
        QCOMPARE(marked != before, !lines.isEmpty());
        // Closing the results keeps the markers until a redraw. Init then draws the picture as it
        // was before.
        QCOMPARE(p.picture()->surface().picture(), marked);
        p.window->Init();
        QCOMPARE(p.picture()->surface().picture(), before);
    }

    void addingAFunctionClearsTheMarkers() {
        Program p;
        p.addFunction(QStringLiteral("x^2-1"));
        p.list()->setCurrentRow(0);
        // An empty answer: NamedModalAnswer closes the results dialog itself.
        NamedModalAnswer results(QStringLiteral("frmResults"), {});
        p.child<QAction>("mnFindZeros")->trigger();
        QCOMPARE(results.opened, 1);
        p.addFunction(QStringLiteral("x+1"));
        // The picture right after the add equals a fresh Init, which shows the add removed the
        // zero markers.
        const QImage added = p.picture()->surface().picture();
        p.window->Init();
        QCOMPARE(p.picture()->surface().picture(), added);
    }

    void curveAnalysisRefusals_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QStringList>("functions");
        QTest::addColumn<bool>("cancelPick");
        QTest::addColumn<QString>("message");  // empty: none
        // With no function selected, the command refuses with a message and opens no dialog.
        QTest::newRow("no curve") << "mnFindExtrema" << QStringList{} << false
                                  << "请先在函数列表中选择一个 y=f[x] 函数!";
        // A single y=f(x) function leaves nothing to intersect with.
        QTest::newRow("no other curve") << "mnFindIntersections" << QStringList{"x"} << false
                                        << "没有其他 y=f[x] 函数可以求交点!";
        QTest::newRow("second curve cancelled")
            << "mnFindIntersections" << QStringList{"x", "2-x"} << true << QString();
    }

    void curveAnalysisRefusals() {
        QFETCH(QString, action);
        QFETCH(QStringList, functions);
        QFETCH(bool, cancelPick);
        QFETCH(QString, message);
        Program p;
        for (const QString& function : functions)
            p.addFunction(function);
        if (!functions.isEmpty()) p.list()->setCurrentRow(0);
        const QImage before = p.picture()->surface().picture();
        // Rejects the second-curve dialog. Only the cancelled row expects it to open, and then
        // with no message and no results.
        NamedModalAnswer pick(QStringLiteral("dlgSecondCurve"),
                              [](QWidget* dialog) { static_cast<QDialog*>(dialog)->reject(); });
        NamedModalAnswer results(QStringLiteral("frmResults"), {});
        p.child<QAction>(action.toLatin1().constData())->trigger();
        QCOMPARE(pick.opened, cancelPick ? 1 : 0);
        QCOMPARE(results.opened, 0);
        QCOMPARE(p.messages.texts(), message.isEmpty() ? QStringList() : QStringList{message});
        // A refused or cancelled analysis leaves the picture unmarked.
        QCOMPARE(p.picture()->surface().picture(), before);
    }

    void exportWritesThePicture() {
        Program p;
        p.addFunction(QStringLiteral("sin[x]"));
        const QString path = Home().path() + QStringLiteral("/picture.png");
        p.dialogs.queuePath(path);
        p.child<QAction>("mnExport")->trigger();
        // The scripted service records each dialog caption. The last one must be the export
        // dialog's.
        QCOMPARE(p.dialogs.captions().last(), QStringLiteral("导出图像"));
        const QImage image(path);
        // The image is written at the picture's logical pixel size.
        QCOMPARE(image.size(), p.picture()->surface().pixelSize());

        // An extension with no known image format makes the export report failure.
        p.dialogs.queuePath(Home().path() + QStringLiteral("/picture.xyz"));
        p.child<QAction>("mnExport")->trigger();
        QVERIFY(p.messages.texts().last().contains(QStringLiteral("导出图像失败!")));
    }

    // The title names the document and marks unsaved changes of its functions, whatever
    // command made them.
    void titleMarksEveryChange_data() {
        QTest::addColumn<QString>("command");
        QTest::newRow("add from the toolbar") << QStringLiteral("Add1");
        QTest::newRow("modify by a double click") << QStringLiteral("double click");
        QTest::newRow("delete key") << QStringLiteral("Delete");
        QTest::newRow("hide") << QStringLiteral("cmdHide");
        QTest::newRow("clear all") << QStringLiteral("mnClearAll");
    }
    void titleMarksEveryChange() {
        QFETCH(QString, command);
        Program p(TestDocument("two functions.krx"));
        // The widget title carries Qt's [*] placeholder. The native window title shows it as
        // nothing while unmodified and as * once modified.
        QCOMPARE(p.window->windowTitle(), QStringLiteral("two functions.krx[*] - Curvista"));
        QVERIFY(!p.window->isWindowModified());
        QCOMPARE(p.window->windowHandle()->title(), QStringLiteral("two functions.krx - Curvista"));

        ModalAnswer modal;
        // Answers whichever entry dialog opens by typing x into its focus widget and pressing
        // Return. The add and modify rows rely on it.
        modal.expect([](QWidget* dialog) {
            QTest::keyClicks(dialog->focusWidget(), QStringLiteral("x"));
            QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
        });
        // Yes answers the delete and clear-all questions. The other rows leave it unused.
        p.messages.queueAnswer(MessageAnswer::Yes);
        if (command == u"Add1") {
            QTest::mouseClick(p.child<QToolButton>("Add1"), Qt::LeftButton);
        } else if (command == u"double click") {
            // The second click of a double click, after the first has selected the line.
            ClickLine(p.list(), 0);
            const QRect line = p.list()->visualItemRect(p.list()->item(0));
            QTest::mouseDClick(p.list()->viewport(), Qt::LeftButton, Qt::NoModifier, line.center());
        } else if (command == u"Delete") {
            ClickLine(p.list(), 0);
            QTest::keyClick(p.list(), Qt::Key_Delete);
        } else if (command == u"cmdHide") {
            QTest::mouseClick(p.child<QPushButton>("cmdHide"), Qt::LeftButton);
        } else {
            p.child<QAction>("mnClearAll")->trigger();
        }
        QCOMPARE(p.state.table.FunctionsDirty, 1);
        QVERIFY(p.window->isWindowModified());
        QCOMPARE(p.window->windowHandle()->title(),
                 QStringLiteral("two functions.krx* - Curvista"));

        const QString saved = Home().path() + QStringLiteral("/saved.krx");
        p.dialogs.queuePath(saved);
        // Save As to a new path renames the title and clears the mark.
        p.child<QAction>("mnFileSaveAs")->trigger();
        QCOMPARE(p.window->windowTitle(), QStringLiteral("saved.krx[*] - Curvista"));
        QVERIFY(!p.window->isWindowModified());
    }

    // Every change of the list is one step back and forth: undo gives the records, their
    // order, the selection and the hidden state back exactly, with the list and the mark.
    void undoAndRedoEveryListCommand_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("undoText");
        QTest::newRow("add") << QStringLiteral("add") << QStringLiteral("撤销 添加 y=x^3");
        QTest::newRow("modify") << QStringLiteral("modify") << QStringLiteral("撤销 修改 y=cos[x]");
        QTest::newRow("delete") << QStringLiteral("cmdDelete")
                                << QStringLiteral("撤销 删除 y=sin[x]");
        QTest::newRow("hide") << QStringLiteral("cmdHide") << QStringLiteral("撤销 隐藏 y=sin[x]");
        QTest::newRow("clear all")
            << QStringLiteral("mnClearAll") << QStringLiteral("撤销 全部清除");
    }
    void undoAndRedoEveryListCommand() {
        QFETCH(QString, command);
        QFETCH(QString, undoText);
        Program p(TestDocument("two functions.krx"));
        ClickLine(p.list(), 0);
        // history().current() is the TableSnapshot of the table at that moment. Snapshots are
        // compared for equality.
        const auto now = [&p] { return p.window->history().current(); };
        const auto lines = [&p] {
            QStringList texts;
            for (int row = 0; row < p.list()->count(); ++row)
                texts << p.list()->item(row)->text();
            return texts;
        };
        const TableSnapshot before = now();
        const QStringList linesBefore = lines();
        QAction* undo = p.child<QAction>("mnEditUndo");
        // A freshly read document has nothing to undo.
        QVERIFY(!undo->isEnabled());

        // Yes answers the delete and clear-all questions.
        p.messages.queueAnswer(MessageAnswer::Yes);
        if (command == u"add") {
            p.addFunction(QStringLiteral("x^3"));
        } else if (command == u"modify") {
            ModalAnswer modal;
            modal.expect([](QWidget* dialog) {
                auto* box = dialog->findChild<QLineEdit*>(QStringLiteral("txIn"));
                box->selectAll();
                QTest::keyClicks(box, QStringLiteral("cos[x]"));
                QTest::keyClick(box, Qt::Key_Return);
            });
            p.window->cmdModify_Click();
        } else if (command == u"mnClearAll") {
            p.child<QAction>("mnClearAll")->trigger();
        } else {
            QTest::mouseClick(p.child<QPushButton>(command.toLatin1().constData()), Qt::LeftButton);
        }
        const TableSnapshot after = now();
        const QStringList linesAfter = lines();
        QVERIFY(after != before);
        QCOMPARE(undo->text(), undoText);
        // The undo action is also the first entry of the list's popup menu.
        QCOMPARE(p.child<QMenu>("mnPopup")->actions().first(), undo);
        QVERIFY(p.window->isWindowModified());

        // The keys are shortcuts of the window: it is active again once the dialog closed.
        p.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(p.window.get()));
        // Ctrl+Z restores the snapshot, the lines, the selected row, the hide caption and the
        // clean state.
        QTest::keyClick(p.window.get(), Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(now() == before);
        QCOMPARE(lines(), linesBefore);
        QCOMPARE(p.list()->currentRow(), before.selectedIndex);
        QCOMPARE(p.child<QPushButton>("cmdHide")->text(), QStringLiteral("隐藏(&H)"));
        QVERIFY(!p.window->isWindowModified());
        QCOMPARE(p.state.table.FunctionsDirty, 0);
        // The redo caption is the undo caption with its first two characters replaced by the redo
        // word.
        QCOMPARE(p.child<QAction>("mnEditRedo")->text(), u"重做" + undoText.mid(2));

        // Ctrl+Y and Ctrl+Shift+Z both redo. Each brings back the after snapshot and the dirty
        // flag.
        QTest::keyClick(p.window.get(), Qt::Key_Y, Qt::ControlModifier);
        QVERIFY(now() == after);
        QCOMPARE(lines(), linesAfter);
        QVERIFY(p.window->isWindowModified());
        p.child<QAction>("mnEditUndo")->trigger();
        QTest::keyClick(p.window.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(now() == after);
        QCOMPARE(p.state.table.FunctionsDirty, 1);
    }

    // Saving makes the current state the clean one: undoing past it marks the document
    // changed again, redoing back to it clears the mark. Opening and starting anew leave
    // nothing to undo.
    void savedStateIsTheCleanStep() {
        Program p;
        p.addFunction(QStringLiteral("x"));
        p.addFunction(QStringLiteral("x^2"));
        p.dialogs.queuePath(Home().path() + QStringLiteral("/clean step.krx"));
        // Save As makes the two-function state the clean step.
        p.child<QAction>("mnFileSaveAs")->trigger();
        QVERIFY(!p.window->isWindowModified());
        QAction* undo = p.child<QAction>("mnEditUndo");
        // Undo steps past the clean step, leaving one function and the document dirty again.
        undo->trigger();
        QCOMPARE(p.state.table.FunctionCount, 1);
        QVERIFY(p.window->isWindowModified());
        QCOMPARE(p.state.table.FunctionsDirty, 1);
        // Redo returns to the saved step and clears the mark.
        p.child<QAction>("mnEditRedo")->trigger();
        QVERIFY(!p.window->isWindowModified());
        QCOMPARE(p.state.table.FunctionsDirty, 0);

        undo->trigger();
        // One more undo makes the document dirty, so New asks first. No discards the change, and
        // New leaves undo and redo disabled and the mark cleared.
        p.messages.queueAnswer(MessageAnswer::No);
        p.child<QAction>("mnFileNew")->trigger();
        QVERIFY(!undo->isEnabled());
        QVERIFY(!p.child<QAction>("mnEditRedo")->isEnabled());
        QVERIFY(!p.window->isWindowModified());

        p.addFunction(QStringLiteral("x"));
        // No declines saving the new function, and the opened document starts with an empty
        // history.
        p.messages.queueAnswer(MessageAnswer::No);
        p.dialogs.queuePath(TestDocument("two functions.krx"));
        p.child<QAction>("mnOpen")->trigger();
        QCOMPARE(p.state.table.FunctionCount, 2);
        QVERIFY(!undo->isEnabled());
        QVERIFY(!p.window->isWindowModified());
    }

    // Renaming a letter in the options rewrites the definitions; undo puts the letter and the
    // definitions back together.
    void undoLetterRename() {
        Program p(TestDocument("two functions.krx"));
        ModalAnswer modal;
        modal.expect([](QWidget* dialog) {
            auto* box = dialog->findChild<QLineEdit*>(QStringLiteral("txX"));
            // Changes the x letter to t in the options and confirms, so the list shows the
            // rewritten definition.
            box->setText(QStringLiteral("t"));
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdOK")),
                              Qt::LeftButton);
        });
        p.child<QAction>("mnOptions")->trigger();
        QVERIFY(modal.opened);
        QCOMPARE(p.list()->item(0)->text(), QStringLiteral("y=sin[t]"));
        QAction* undo = p.child<QAction>("mnEditUndo");
        QCOMPARE(undo->text(), QStringLiteral("撤销 更改字母"));
        // One undo restores both the letter in the settings and the stored definition.
        undo->trigger();
        QCOMPARE(p.state.settings.LetterX, QChar(u'x'));
        QCOMPARE(p.state.table[1].Definition, QStringLiteral("sin[x]"));
        QCOMPARE(p.list()->item(0)->text(), QStringLiteral("y=sin[x]"));
    }

    // Saving at the save-before prompt clears the mark even when the command goes no further.
    void titleAfterASaveBeforeACancelledOpen() {
        Program p;
        // A new document's title has no file name, only the program name and the placeholder.
        QCOMPARE(p.window->windowTitle(), QStringLiteral("Curvista[*]"));
        p.addFunction(QStringLiteral("x"));
        // Resetting the view leaves the mark that the add set.
        p.child<QAction>("mnViewReset")->trigger();
        QVERIFY(p.window->isWindowModified());
        // Only one path is queued, and it serves the prompt's save-as dialog.
        p.messages.queueAnswer(MessageAnswer::Yes);
        p.dialogs.queuePath(Home().path() + QStringLiteral("/prompted.krx"));
        p.child<QAction>("mnOpen")->trigger();  // the open dialog is cancelled
        // Captions in order: save as first, then open.
        QCOMPARE(p.dialogs.captions(),
                 (QStringList{QStringLiteral("函数文件另存为"), QStringLiteral("打开函数文件")}));
        QVERIFY(!p.window->isWindowModified());
        QCOMPARE(p.window->windowHandle()->title(), QStringLiteral("Curvista"));
    }

    void newDocument_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("cleared");
        QTest::newRow("cancel keeps everything") << MessageAnswer::Cancel << false;
        QTest::newRow("no clears without saving") << MessageAnswer::No << true;
        QTest::newRow("yes saves, then clears") << MessageAnswer::Yes << true;
    }
    void newDocument() {
        QFETCH(int, answer);
        QFETCH(bool, cleared);
        const QString document = TestDocument("embedded functions.krx");
        Program p(document);
        // The sample document carries an embedded module, which a cleared document must drop.
        QVERIFY(!p.state.modules.module(EmbeddedModule).isEmpty());
        // Hiding a line modifies the document, so New has to ask.
        QTest::mouseClick(p.child<QPushButton>("cmdHide"), Qt::LeftButton);
        const QString saved = Home().path() + QStringLiteral("/before new.krx");
        QFile::remove(saved);
        p.messages.clear();
        p.messages.queueAnswer(answer);
        p.dialogs.queuePath(saved);
        // New through the platform's standard key.
        QTest::keySequence(p.window.get(), QKeySequence(QKeySequence::New));

        QCOMPARE(p.messages.texts(), QStringList{QStringLiteral("保存当前图像吗?")});
        // Only Yes writes the queued path.
        QCOMPARE(QFile::exists(saved), answer == MessageAnswer::Yes);
        QCOMPARE(p.state.table.FunctionCount, cleared ? 0 : 1);
        QCOMPARE(p.list()->count(), cleared ? 0 : 1);
        QCOMPARE(p.state.modules.module(EmbeddedModule).isEmpty(), cleared);
        QCOMPARE(p.state.DocumentPath, cleared ? QString() : document);
        // sbPanel2 follows the document path, which is empty after clearing.
        QCOMPARE(p.child<QLabel>("sbPanel2")->text(), p.state.DocumentPath);
        QCOMPARE(p.window->windowTitle(),
                 cleared ? QStringLiteral("Curvista[*]")
                         : QStringLiteral("embedded functions.krx[*] - Curvista"));
        QCOMPARE(p.window->isWindowModified(), !cleared);

        // A new document closes without a question.
        if (cleared) {
            p.messages.clear();
            QVERIFY(p.window->close());
            QVERIFY(p.messages.texts().isEmpty());
        }
    }

    // The desktop's standard keys run the file commands; every menu's accelerators differ.
    void standardKeys_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QKeySequence>("keys");
        QTest::newRow("new") << "mnFileNew" << QKeySequence(QKeySequence::New);
        QTest::newRow("open") << "mnOpen" << QKeySequence(QKeySequence::Open);
        QTest::newRow("save") << "mnSave" << QKeySequence(QKeySequence::Save);
        // Save As is checked with Ctrl+Shift+S written out.
        QTest::newRow("save as") << "mnFileSaveAs"
                                 << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S);
        QTest::newRow("print") << "mnPrint" << QKeySequence(QKeySequence::Print);
        // Quit has a standard key where the desktop's key scheme has one (Ctrl+Q on X11).
        if (!QKeySequence::keyBindings(QKeySequence::Quit).isEmpty())
            QTest::newRow("quit") << "mnExit" << QKeySequence(QKeySequence::Quit);
        // Alt+F4 is checked too, because the exit caption shows it.
        QTest::newRow("quit as the caption says") << "mnExit" << QKeySequence(Qt::ALT | Qt::Key_F4);
        QTest::newRow("help") << "mnHelpContents" << QKeySequence(Qt::Key_F1);
    }
    void standardKeys() {
        QFETCH(QString, action);
        QFETCH(QKeySequence, keys);
        Program p;
        // With the help file removed, F1 reports a message instead of opening the help window.
        QFile::remove(HelpFilePath(p.state.AppFolder));
        auto* command = p.window->findChild<QAction*>(action);
        QSignalSpy triggered(command, &QAction::triggered);
        // An empty path answers any file dialog the command opens.
        p.dialogs.queuePath(QString());
        QTest::keySequence(p.window.get(), keys);
        // The key must trigger the action exactly once.
        QCOMPARE(triggered.count(), 1);

        QMenu* file = p.child<QMenu>("mnFile");
        const QStringList items{QStringLiteral("新建(&N)"), QStringLiteral("打开函数(&O)..."),
                                QStringLiteral("重新打开(&R)"), QStringLiteral("保存函数(&S)..."),
                                QStringLiteral("另存为(&A)...")};
        QStringList shown;
        // The first five file-menu items, in order.
        for (QAction* item : file->actions().mid(0, items.size()))
            shown << item->text();
        QCOMPARE(shown, items);
        // Within each menu, accelerator letters must differ, compared in upper case. Items with no
        // & or a trailing & are skipped.
        for (QAction* menu : p.window->menuBar()->actions()) {
            QSet<QChar> letters;
            for (QAction* item : menu->menu()->actions()) {
                const qsizetype at = item->text().indexOf(u'&');
                if (at < 0 || at + 1 >= item->text().size()) continue;
                const QChar letter = item->text()[at + 1].toUpper();
                QVERIFY2(!letters.contains(letter), qPrintable(item->text()));
                letters.insert(letter);
            }
        }
    }

    // F1 shows the manual in the program's own window; a missing manual is reported.
    void helpOpensInTheProgramsOwnWindow() {
        Program p;
        const QString manual = HelpFilePath(p.state.AppFolder);
        // With no manual, F1 reports failure and creates no help window.
        QFile::remove(manual);
        QTest::keyClick(p.window.get(), Qt::Key_F1);
        QCOMPARE(p.messages.texts(), QStringList{QStringLiteral("启动帮助文件失败!")});
        QVERIFY(!p.window->findChild<QWidget*>(QStringLiteral("frmHelp")));

        QDir().mkpath(QFileInfo(manual).absolutePath());
        QFile file(manual);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // A minimal manual whose title the help window must take.
        file.write(
            "<html><head><title>手册</title></head><body><h1 id=\"top\">手册</h1></body></html>");
        file.close();
        p.messages.clear();
        // Two presses still leave exactly one frmHelp child.
        for (int press = 0; press < 2; ++press)
            QTest::keyClick(p.window.get(), Qt::Key_F1);
        const QList<QWidget*> windows = p.window->findChildren<QWidget*>(QStringLiteral("frmHelp"));
        QCOMPARE(windows.size(), 1);
        QVERIFY(windows[0]->isVisible());
        QCOMPARE(windows[0]->windowTitle(), QStringLiteral("手册"));
        auto* browser = windows[0]->findChild<QTextBrowser*>(QStringLiteral("txtHelp"));
        // The browser shows the manual file itself.
        QCOMPARE(browser->source(), QUrl::fromLocalFile(manual));
        QVERIFY(p.messages.texts().isEmpty());
    }

    // Each list line shows the formula of the legend as its tooltip, after every way a line
    // is written: reading a document, adding, modifying.
    void listLinesShowTheLegendsFormula() {
        Program p(TestDocument("two functions.krx"));
        QCOMPARE(p.list()->item(0)->toolTip(), QStringLiteral("y=sin[x]"));
        QCOMPARE(p.list()->item(1)->toolTip(), QStringLiteral("y=x^2/4-3"));

        ModalAnswer modal;
        modal.expect([](QWidget* dialog) {
            QTest::keyClicks(dialog->focusWidget(), QStringLiteral("2x"));
            // Turning on the first-derivative display adds its caption after the formula in the
            // tooltip.
            dialog->findChild<QCheckBox*>(QStringLiteral("chkShowD1"))->setChecked(true);
            QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
        });
        p.window->addKind(1);
        QCOMPARE(p.list()->item(2)->toolTip(), QStringLiteral("y=2x 一阶导数"));

        modal.expect([](QWidget* dialog) {
            QTest::keyClicks(dialog->focusWidget(), QStringLiteral("cos[x]"));
            QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
        });
        // Modifying row 0 rewrites both its text and its tooltip.
        ClickLine(p.list(), 0);
        QTest::mouseClick(p.child<QPushButton>("cmdModify"), Qt::LeftButton);
        QCOMPARE(p.list()->item(0)->text(), QStringLiteral("y=cos[x]"));
        QCOMPARE(p.list()->item(0)->toolTip(), QStringLiteral("y=cos[x]"));
    }
};

// QTEST_MAIN creates a QApplication here, which the windows and dialogs need.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
