/*
 * Tests the custom function editor, which lists the functions of one of four modules (system,
 * startup, embedded, external) chosen by option buttons. The user can add, modify and delete
 * functions there, and create, open or save the external module. Each test builds an Editor that
 * holds a temporary directory, scripted message and file-dialog services, a function table and
 * module slots, and opens the dialog over a DocumentContext of the table and modules. Answers and
 * file paths are queued on the services before the action that asks for them; afterwards the
 * recorded texts and captions are compared. Results are checked in the list, in the module slots
 * and, after closing, in the table records' compiled codes.
 */
#include "dialogs/frm_fun_cus.h"
#include "document/document_io.h"
#include "expr/compiler.h"
#include "support/scripted_dialog_service.h"
#include "support/scripted_message_service.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

// Compiles the body with the letters for paramCount as variable names, and aborts the run on any
// nonzero result, so each fixture function carries code that really compiled.
CustomFunction makeFunction(const QString& name, int paramCount, const QString& body) {
    expr::CompilerState state;
    state.VariableNames = ParameterLetters(paramCount);
    QString code;
    if (expr::CheckAndCompile(body, code, state) != 0) qFatal("test function does not compile");
    return CustomFunction{name, FunctionHead(name, paramCount), paramCount, body, code};
}

// Formats each function as head=body, the text the list shows, so module contents and list lines
// can be compared with the same expected list.
QStringList lines(const QList<CustomFunction>& functions) {
    QStringList result;
    for (const CustomFunction& function : functions)
        result.append(QString(function.Head + u'=' + function.Body));
    return result;
}

const QString RedefineQuestion = QStringLiteral("函数已存在,重新定义?");
const QString DeleteQuestion = QStringLiteral("确定删除?");
const QString RecompileMessage =
    QStringLiteral("您的函数需要修改,因为您引用的那些自定义函数已不存在!");
// A module file with one two-parameter function q, written to disk by the open test and expected
// to list as q[x,y]=x*y.
const QString ModuleMarkup = QStringLiteral(
    "<?xml version=\"2.0\" encoding=\"utf-8\"?>\r\n<KRM>\r\n<version/2>\r\n<count/1>\r\n"
    "<func><name/q><paramcount/2><def/x*y></func>\r\n</KRM>\r\n");

// One editor over a program state of its own: system module f[x]=x^2, startup module
// h[x]=2x and k[x]=3x, external module ext[x]=x+1, an empty embedded module.
struct Editor {
    // The modules are filled before the dialog is constructed, because the dialog is expected to
    // list the system module as soon as it opens. The startup module's path points into the
    // temporary directory.
    Editor() {
        modules.module(SystemModule)
            .append(makeFunction(QStringLiteral("f"), 1, QStringLiteral("x^2")));
        modules.module(StartupModule)
            .append(makeFunction(QStringLiteral("h"), 1, QStringLiteral("2x")));
        modules.module(StartupModule)
            .append(makeFunction(QStringLiteral("k"), 1, QStringLiteral("3x")));
        modules.module(ExternalModule)
            .append(makeFunction(QStringLiteral("ext"), 1, QStringLiteral("x+1")));
        modules.StartupModulePath = dir.filePath(QStringLiteral("startup.krmx"));
        // The callback only counts its calls; the closing tests compare that count with the
        // redraws they expect.
        dialog = std::make_unique<frmFunCus>(context, [this] { ++redraws; });
        dialog->show();
        // Activation is awaited because the tests check focus and selection. If it never comes,
        // qFatal stops the run.
        dialog->activateWindow();
        if (!QTest::qWaitForWindowActive(dialog.get())) qFatal("the editor was not activated");
    }

    template <typename T>
    T* find(const char* name) const {
        T* child = dialog->findChild<T*>(QString::fromLatin1(name));
        if (!child) qFatal("no control %s", name);
        return child;
    }
    QLineEdit* box(const char* name) const { return find<QLineEdit>(name); }
    QListWidget* list() const { return find<QListWidget>("lstFunc"); }
    QStringList listed() const {
        QStringList result;
        for (int row = 0; row < list()->count(); ++row)
            result.append(list()->item(row)->text());
        return result;
    }

    void choose(const char* option) {
        QTest::mouseClick(find<QRadioButton>(option), Qt::LeftButton);
    }
    void click(const char* button) { QTest::mouseClick(find<QPushButton>(button), Qt::LeftButton); }
    // Clicks at the centre of the row through the viewport, so the list reacts exactly as it would
    // to a user's click.
    void selectLine(int row) {
        QListWidget* view = list();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                          view->visualItemRect(view->item(row)).center());
    }
    void trigger(const char* action) { find<QAction>(action)->trigger(); }

    // Types into a box as the user would, Greek letters included.
    static void type(QLineEdit* target, const QString& text) {
        target->setFocus();
        target->clear();
        for (const QChar c : text) {
            // For ASCII characters keyClick sends the matching key. Any other character is sent as
            // a Key_unknown event whose text is that character.
            if (c.unicode() < 128)
                QTest::keyClick(target, c.toLatin1());
            else
                QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(c),
                                    Qt::NoModifier);
        }
    }
    void enter(const QString& name, const QString& letters, const QString& body) {
        type(box("txFunCus"), name);
        type(box("txLetter"), letters);
        type(box("txFunCusStr"), body);
    }

    // Members are built in declaration order: dir exists before the constructor body uses it, and
    // context refers to table and modules, which are declared above it. dialog is declared last,
    // so it is destroyed first, while the state it refers to is still alive.
    QTemporaryDir dir;
    ScriptedMessageService messages;
    ScriptedDialogService dialogs;
    FunctionTable table;
    ModuleSlots modules;
    DocumentContext context{table, modules};
    int redraws = 0;
    std::unique_ptr<frmFunCus> dialog;
};

// Clicks a letter of the Greek picker once it is open.
void pickGreekLetterWhenShown(const char* button) {
    // The zero-delay timer fires inside the picker's modal event loop. If the named button is
    // missing, the picker is closed, so its loop ends without any letter being picked.
    QTimer::singleShot(0, [button] {
        QWidget* picker = QApplication::activeModalWidget();
        if (!picker) return;
        if (auto* letter = picker->findChild<QPushButton*>(QString::fromLatin1(button)))
            letter->click();
        else
            picker->close();
    });
}

}  // namespace

class CustomFunctionsDialogTest : public QObject {
    Q_OBJECT

private slots:
    // Expects the system module to be chosen on opening, with its single function listed, every
    // editing button disabled and Exit enabled. The boxes are expected to be preset to f, x and
    // g[x]+h[x].
    void opensOnTheReadOnlySystemModule() {
        Editor editor;
        QCOMPARE(editor.dialog->windowTitle(), QStringLiteral("自定义函数"));
        QVERIFY(editor.find<QRadioButton>("optFileSys_0")->isChecked());
        QCOMPARE(editor.listed(), QStringList{QStringLiteral("f[x]=x^2")});
        for (const char* button : {"cmdAdd", "cmdModify", "cmdDelete", "cmdAddElla"})
            QVERIFY2(!editor.find<QPushButton>(button)->isEnabled(), button);
        QVERIFY(editor.find<QPushButton>("cmdExit")->isEnabled());
        QCOMPARE(editor.box("txFunCus")->text(), QStringLiteral("f"));
        QCOMPARE(editor.box("txLetter")->text(), QStringLiteral("x"));
        QCOMPARE(editor.box("txFunCusStr")->text(), QStringLiteral("g[x]+h[x]"));
    }

    void optionButtonsShowTheirModule_data() {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<bool>("editable");
        QTest::newRow("system") << "optFileSys_0" << QStringList{"f[x]=x^2"} << false;
        QTest::newRow("startup") << "optFileSys_1" << QStringList{"h[x]=2x", "k[x]=3x"} << true;
        QTest::newRow("embedded") << "optFileCus_0" << QStringList{} << true;
        QTest::newRow("external") << "optFileCus_1" << QStringList{"ext[x]=x+1"} << true;
    }

    void optionButtonsShowTheirModule() {
        QFETCH(QString, option);
        QFETCH(QStringList, expected);
        QFETCH(bool, editable);
        Editor editor;
        // Choosing the external module first makes the system row switch modules too, even though
        // the system module is the one selected on opening.
        editor.choose("optFileCus_1");  // start from another module
        editor.choose(option.toLatin1().constData());
        QCOMPARE(editor.listed(), expected);
        for (const char* button : {"cmdAdd", "cmdModify", "cmdDelete", "cmdAddElla"})
            QVERIFY2(editor.find<QPushButton>(button)->isEnabled() == editable, button);
    }

    void selectingALineFillsTheBoxes() {
        Editor editor;
        // A third startup function is appended after the dialog opened. Choosing the startup
        // module is expected to list the module afresh, so row 2 is s.
        editor.modules.module(StartupModule)
            .append(makeFunction(QStringLiteral("s"), 3, QStringLiteral("x+y*z")));
        editor.choose("optFileSys_1");
        editor.selectLine(2);
        QCOMPARE(editor.box("txFunCus")->text(), QStringLiteral("s"));
        // A three-parameter function shows its parameters as x,y,z.
        QCOMPARE(editor.box("txLetter")->text(), QStringLiteral("x,y,z"));
        QCOMPARE(editor.box("txFunCusStr")->text(), QStringLiteral("x+y*z"));
        // The system module can be read even though it cannot be changed.
        editor.choose("optFileSys_0");
        editor.selectLine(0);
        QCOMPARE(editor.box("txFunCusStr")->text(), QStringLiteral("x^2"));
    }

    // Add and modify in the startup module (h[x]=2x, k[x]=3x): every message in order, the
    // stored and listed result, and the character selected after a faulty body.
    void addAndModify_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("selectRow");  // -1: no line selected
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("letters");
        QTest::addColumn<QString>("body");
        QTest::addColumn<int>("answer");  // to the redefinition question; 0 when none expected
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QString>("selectedInBody");

        const QStringList unchanged{"h[x]=2x", "k[x]=3x"};
        const QString defined = QStringLiteral("函数已定义!");
        // The typed name G and letters u,v are expected to become g and x,y, with the body
        // rewritten to x*y+1.
        QTest::newRow("typed letters become x, y")
            << "cmdAdd" << -1 << "G"
            << "u,v"
            << "u*v+1" << 0 << QStringList{} << QStringList{"h[x]=2x", "k[x]=3x", "g[x,y]=x*y+1"}
            << "";
        QTest::newRow("invalid name")
            << "cmdAdd" << -1 << "2g"
            << "x"
            << "x" << 0 << QStringList{"函数名称有误!"} << unchanged << "";
        QTest::newRow("invalid body selects the faulty character")
            << "cmdAdd" << -1 << "g"
            << "u"
            << "u+$+1" << 0 << QStringList{"函数体有误!"} << unchanged << "$";
        QTest::newRow("unpaired bracket")
            << "cmdAdd" << -1 << "g"
            << "x"
            << "sin[x" << 0 << QStringList{"函数体有误!"} << unchanged << "";
        QTest::newRow("more than three parameters")
            << "cmdAdd" << -1 << "g"
            << "a,b,c,d"
            << "a+d" << 0 << QStringList{"自定义函数最多只能有3个参数!"} << unchanged << "";
        // Names clash regardless of case and module: sin is a built-in, F matches the system
        // module's f and EXT matches the external module's ext.
        QTest::newRow("built-in name") << "cmdAdd" << -1 << "sin"
                                       << "x"
                                       << "x" << 0 << QStringList{defined} << unchanged << "";
        QTest::newRow("name of the system module")
            << "cmdAdd" << -1 << "F"
            << "x"
            << "x" << 0 << QStringList{defined} << unchanged << "";
        QTest::newRow("name of the external module")
            << "cmdAdd" << -1 << "EXT"
            << "x"
            << "x" << 0 << QStringList{defined} << unchanged << "";
        // Yes replaces h in its own row and keeps the order; the typed parameter t becomes x.
        QTest::newRow("adding an existing name, Yes redefines in place")
            << "cmdAdd" << -1 << "h"
            << "t"
            << "t+5" << int(MessageAnswer::Yes) << QStringList{RedefineQuestion}
            << QStringList{"h[x]=x+5", "k[x]=3x"} << "";
        // H matches h regardless of case, and No leaves the module as it was.
        QTest::newRow("adding an existing name, No keeps it")
            << "cmdAdd" << -1 << "H"
            << "x"
            << "x+5" << int(MessageAnswer::No) << QStringList{RedefineQuestion} << unchanged << "";
        QTest::newRow("modifying the selected function asks nothing")
            << "cmdModify" << 0 << "h"
            << "x,y"
            << "x-y" << 0 << QStringList{} << QStringList{"h[x,y]=x-y", "k[x]=3x"} << "";
        // Modifying row 1 under the new name m replaces k in place rather than appending.
        QTest::newRow("modifying under a new name renames it")
            << "cmdModify" << 1 << "m"
            << "x"
            << "x/2" << 0 << QStringList{} << QStringList{"h[x]=2x", "m[x]=x/2"} << "";
        QTest::newRow("modifying into another function's name, Yes replaces that one")
            << "cmdModify" << 0 << "k"
            << "x"
            << "4x" << int(MessageAnswer::Yes) << QStringList{RedefineQuestion}
            << QStringList{"h[x]=2x", "k[x]=4x"} << "";
        QTest::newRow("modifying into another function's name, No")
            << "cmdModify" << 0 << "k"
            << "x"
            << "4x" << int(MessageAnswer::No) << QStringList{RedefineQuestion} << unchanged << "";
    }

    void addAndModify() {
        QFETCH(QString, button);
        QFETCH(int, selectRow);
        QFETCH(QString, name);
        QFETCH(QString, letters);
        QFETCH(QString, body);
        QFETCH(int, answer);
        QFETCH(QStringList, messages);
        QFETCH(QStringList, expected);
        QFETCH(QString, selectedInBody);
        Editor editor;
        editor.choose("optFileSys_1");
        // Only modify depends on the selected row, since it acts on the selected function.
        if (selectRow >= 0) editor.selectLine(selectRow);
        editor.enter(name, letters, body);
        // The answer is queued before the click, because the question is asked during it. A zero
        // answer means no question is expected, so nothing is queued.
        if (answer) editor.messages.queueAnswer(answer);
        editor.click(button.toLatin1().constData());

        QCOMPARE(editor.messages.texts(), messages);
        QCOMPARE(lines(editor.modules.module(StartupModule)), expected);
        QCOMPARE(editor.listed(), expected);
        QCOMPARE(editor.box("txFunCusStr")->selectedText(), selectedInBody);
        if (!selectedInBody.isEmpty()) QVERIFY(editor.box("txFunCusStr")->hasFocus());
        QCOMPARE(editor.modules.ModuleDirty, 0);  // the startup module is saved at exit
    }

    // After an add, the new line is selected and focused and the boxes are refilled from the
    // stored function. They therefore show g, x,y and x*y+1 instead of what was typed.
    void addedFunctionIsSelectedWithItsCanonicalText() {
        Editor editor;
        editor.choose("optFileSys_1");
        editor.enter(QStringLiteral("G"), QStringLiteral("u,v"), QStringLiteral("u*v+1"));
        editor.click("cmdAdd");
        QCOMPARE(editor.list()->currentRow(), 2);
        QVERIFY(editor.list()->hasFocus());
        QCOMPARE(editor.box("txFunCus")->text(), QStringLiteral("g"));
        QCOMPARE(editor.box("txLetter")->text(), QStringLiteral("x,y"));
        QCOMPARE(editor.box("txFunCusStr")->text(), QStringLiteral("x*y+1"));
        // BodyCode is the compiled postfix form of the body: x*y+1 becomes x,y,*,1,+.
        QCOMPARE(editor.modules.module(StartupModule).last().BodyCode, QStringLiteral("x,y,*,1,+"));
    }

    void changesToDocumentModulesMarkThemChanged_data() {
        QTest::addColumn<QString>("option");
        QTest::addColumn<int>("moduleDirty");
        QTest::addColumn<int>("functionsDirty");
        // Startup changes leave both flags at 0. Embedded changes set ModuleDirty and also the
        // table's FunctionsDirty, because that module is saved with the document. External changes
        // set only ModuleDirty.
        QTest::newRow("startup") << "optFileSys_1" << 0 << 0;
        QTest::newRow("embedded: saved with the document") << "optFileCus_0" << 1 << 1;
        QTest::newRow("external") << "optFileCus_1" << 1 << 0;
    }

    void changesToDocumentModulesMarkThemChanged() {
        QFETCH(QString, option);
        QFETCH(int, moduleDirty);
        QFETCH(int, functionsDirty);
        Editor editor;
        editor.choose(option.toLatin1().constData());
        editor.enter(QStringLiteral("n"), QStringLiteral("x"), QStringLiteral("x"));
        editor.click("cmdAdd");
        QVERIFY(editor.listed().contains(QStringLiteral("n[x]=x")));
        QCOMPARE(editor.modules.ModuleDirty, moduleDirty);
        QCOMPARE(editor.table.FunctionsDirty, functionsDirty);
    }

    void fullModuleRefusesTheAdd() {
        Editor editor;
        QList<CustomFunction>& external = editor.modules.module(ExternalModule);
        // Fills the external module to ModuleSlots::MaxFunctions with distinct names e0, e1 and so
        // on, so the add can fail only because the module is full.
        while (external.size() < ModuleSlots::MaxFunctions)
            external.append(
                makeFunction(QStringLiteral("e%1").arg(external.size()), 1, QStringLiteral("x")));
        editor.choose("optFileCus_1");
        editor.enter(QStringLiteral("n"), QStringLiteral("x"), QStringLiteral("x"));
        editor.click("cmdAdd");
        QCOMPARE(editor.messages.texts(), QStringList{QStringLiteral("自定义函数已满!")});
        QCOMPARE(external.size(), ModuleSlots::MaxFunctions);
        QCOMPARE(editor.list()->count(), ModuleSlots::MaxFunctions);
        QCOMPARE(editor.modules.ModuleDirty, 0);
    }

    void greekLettersGoIntoTheBoxThatHadTheFocus() {
        Editor editor;
        editor.choose("optFileSys_1");
        // Typed Greek parameters become canonical letters too.
        editor.enter(QStringLiteral("w"), QStringLiteral("α"), QStringLiteral("2α*"));
        // end(false) puts the cursor at the end without selecting anything, so the picked letter
        // is appended after 2α*.
        editor.box("txFunCusStr")->end(false);
        pickGreekLetterWhenShown("cmdElla_57");  // θ
        editor.click("cmdAddElla");
        QCOMPARE(editor.box("txFunCusStr")->text(), QStringLiteral("2α*θ"));
        // Offscreen has no window manager to hand the activation back after the picker.
        editor.dialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(editor.dialog.get()));

        // Focusing txLetter makes it the box that last had focus, so the second pick goes there
        // and gives α,θ.
        editor.box("txLetter")->setFocus();
        editor.box("txLetter")->end(false);
        editor.box("txLetter")->insert(QStringLiteral(","));
        pickGreekLetterWhenShown("cmdElla_57");
        editor.click("cmdAddElla");
        QCOMPARE(editor.box("txLetter")->text(), QStringLiteral("α,θ"));

        editor.click("cmdAdd");
        QCOMPARE(editor.messages.texts(), QStringList{});
        QCOMPARE(editor.listed().last(), QStringLiteral("w[x,y]=2x*y"));
    }

    void deleteAsksFirst_data() {
        QTest::addColumn<QString>("option");
        QTest::addColumn<int>("selectRow");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<int>("moduleDirty");
        QTest::newRow("Yes removes the line")
            << "optFileSys_1" << 0 << int(MessageAnswer::Yes) << QStringList{DeleteQuestion}
            << QStringList{"k[x]=3x"} << 0;
        QTest::newRow("No keeps it")
            << "optFileSys_1" << 1 << int(MessageAnswer::No) << QStringList{DeleteQuestion}
            << QStringList{"h[x]=2x", "k[x]=3x"} << 0;
        // With no row selected, delete asks nothing and removes nothing.
        QTest::newRow("nothing selected: nothing asked")
            << "optFileSys_1" << -1 << 0 << QStringList{} << QStringList{"h[x]=2x", "k[x]=3x"} << 0;
        // Deleting from the external module sets ModuleDirty to 1; startup deletions leave it at
        // 0.
        QTest::newRow("external module changed")
            << "optFileCus_1" << 0 << int(MessageAnswer::Yes) << QStringList{DeleteQuestion}
            << QStringList{} << 1;
    }

    void deleteAsksFirst() {
        QFETCH(QString, option);
        QFETCH(int, selectRow);
        QFETCH(int, answer);
        QFETCH(QStringList, messages);
        QFETCH(QStringList, expected);
        QFETCH(int, moduleDirty);
        Editor editor;
        editor.choose(option.toLatin1().constData());
        if (selectRow >= 0) editor.selectLine(selectRow);
        if (answer) editor.messages.queueAnswer(answer);
        editor.click("cmdDelete");
        QCOMPARE(editor.messages.texts(), messages);
        QCOMPARE(editor.listed(), expected);
        // Chooses which slot to read back: the external module for optFileCus_1, otherwise the
        // startup module.
        const int module =
            option == QStringLiteral("optFileCus_1") ? ExternalModule : StartupModule;
        QCOMPARE(lines(editor.modules.module(module)), expected);
        QCOMPARE(editor.modules.ModuleDirty, moduleDirty);

        // A removed line leaves nothing selected: a second delete asks nothing.
        if (answer == MessageAnswer::Yes) {
            editor.messages.clear();
            editor.click("cmdDelete");
            QCOMPARE(editor.messages.texts(), QStringList{});
        }
    }

    // New on a changed external module: the save question, then the save dialog.
    void newEmptiesTheExternalModule_data() {
        QTest::addColumn<int>("dirty");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("savePath");  // "" cancels the dialog
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<bool>("emptied");
        QTest::addColumn<bool>("written");
        const QStringList question{QStringLiteral("保存当前模板吗?")};
        const QStringList saveDialog{QStringLiteral("函数模板另存为")};
        // An unchanged module is emptied at once, with neither the question nor the dialog.
        QTest::newRow("unchanged module: no question")
            << 0 << 0 << "" << QStringList{} << QStringList{} << true << false;
        QTest::newRow("No") << 1 << int(MessageAnswer::No) << "" << question << QStringList{}
                            << true << false;
        // Cancel to the question keeps the module and opens no dialog.
        QTest::newRow("Cancel") << 1 << int(MessageAnswer::Cancel) << "" << question
                                << QStringList{} << false << false;
        // Cancelling the save dialog abandons New as well, so the module keeps its function.
        QTest::newRow("Yes, dialog cancelled")
            << 1 << int(MessageAnswer::Yes) << "" << question << saveDialog << false << false;
        QTest::newRow("Yes, saved") << 1 << int(MessageAnswer::Yes) << "saved.krmx" << question
                                    << saveDialog << true << true;
        // A .krx path is refused with a message after the dialog closes; nothing is written and
        // the module is kept.
        QTest::newRow("Yes, refused file type")
            << 1 << int(MessageAnswer::Yes) << "saved.krx"
            << (question + QStringList{"函数模板只能保存为 .krmx 或 .krm 文件!"}) << saveDialog
            << false << false;
    }

    void newEmptiesTheExternalModule() {
        QFETCH(int, dirty);
        QFETCH(int, answer);
        QFETCH(QString, savePath);
        QFETCH(QStringList, messages);
        QFETCH(QStringList, captions);
        QFETCH(bool, emptied);
        QFETCH(bool, written);
        Editor editor;
        editor.modules.ModuleDirty = dirty;
        if (answer) editor.messages.queueAnswer(answer);
        // QFile::exists returns false for an empty path, which is what the written check expects
        // in the rows that have no file.
        const QString path = savePath.isEmpty() ? QString() : editor.dir.filePath(savePath);
        editor.dialogs.queuePath(path);
        editor.trigger("mnFileNew");

        QCOMPARE(editor.messages.texts(), messages);
        QCOMPARE(editor.dialogs.captions(), captions);
        if (!captions.isEmpty()) QCOMPARE(editor.dialogs.filters().first(), ModuleFileFilter);
        QCOMPARE(editor.modules.module(ExternalModule).isEmpty(), emptied);
        QCOMPARE(QFile::exists(path), written);
        if (emptied) {
            QVERIFY(editor.find<QRadioButton>("optFileCus_1")->isChecked());
            QCOMPARE(editor.listed(), QStringList{});
            // The emptied module differs from its file: documents must save it first.
            QCOMPARE(editor.modules.ModuleDirty, 1);
        } else {
            // When New is abandoned, the editor is expected to stay on the system module it opened
            // with.
            QCOMPARE(editor.listed(), QStringList{"f[x]=x^2"});
        }
        if (written) {
            QCOMPARE(editor.modules.ExternalModulePath, path);
            FunctionTable table;
            ModuleSlots modules;
            DocumentContext context{table, modules};
            // Reading the file back into a separate context proves it holds the module as it was
            // before it was emptied.
            QVERIFY(ReadDocument(path, ReadExternal, context));
            QCOMPARE(lines(modules.module(ExternalModule)), QStringList{"ext[x]=x+1"});
        }
    }

    void openReadsAModuleIntoTheExternalSlot_data() {
        QTest::addColumn<int>("dirty");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("chosen");  // "" cancels the open dialog
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QStringList>("expected");  // lines listed afterwards
        const QStringList question{QStringLiteral("保存当前用户模板吗?")};
        const QStringList openDialog{QStringLiteral("打开函数模板")};
        QTest::newRow("read") << 0 << 0 << "m.krmx" << QStringList{} << openDialog
                              << QStringList{"q[x,y]=x*y"};
        // A path wrapped in double quotes is expected to be read like the bare path.
        QTest::newRow("quoted path")
            << 0 << 0 << "\"m.krmx\"" << QStringList{} << openDialog << QStringList{"q[x,y]=x*y"};
        QTest::newRow("dialog cancelled")
            << 0 << 0 << "" << QStringList{} << openDialog << QStringList{"f[x]=x^2"};
        // No discards the changed module and goes on to open the file.
        QTest::newRow("changed module, No") << 1 << int(MessageAnswer::No) << "m.krmx" << question
                                            << openDialog << QStringList{"q[x,y]=x*y"};
        // Cancel stops before the open dialog, so no caption is recorded.
        QTest::newRow("changed module, Cancel")
            << 1 << int(MessageAnswer::Cancel) << "m.krmx" << question << QStringList{}
            << QStringList{"f[x]=x^2"};
    }

    void openReadsAModuleIntoTheExternalSlot() {
        QFETCH(int, dirty);
        QFETCH(int, answer);
        QFETCH(QString, chosen);
        QFETCH(QStringList, messages);
        QFETCH(QStringList, captions);
        QFETCH(QStringList, expected);
        Editor editor;
        const QString file = editor.dir.filePath(QStringLiteral("m.krmx"));
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(ModuleMarkup.toUtf8());
        out.close();
        editor.modules.ModuleDirty = dirty;
        if (answer) editor.messages.queueAnswer(answer);
        if (!chosen.isEmpty())
            editor.dialogs.queuePath(chosen.startsWith(u'"') ? QString(u'"' + file + u'"') : file);
        editor.trigger("mnFileOpen");

        QCOMPARE(editor.messages.texts(), messages);
        QCOMPARE(editor.dialogs.captions(), captions);
        if (!captions.isEmpty())
            QCOMPARE(editor.dialogs.filters().first(),
                     QStringLiteral("函数模板文件 (*.krm *.krmx);;所有文件 (*)"));
        QCOMPARE(editor.listed(), expected);
        // Only the file's function is named q, so a first listed line starting with q shows that
        // the file was read.
        const bool read = expected.first().startsWith(u'q');
        QCOMPARE(editor.modules.ExternalModulePath, read ? file : QString());
        if (read) {
            QVERIFY(editor.find<QRadioButton>("optFileCus_1")->isChecked());
            // After a read, the external module is in use, unchanged and remembered by its path.
            QCOMPARE(editor.modules.UseExternalModule, 1);
            QCOMPARE(editor.modules.ModuleDirty, 0);
        }
    }

    void saveWritesTheExternalModule_data() {
        QTest::addColumn<QString>("chosen");   // "" cancels
        QTest::addColumn<QString>("written");  // the file expected afterwards; "" for none
        QTest::newRow("markup module") << "a.krmx"
                                       << "a.krmx";
        QTest::newRow("plain module") << "a.krm"
                                      << "a.krm";
        // A name without an extension is expected to be written as a.krmx; an explicit .krm is
        // kept as given.
        QTest::newRow("no extension: markup") << "a"
                                              << "a.krmx";
        QTest::newRow("cancelled") << ""
                                   << "";
    }

    void saveWritesTheExternalModule() {
        QFETCH(QString, chosen);
        QFETCH(QString, written);
        Editor editor;
        // Marking the module as changed lets the cancelled row prove that the flag and the empty
        // path survive a cancel.
        editor.modules.ModuleDirty = 1;
        editor.dialogs.queuePath(chosen.isEmpty() ? QString() : editor.dir.filePath(chosen));
        editor.trigger("mnFileSave");
        QCOMPARE(editor.dialogs.captions(), QStringList{QStringLiteral("函数模板另存为")});
        QCOMPARE(editor.messages.texts(), QStringList{});
        if (written.isEmpty()) {
            QCOMPARE(editor.modules.ModuleDirty, 1);
            QCOMPARE(editor.modules.ExternalModulePath, QString());
            return;
        }
        const QString path = editor.dir.filePath(written);
        QCOMPARE(editor.modules.ExternalModulePath, path);
        QCOMPARE(editor.modules.ModuleDirty, 0);
        FunctionTable table;
        ModuleSlots modules;
        DocumentContext context{table, modules};
        QVERIFY(ReadDocument(path, ReadExternal, context));
        // The module read back must compare equal to the module held by the editor.
        QCOMPARE(modules.module(ExternalModule), editor.modules.module(ExternalModule));
    }

    // Records y=ext[x] (external), y=h[x]+1 (startup), y=ext[x]-1 (external).
    void closingCompilesTheRecordsAgain_data() {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<int>("redraws");
        // The code y,old marks a record that was not recompiled.
        QTest::newRow("nothing changed: nothing compiled")
            << "none" << QStringList{} << QStringList{"y,old", "y,old", "y,old"} << 0;
        // Every record is recompiled, with function bodies expanded in the codes: ext[x] becomes
        // y,5,x,*, and h[x]+1 becomes y,2,x,*,1,+ because h is 2x.
        QTest::newRow("external function redefined")
            << "redefine ext" << QStringList{RedefineQuestion}
            << QStringList{"y,5,x,*", "y,2,x,*,1,+", "y,5,x,*,1,-"} << 1;
        // The first record compiles to y,x,1,+. The second uses the deleted h, so the recompile
        // message is shown and that record and the ones after it keep y,old.
        QTest::newRow("startup function deleted: stops at the record that used it")
            << "delete h" << QStringList{DeleteQuestion, RecompileMessage}
            << QStringList{"y,x,1,+", "y,old", "y,old"} << 1;
    }

    void closingCompilesTheRecordsAgain() {
        QFETCH(QString, change);
        QFETCH(QStringList, messages);
        QFETCH(QStringList, codes);
        QFETCH(int, redraws);
        Editor editor;
        const QStringList definitions{"ext[x]", "h[x]+1", "ext[x]-1"};
        // The records fill slots 1 to 3, since the table is indexed from 1.
        editor.table.FunctionCount = 3;
        for (int slot = 1; slot <= 3; ++slot) {
            editor.table[slot].Definition = definitions[slot - 1];
            editor.table[slot].Code = QStringLiteral("y,old");
        }
        if (change == QStringLiteral("redefine ext")) {
            editor.choose("optFileCus_1");
            editor.enter(QStringLiteral("ext"), QStringLiteral("x"), QStringLiteral("5x"));
            editor.messages.queueAnswer(MessageAnswer::Yes);
            editor.click("cmdAdd");
        } else if (change == QStringLiteral("delete h")) {
            editor.choose("optFileSys_1");
            editor.selectLine(0);
            editor.messages.queueAnswer(MessageAnswer::Yes);
            editor.click("cmdDelete");
        }
        // Closing through Exit is what triggers the recompilation and the redraw callback.
        editor.click("cmdExit");

        QVERIFY(!editor.dialog->isVisible());
        QCOMPARE(editor.messages.texts(), messages);
        QStringList actual;
        for (int slot = 1; slot <= 3; ++slot)
            actual.append(editor.table[slot].Code);
        QCOMPARE(actual, codes);
        QCOMPARE(editor.redraws, redraws);
    }

    void closingWithAChangedExternalModuleCompilesAgain() {
        Editor editor;
        editor.modules.ModuleDirty = 1;  // changed before the editor opened
        editor.table.FunctionCount = 1;
        editor.table[1].Definition = QStringLiteral("ext[x]");
        editor.table[1].Code = QStringLiteral("y,old");
        // Escape closes the editor as well. A module marked as changed before opening is enough to
        // recompile, so ext[x] becomes y,x,1,+ and one redraw follows.
        QTest::keyClick(editor.dialog.get(), Qt::Key_Escape);
        QVERIFY(!editor.dialog->isVisible());
        QCOMPARE(editor.table[1].Code, QStringLiteral("y,x,1,+"));
        QCOMPARE(editor.redraws, 1);
    }
};

// QTEST_MAIN supplies main, which creates the application object these widget tests need.
QTEST_MAIN(CustomFunctionsDialogTest)
#include "custom_functions_dialog_test.moc"
