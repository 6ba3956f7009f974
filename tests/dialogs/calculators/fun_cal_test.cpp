/*
 * Drives the function calculator dialog through its child widgets, found by object name, to check
 * captions per mode, the listed functions, calculated results and how faulty input is reported.
 * Each test builds a fresh Workspace and constructs the dialog over its table, settings and
 * modules. Messages the dialog shows are read back from the workspace's scripted message service.
 * Input goes in through simulated typing and clicks, so the dialog's own handlers run. Tests that
 * check focus or selection first show the dialog and wait until it is active. Zero-delay timers
 * act from inside event loops that run while a calculation or the modal letter picker is in
 * progress.
 */
#include "dialog_tests.h"

#include "dialogs/frm_ella.h"
#include "dialogs/frm_fun_cal.h"
#include "document/function_table.h"
#include "document/module_slots.h"
#include "settings/settings_record.h"
#include "support/scripted_message_service.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

namespace {

// Calls qFatal and aborts the whole run when no child has the name, so a renamed control stops the
// tests at once instead of handing a null pointer to the test.
template <typename T>
T* control(QWidget& dialog, const char* name) {
    T* found = dialog.findChild<T*>(QString::fromLatin1(name));
    if (!found) qFatal("no control %s", name);
    return found;
}

// Replaces the box's text by typing; Greek letters go in as key events of their own.
void typeInto(QLineEdit* box, const QString& text) {
    // Clearing first makes the box hold exactly the given text. Characters below 128 go through
    // keyClicks. Any other character goes as a Key_unknown event that carries the character as its
    // text, which the line edit inserts.
    box->clear();
    for (const QChar c : text) {
        if (c.unicode() < 128)
            QTest::keyClicks(box, QString(c));
        else
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

void selectMode(QWidget& dialog, int mode) {
    // Mode buttons are named optF_ followed by the mode index, so mode 5 selects optF_5.
    const QByteArray name = "optF_" + QByteArray::number(mode);
    control<QRadioButton>(dialog, name.constData())->click();
}

// Holds the state one dialog is built over. Each test declares the Workspace before the dialog, so
// the dialog is destroyed first.
struct Workspace {
    FunctionTable table;
    SettingsRecord settings;
    ModuleSlots modules;
    ScriptedMessageService messages;
};

// Pre-increments FunctionCount and writes at the new index. Starting from an empty table, three
// calls fill indices 1, 2 and 3, matching the 1-based slots the table is read with elsewhere.
void addRecord(FunctionTable& table, const char* code, const QString& definition, double a = 0) {
    FunctionRecord& record = table[++table.FunctionCount];
    record.Code = QString::fromLatin1(code);
    record.Definition = definition;
    record.ConstA = a;
}

}  // namespace

void FunCalTest::captionsFollowTheMode_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("captions");  // lbIn, lbX, lbX2, lbY, lbY2 ("" = hidden)
    QTest::addColumn<QString>("tip");
    // Modes 0 to 3 hide the second input and the second result. Integral mode shows the second
    // input, and only limit mode also shows the second result.
    QTest::newRow("y=f[x]") << 0 << QStringList{"y=", "x=", "", "y=", ""} << QString();
    QTest::newRow("x=f[y]") << 1 << QStringList{"x=", "y=", "", "x=", ""} << QString();
    QTest::newRow("ρ=f[θ]") << 2 << QStringList{"ρ=", "θ=", "", "ρ=", ""} << QString();
    QTest::newRow("θ=f[ρ]") << 3 << QStringList{"θ=", "ρ=", "", "θ=", ""} << QString();
    QTest::newRow("derivative") << 4 << QStringList{"y=", "x=", "", "y'=", ""}
                                << QStringLiteral("注意:这里微分精度有限");
    QTest::newRow("integral") << 5 << QStringList{"y=", "x从", "到", "∫=", ""}
                              << QStringLiteral("注意:这里积分精度为0.0001");
    QTest::newRow("limit") << 6 << QStringList{"y=", "x→", "精度", "左极限=", "右极限="}
                           << QStringLiteral("若要输入“无穷大”,请输入一个足够大的数字,如10^100");
}

void FunCalTest::captionsFollowTheMode() {
    QFETCH(int, mode);
    QFETCH(QStringList, captions);
    QFETCH(QString, tip);
    Workspace w;
    frmFunCal dialog(w.table, w.settings, w.modules);
    // Because every caption was changed first, each row proves that its own mode restores its
    // captions, rather than passing on the constructor's defaults.
    selectMode(dialog, 6);  // leaves every caption changed
    selectMode(dialog, mode);
    QCOMPARE(dialog.mode(), mode);
    const char* labels[] = {"lbIn", "lbX", "lbX2", "lbY", "lbY2"};
    for (int i = 0; i < 5; ++i) {
        QLabel* label = control<QLabel>(dialog, labels[i]);
        // An empty expected caption means the label must be hidden, and its text is then left
        // unchecked.
        QCOMPARE(label->isHidden(), captions[i].isEmpty());
        if (!captions[i].isEmpty()) QCOMPARE(label->text(), captions[i]);
    }
    QCOMPARE(control<QLineEdit>(dialog, "txX2")->isHidden(), captions[2].isEmpty());
    QCOMPARE(control<QLineEdit>(dialog, "txY2")->isHidden(), captions[4].isEmpty());
    QCOMPARE(control<QLabel>(dialog, "lbTip")->text(), tip);
    QCOMPARE(control<QLabel>(dialog, "lbA")->text(), QStringLiteral("a="));
    // The test never types into txX2, so in every mode it is expected to still hold 1E-323.
    QCOMPARE(control<QLineEdit>(dialog, "txX2")->text(), QStringLiteral("1E-323"));
}

// Records whose code starts with y, x, P or B are expected to be listed as an explicit equation.
// The Line, C and QC records appear as a single space each, so list rows stay aligned with table
// records.
void FunCalTest::listShowsTheExplicitKinds() {
    Workspace w;
    w.settings.LetterX = u't';
    w.settings.LetterA = u'k';
    addRecord(w.table, "y,x", QStringLiteral("t^2"));
    addRecord(w.table, "Line,0,0,1,1,", QStringLiteral("Line,0,0,1,1,"));
    addRecord(w.table, "x,x", QStringLiteral("y+1"));
    addRecord(w.table, "P,x", QStringLiteral("2θ"));
    addRecord(w.table, "B,x", QStringLiteral("ρ"));
    addRecord(w.table, "C;t;x;x", QStringLiteral("t;t"));
    addRecord(w.table, "QC,1,0,0", QStringLiteral("QC,1,0,0"));
    frmFunCal dialog(w.table, w.settings, w.modules);
    auto* list = control<QListWidget>(dialog, "lstFunc");
    QStringList lines;
    for (int i = 0; i < list->count(); ++i)
        lines.append(list->item(i)->text());
    // LetterX t replaces x in the captions, so code x,x with definition y+1 lists as t=y+1. P and
    // B records list as ρ=2θ and θ=ρ.
    QCOMPARE(lines, (QStringList{"y=t^2", " ", "t=y+1", "ρ=2θ", "θ=ρ", " ", " "}));
    QCOMPARE(control<QLabel>(dialog, "lbA")->text(), QStringLiteral("k="));
    selectMode(dialog, 1);
    QCOMPARE(control<QLabel>(dialog, "lbIn")->text(), QStringLiteral("t="));
}

void FunCalTest::pickingALineFillsTheBoxes() {
    Workspace w;
    addRecord(w.table, "y,x", QStringLiteral("x^2+a"), 2.5);
    addRecord(w.table, "Line,0,0,1,1,", QStringLiteral("Line,0,0,1,1,"));
    addRecord(w.table, "B,x", QStringLiteral("ρ/2"), -1);
    frmFunCal dialog(w.table, w.settings, w.modules);
    // The dialog is shown and exposed so that visualItemRect gives real on-screen positions for
    // the mouse clicks.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto* list = control<QListWidget>(dialog, "lstFunc");
    auto* txFunc = control<QLineEdit>(dialog, "txFunc");
    auto* txA = control<QLineEdit>(dialog, "txA");
    auto click = [&](int row) {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(row)).center());
    };

    // Row 2 holds the B record, so the click is expected to fill its definition and constant and
    // switch to mode 3, θ=f[ρ].
    click(2);
    QCOMPARE(txFunc->text(), QStringLiteral("ρ/2"));
    QCOMPARE(txA->text(), QStringLiteral("-1"));
    QCOMPARE(dialog.mode(), 3);
    QVERIFY(control<QRadioButton>(dialog, "optF_3")->isChecked());

    click(1);  // a polygon: nothing changes
    QCOMPARE(txFunc->text(), QStringLiteral("ρ/2"));
    QCOMPARE(dialog.mode(), 3);

    // The y record switches back to mode 0 and brings back the y= caption along with its constant
    // 2.5.
    click(0);
    QCOMPARE(txFunc->text(), QStringLiteral("x^2+a"));
    QCOMPARE(txA->text(), QStringLiteral("2.5"));
    QCOMPARE(dialog.mode(), 0);
    QCOMPARE(control<QLabel>(dialog, "lbIn")->text(), QStringLiteral("y="));
}

void FunCalTest::calculatesThroughTheButtons_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("x");
    // The limit rows leave txX2 empty in this table, so the dialog's preset 1E-323 stays in the
    // box as the tolerance.
    QTest::addColumn<QString>("x2");  // empty: left as the mode set it
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("y");
    QTest::addColumn<QString>("y2");
    QTest::newRow("value") << 0 << "sin[x]"
                           << "0"
                           << ""
                           << "1"
                           << "0"
                           << "";
    // 1/x at 0 is expected to put its undefined marker text in txY, not in a message box;
    // calculatesThroughTheButtons also checks that no message was shown.
    QTest::newRow("undefined") << 0 << "1/x"
                               << "0"
                               << ""
                               << "1"
                               << "溢出"
                               << "";
    QTest::newRow("constant") << 0 << "a*x"
                              << "3"
                              << ""
                              << "2"
                              << "6"
                              << "";
    QTest::newRow("polar") << 2 << "2θ"
                           << "pi"
                           << ""
                           << "1"
                           << "6.28318530717958"
                           << "";
    // The integral of x^2 over 0 to 1 is 1/3. The expected 0.333383334999943 is about 5e-5 above
    // it, so these exact digits pin down the dialog's numeric method.
    QTest::newRow("integral") << 5 << "x^2"
                              << "1"
                              << "0"
                              << "1"
                              << "0.333383334999943"
                              << "";
    // abs[x]/x at 0 has left limit -1 and right limit 1, which are expected in txY and txY2
    // respectively.
    QTest::newRow("limits") << 6 << "abs[x]/x"
                            << "0"
                            << ""
                            << "1"
                            << "-1"
                            << "1";
    // For x+1 at 2 the left result is 3, and the second box is expected to hold the marker string
    // instead of a right-hand value.
    QTest::newRow("exact limit") << 6 << "x+1"
                                 << "2"
                                 << ""
                                 << "1"
                                 << "3"
                                 << "精确值";
}

void FunCalTest::calculatesThroughTheButtons() {
    QFETCH(int, mode);
    QFETCH(QString, expression);
    QFETCH(QString, x);
    QFETCH(QString, x2);
    QFETCH(QString, a);
    QFETCH(QString, y);
    QFETCH(QString, y2);
    Workspace w;
    frmFunCal dialog(w.table, w.settings, w.modules);
    selectMode(dialog, mode);
    typeInto(control<QLineEdit>(dialog, "txFunc"), expression);
    typeInto(control<QLineEdit>(dialog, "txX"), x);
    if (!x2.isEmpty()) typeInto(control<QLineEdit>(dialog, "txX2"), x2);
    typeInto(control<QLineEdit>(dialog, "txA"), a);
    QTest::mouseClick(control<QPushButton>(dialog, "cmdCalc"), Qt::LeftButton);
    QCOMPARE(w.messages.texts(), QStringList());
    QCOMPARE(control<QLineEdit>(dialog, "txY")->text(), y);
    QCOMPARE(control<QLineEdit>(dialog, "txY2")->text(), y2);
    // The constant the dialog keeps must equal the typed text read as a double, for example 2 in
    // the constant row.
    QCOMPARE(dialog.currentConstA(), a.toDouble());
}

// Each message ends with the 1-based position of the faulty character, and that character is what
// gets selected. In sin(x), s, i and n take 1 to 3, so ( is at 4; in 2)+1 the ) is at 2.
void FunCalTest::compileErrorSelectsTheCharacter_data() {
    QTest::addColumn<QString>("boxName");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("selected");
    QTest::newRow("expression") << "txFunc"
                                << "sin(x)"
                                << "非法字符在4"
                                << "(";
    QTest::newRow("point") << "txX"
                           << "2)+1"
                           << "括号不配对在2"
                           << ")";
    QTest::newRow("constant") << "txA"
                              << "1+x"
                              << "非法字符在3"
                              << "x";
}

void FunCalTest::compileErrorSelectsTheCharacter() {
    QFETCH(QString, boxName);
    QFETCH(QString, text);
    QFETCH(QString, message);
    QFETCH(QString, selected);
    Workspace w;
    frmFunCal dialog(w.table, w.settings, w.modules);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    // The first run computes x at the default point and fills txY with 0. The later check that txY
    // is empty then proves that a failed compile clears an earlier result.
    typeInto(control<QLineEdit>(dialog, "txFunc"), QStringLiteral("x"));
    control<QPushButton>(dialog, "cmdCalc")->click();
    QCOMPARE(control<QLineEdit>(dialog, "txY")->text(), QStringLiteral("0"));
    QLineEdit* box = control<QLineEdit>(dialog, boxName.toLatin1().constData());
    typeInto(box, text);
    // Focus is moved to another button first, so the later focus check proves the dialog itself
    // focuses the faulty box.
    control<QPushButton>(dialog, "cmdExit")->setFocus();
    QTest::mouseClick(control<QPushButton>(dialog, "cmdCalc"), Qt::LeftButton);
    QCOMPARE(w.messages.texts(), QStringList{message});
    // Compile errors are expected with flags 0, unlike the runtime error in
    // codeTooBigForTheStackIsReported, which uses 50.
    QCOMPARE(w.messages.shown().first().flags, 0);
    QCOMPARE(box->selectedText(), selected);
    QTRY_VERIFY(box->hasFocus());
    QCOMPARE(control<QLineEdit>(dialog, "txY")->text(), QString());
    QVERIFY(control<QPushButton>(dialog, "cmdCalc")->isEnabled());
}

// Each text parses but has no value. The message names the box by its caption in the current mode,
// so txX is called x in mode 0 and θ in mode 2.
void FunCalTest::boxWithoutAValueIsRefused_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("boxName");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::newRow("point") << 0 << "txX"
                           << "0/0"
                           << "“x”的值无定义!";
    QTest::newRow("polar point") << 2 << "txX"
                                 << "ln[0]"
                                 << "“θ”的值无定义!";
    QTest::newRow("upper end") << 5 << "txX2"
                               << "1/0"
                               << "“到”的值无定义!";
    QTest::newRow("tolerance") << 6 << "txX2"
                               << "sqrt[-1]"
                               << "“精度”的值无定义!";
    QTest::newRow("constant") << 4 << "txA"
                              << "0/0"
                              << "“a”的值无定义!";
}

// The box is named, focused and selected; the results of the calculation before are gone.
void FunCalTest::boxWithoutAValueIsRefused() {
    QFETCH(int, mode);
    QFETCH(QString, boxName);
    QFETCH(QString, text);
    QFETCH(QString, message);
    Workspace w;
    frmFunCal dialog(w.table, w.settings, w.modules);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    selectMode(dialog, mode);
    typeInto(control<QLineEdit>(dialog, "txFunc"), QStringLiteral("2"));  // valid in every mode
    // A second input of 1 gives the integral an upper end and the limit a tolerance. The first
    // calculation therefore succeeds in every mode before the faulty box is typed.
    typeInto(control<QLineEdit>(dialog, "txX2"), QStringLiteral("1"));
    auto* cmdCalc = control<QPushButton>(dialog, "cmdCalc");
    QTest::mouseClick(cmdCalc, Qt::LeftButton);
    auto* txY = control<QLineEdit>(dialog, "txY");
    // A non-empty first result is required; otherwise the empty txY checked after the failure
    // would prove nothing.
    QVERIFY(!txY->text().isEmpty());

    QLineEdit* box = control<QLineEdit>(dialog, boxName.toLatin1().constData());
    typeInto(box, text);
    QTest::mouseClick(cmdCalc, Qt::LeftButton);
    QCOMPARE(w.messages.texts(), QStringList{message});
    QCOMPARE(w.messages.shown().first().flags, 0);
    QTRY_VERIFY(box->hasFocus());
    // Here the whole faulty text is selected, unlike compile errors, where only the offending
    // character is.
    QCOMPARE(box->selectedText(), text);
    QCOMPARE(txY->text(), QString());
    QCOMPARE(control<QLineEdit>(dialog, "txY2")->text(), QString());
    QVERIFY(cmdCalc->isEnabled());
}

// After a limit run fills both results, switching to integral mode must empty both of them without
// showing any message.
void FunCalTest::modeChangeClearsTheResults() {
    Workspace w;
    frmFunCal dialog(w.table, w.settings, w.modules);
    selectMode(dialog, 6);
    typeInto(control<QLineEdit>(dialog, "txFunc"), QStringLiteral("abs[x]/x"));
    control<QPushButton>(dialog, "cmdCalc")->click();
    auto* txY = control<QLineEdit>(dialog, "txY");
    auto* txY2 = control<QLineEdit>(dialog, "txY2");
    QCOMPARE(txY->text() + u' ' + txY2->text(), QStringLiteral("-1 1"));
    selectMode(dialog, 5);
    QCOMPARE(txY->text(), QString());
    QCOMPARE(txY2->text(), QString());
    QVERIFY(w.messages.texts().isEmpty());
}

// Box texts have no exponent notation: 1E-05 would read back as 1·e-5.
void FunCalTest::constantIsCopiedInBoxForm() {
    Workspace w;
    addRecord(w.table, "y,x", QStringLiteral("a*x"), 1e-5);
    frmFunCal dialog(w.table, w.settings, w.modules);
    // setCurrentRow alone, without a mouse click, is expected to fill the boxes too, turning the
    // constant 1e-5 into the box text 1/10^5.
    control<QListWidget>(dialog, "lstFunc")->setCurrentRow(0);
    QCOMPARE(control<QLineEdit>(dialog, "txA")->text(), QStringLiteral("1/10^5"));
    typeInto(control<QLineEdit>(dialog, "txX"), QStringLiteral("2"));
    control<QPushButton>(dialog, "cmdCalc")->click();
    QCOMPARE(dialog.currentConstA(), 1e-5);
    // Results, unlike box texts, do use exponent form: 2 times 1e-5 is shown as 2E-05.
    QCOMPARE(control<QLineEdit>(dialog, "txY")->text(), QStringLiteral("2E-05"));
}

void FunCalTest::buttonIsDisabledWhileCalculating() {
    Workspace w;
    frmFunCal dialog(w.table, w.settings, w.modules);
    selectMode(dialog, 5);
    typeInto(control<QLineEdit>(dialog, "txFunc"), QStringLiteral("x"));
    typeInto(control<QLineEdit>(dialog, "txX2"), QStringLiteral("1"));
    auto* cmdCalc = control<QPushButton>(dialog, "cmdCalc");
    // The callback can run only while the integral lets the event loop turn.
    // ranDuringTheCalculation proves that it did, and enabledThen proves the button was disabled
    // at that moment.
    bool ranDuringTheCalculation = false, enabledThen = true;
    // The integral hands control to the event loop now and then; the timer fires there.
    QTimer::singleShot(0, &dialog, [&] {
        ranDuringTheCalculation = true;
        enabledThen = cmdCalc->isEnabled();
    });
    cmdCalc->click();
    QVERIFY(ranDuringTheCalculation);
    QVERIFY(!enabledThen);
    QVERIFY(cmdCalc->isEnabled());
    // The integral of x over 0 to 1 is 0.5. The expected 0.50004999999996 records the same numeric
    // method as the x^2 row.
    QCOMPARE(control<QLineEdit>(dialog, "txY")->text(), QStringLiteral("0.50004999999996"));
}

void FunCalTest::closingStopsACalculation() {
    Workspace w;
    frmFunCal dialog(w.table, w.settings, w.modules);
    dialog.show();
    selectMode(dialog, 5);
    typeInto(control<QLineEdit>(dialog, "txFunc"), QStringLiteral("x"));
    typeInto(control<QLineEdit>(dialog, "txX2"), QStringLiteral("1"));
    // The Exit click arrives while the integral is still running. The dialog must end rejected and
    // hidden, and no result may be written into txY afterwards.
    QTimer::singleShot(0, &dialog, [&] { control<QPushButton>(dialog, "cmdExit")->click(); });
    control<QPushButton>(dialog, "cmdCalc")->click();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(dialog.isHidden());
    QCOMPARE(control<QLineEdit>(dialog, "txY")->text(), QString());
}

void FunCalTest::codeTooBigForTheStackIsReported() {
    Workspace w;
    frmFunCal dialog(w.table, w.settings, w.modules);
    QStringList elements;
    // setText puts in max[{x,x,…}] with 1100 arguments at once, which is faster than typing them.
    // The code is expected to be too large for the evaluator's stack.
    for (int i = 0; i < 1100; ++i)
        elements.append(QStringLiteral("x"));
    control<QLineEdit>(dialog, "txFunc")
        ->setText(QStringLiteral("max[{") + elements.join(u',') + QStringLiteral("}]"));
    control<QPushButton>(dialog, "cmdCalc")->click();
    QCOMPARE(w.messages.shown().size(), 1);
    QVERIFY(w.messages.shown().first().text.startsWith(QStringLiteral("运行时错误 '9':")));
    QCOMPARE(w.messages.shown().first().flags, 50);
    // After this runtime error txY is expected to hold 0, not to be empty as after a compile
    // error.
    QCOMPARE(control<QLineEdit>(dialog, "txY")->text(), QStringLiteral("0"));
}

void FunCalTest::greekLetterGoesIntoTheLastBox() {
    Workspace w;
    frmFunCal dialog(w.table, w.settings, w.modules);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    auto* txA = control<QLineEdit>(dialog, "txA");
    // txA holds the focus before cmdAddElla is clicked, so the dialog must remember it as the last
    // box and put the letter there, not into the button that was clicked.
    txA->setFocus();
    QTRY_VERIFY(txA->hasFocus());
    bool picked = false;
    QTimer::singleShot(0, &dialog, [&] {
        // The picker is taken as the active modal widget. If that is not a frmElla, the callback
        // returns without clicking and picked stays false.
        auto* picker = dynamic_cast<frmElla*>(QApplication::activeModalWidget());
        if (!picker) return;
        picked = true;
        picker->findChild<QPushButton*>(QStringLiteral("cmdElla_65"))->click();  // π
    });
    QTest::mouseClick(control<QPushButton>(dialog, "cmdAddElla"), Qt::LeftButton);
    QVERIFY(picked);
    // txA already held 1, so the inserted letter is expected to yield 1π, while txFunc stays
    // empty.
    QCOMPARE(txA->text(), QStringLiteral("1π"));
    QCOMPARE(control<QLineEdit>(dialog, "txFunc")->text(), QString());
    typeInto(control<QLineEdit>(dialog, "txFunc"), QStringLiteral("x"));
    control<QPushButton>(dialog, "cmdCalc")->click();
    // 1π is evaluated as the constant: pi to 15 significant digits, 3.14159265358979.
    QCOMPARE(dialog.currentConstA(), 3.14159265358979);
}
