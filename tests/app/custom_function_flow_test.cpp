/*
 * Drives the main window through the custom function editor and checks where each new function is
 * kept and how long it lasts. One test adds a function to the startup module, uses it in a curve,
 * saves the document and closes the window, then starts a second program on that document and
 * evaluates the reloaded curve. The other adds a function to the document's embedded module, then
 * undoes and redoes the change. ModalAnswer scripts the modal dialog that each command opens.
 */
#include "app/app_state.h"
#include "app/frm_main.h"
#include "app/startup.h"
#include "expr/program.h"
#include "settings/registry_access.h"
#include "settings/settings_io.h"
#include "settings/settings_schema.h"
#include "support/scripted_dialog_service.h"
#include "support/scripted_message_service.h"
#include "window_test_support.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

// Aborts the whole run with qFatal when no widget has that name, so a renamed control fails loudly
// instead of yielding a null pointer.
template <typename T>
T* Child(const QWidget* parent, const char* name) {
    T* child = parent->findChild<T*>(QString::fromLatin1(name));
    if (!child) qFatal("no control %s", name);
    return child;
}

void Click(const QWidget* dialog, const char* button) {
    QTest::mouseClick(Child<QPushButton>(dialog, button), Qt::LeftButton);
}

// Selecting all first makes the typed text replace what the box held rather than add to it.
void Type(const QWidget* dialog, const char* box, const QString& text) {
    auto* edit = Child<QLineEdit>(dialog, box);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

// A program started as main() starts it: the entry point with the program's arguments, then
// the window shown and its first activation run. Settings are stored beforehand, so there is
// no first-run options dialog and no question about the file types.
struct Program {
    ScriptedMessageService messages;
    ScriptedDialogService dialogs;
    AppState state;
    std::unique_ptr<frmMain> window;

    explicit Program(const QString& document = QString()) {
        // Defaults replace whatever an earlier run stored, so every program starts from the same
        // stored state.
        SaveSettings(SettingsRecord());
        RegWrite(SettingsKeyPath() + QStringLiteral("DontCheckFileAssoc"), 1, RegistryType::Dword);
        // The first argument is the program's own path, as in a real argument list; the document,
        // when given, comes second.
        QStringList arguments{QCoreApplication::applicationFilePath()};
        if (!document.isEmpty()) arguments << document;
        RunEntryPoint(state, arguments);
        window = std::make_unique<frmMain>(state);
        window->resize(1000, 700);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QVERIFY(RunFirstActivation(*window, state));
        RunAfterFirstPicture(*window, state);
    }

    QListWidget* list() const { return Child<QListWidget>(window.get(), "lstFunc"); }
    QStringList listed() const {
        QStringList lines;
        for (int row = 0; row < list()->count(); ++row)
            lines << list()->item(row)->text();
        return lines;
    }
};

// Turns functions into head=body lines: head g[x] with body x^2+1 gives "g[x]=x^2+1", so whole
// modules compare as string lists.
QStringList Lines(const QList<CustomFunction>& functions) {
    QStringList lines;
    for (const CustomFunction& function : functions)
        lines << QString(function.Head + u'=' + function.Body);
    return lines;
}

}  // namespace

class CustomFunctionFlowTest : public QObject {
    Q_OBJECT

private slots:
    void startupModuleFunctionOutlivesTheWindow() {
        const QString document = Home().path() + QStringLiteral("/uses g.krx");
        {
            Program first;
            QVERIFY(!first.state.modules.module(SystemModule).isEmpty());

            ModalAnswer editor;
            QStringList editorLines;
            editor.expect([&](QWidget* dialog) {
                // The option chosen here decides the target module; the check further down finds
                // the function in StartupModule.
                QTest::mouseClick(Child<QRadioButton>(dialog, "optFileSys_1"), Qt::LeftButton);
                QVERIFY(Child<QPushButton>(dialog, "cmdAdd")->isEnabled());
                Type(dialog, "txFunCus", QStringLiteral("g"));
                Type(dialog, "txLetter", QStringLiteral("x"));
                Type(dialog, "txFunCusStr", QStringLiteral("x^2+1"));
                Click(dialog, "cmdAdd");
                auto* lines = Child<QListWidget>(dialog, "lstFunc");
                for (int row = 0; row < lines->count(); ++row)
                    editorLines << lines->item(row)->text();
                Click(dialog, "cmdExit");
            });
            Child<QAction>(first.window.get(), "mnFunCus")->trigger();
            QVERIFY(editor.opened);
            QCOMPARE(editor.name, QStringLiteral("frmFunCus"));
            // The editor's own list is read before it closes, so this checks what the dialog
            // showed and not only the stored module.
            QCOMPARE(editorLines, QStringList{QStringLiteral("g[x]=x^2+1")});
            QVERIFY2(first.messages.texts().isEmpty(),
                     qPrintable(first.messages.texts().join(u'|')));
            QCOMPARE(Lines(first.state.modules.module(StartupModule)),
                     QStringList{QStringLiteral("g[x]=x^2+1")});

            ModalAnswer entry;
            entry.expect([](QWidget* dialog) {
                Type(dialog, "txIn", QStringLiteral("g[x]"));
                Click(dialog, "cmdAdd");
            });
            // Kind 1 opens the entry dialog for a y= function, as the listed "y=g[x]" line
            // confirms.
            first.window->addKind(1);
            QVERIFY(entry.opened);
            QCOMPARE(first.listed(), QStringList{QStringLiteral("y=g[x]")});

            // The queued path answers the file dialog that saving an untitled document opens.
            first.dialogs.queuePath(document);
            Child<QAction>(first.window.get(), "mnSave")->trigger();
            QCOMPARE(first.state.DocumentPath, document);

            // Nothing is left to ask about: the startup module is written as the window closes.
            first.messages.clear();
            // The messages were cleared just before, so the check after closing sees only what the
            // close produced.
            QVERIFY(first.window->close());
            QVERIFY2(first.messages.texts().isEmpty(),
                     qPrintable(first.messages.texts().join(u'|')));
            QVERIFY(QFile::exists(first.state.modules.StartupModulePath));
        }

        Program second(document);
        QCOMPARE(Lines(second.state.modules.module(StartupModule)),
                 QStringList{QStringLiteral("g[x]=x^2+1")});
        QVERIFY(second.messages.texts().isEmpty());
        QCOMPARE(second.state.DocumentPath, document);
        QCOMPARE(second.listed(), QStringList{QStringLiteral("y=g[x]")});
        const FunctionRecord& record = second.state.table[1];
        QCOMPARE(record.kind(), QChar(u'y'));
        // The code is compiled from its third character on; g[x] with x = 2 gives 2^2+1 = 5, and
        // with x = -3 gives 10.
        const expr::Program program = expr::Program::fromCode(QStringView(record.Code).mid(2));
        QCOMPARE(program.evaluate(2, 0), 5.0);
        QCOMPARE(program.evaluate(-3, 0), 10.0);
    }

    // Functions of the document's own module are part of the undo history: the editor's
    // changes are one step, undone together with the records compiled against them.
    void embeddedModuleChangeIsOneUndoStep() {
        Program p;
        ModalAnswer editor;
        editor.expect([](QWidget* dialog) {
            // This choice targets the module that the check below finds to be EmbeddedModule.
            QTest::mouseClick(Child<QRadioButton>(dialog, "optFileCus_0"), Qt::LeftButton);
            Type(dialog, "txFunCus", QStringLiteral("h"));
            Type(dialog, "txLetter", QStringLiteral("x"));
            Type(dialog, "txFunCusStr", QStringLiteral("2*x"));
            Click(dialog, "cmdAdd");
            Click(dialog, "cmdExit");
        });
        Child<QAction>(p.window.get(), "mnFunCus")->trigger();
        QVERIFY(editor.opened);
        QCOMPARE(Lines(p.state.modules.module(EmbeddedModule)),
                 QStringList{QStringLiteral("h[x]=2*x")});
        QVERIFY(p.window->isWindowModified());

        auto* undo = Child<QAction>(p.window.get(), "mnEditUndo");
        // The undo caption is compared in the default interface language.
        QCOMPARE(undo->text(), QStringLiteral("撤销 自定义函数"));
        undo->trigger();
        QVERIFY(p.state.modules.module(EmbeddedModule).isEmpty());
        // Undoing back to the saved state clears the modified flag; redo then restores the
        // function.
        QVERIFY(!p.window->isWindowModified());
        Child<QAction>(p.window.get(), "mnEditRedo")->trigger();
        QCOMPARE(Lines(p.state.modules.module(EmbeddedModule)),
                 QStringList{QStringLiteral("h[x]=2*x")});
    }
};

QTEST_MAIN(CustomFunctionFlowTest)
#include "custom_function_flow_test.moc"
