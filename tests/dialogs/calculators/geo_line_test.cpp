/*
 * Checks the geometry dialog, whose four tabs each have their own input boxes, Solve button and
 * answer labels. Each test selects a tab through tabGeo, fills boxes by name, then solves with the
 * tab's button or with Enter and reads the answer labels. A box that cannot be read is expected to
 * be reported in the tab's first answer label, and the scripted message service must record no
 * message. The two name lists are indexed by tab, so their order must follow the tabs.
 */
#include "dialog_tests.h"

#include "dialogs/frm_geo_line.h"
#include "support/scripted_message_service.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

namespace {

// Same lookup as in the calculator tests, but taking a QString, because names here come from lists
// and data columns.
template <typename T>
T* control(QWidget& dialog, const QString& name) {
    T* found = dialog.findChild<T*>(name);
    if (!found) qFatal("no control %s", qPrintable(name));
    return found;
}

const QStringList solveButtons = {"cmd2PSolve", "cmdPLSolve", "cmd2LSolve", "cmdPSSolve"};
// A tab's error text lands in its first answer label; for the two-line and reflection tabs that is
// the point label.
const QStringList firstAnswers = {"lb2PAnswer", "lbPLAnswer", "lb2LAnsPoint", "lbPSAnsPoint"};

}  // namespace

void GeoLineTest::defaultButtonFollowsTheTab_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("answer");  // the boxes' designed zeros
    // With every box at 0, the two-points tab measures two equal points and answers 0. Each line
    // tab answers with an error text instead.
    QTest::newRow("two points") << 0 << "tx2P2Y"
                                << "0";
    QTest::newRow("point and line") << 1 << "txPLLC"
                                    << "系数不能全输入0!";
    QTest::newRow("two lines") << 2 << "tx2LL1X"
                               << "系数不能全输入0!";
    QTest::newRow("reflection") << 3 << "txPSPX"
                                << "系数不能全输入0!";
}

void GeoLineTest::defaultButtonFollowsTheTab() {
    QFETCH(int, tab);
    QFETCH(QString, box);
    QFETCH(QString, answer);
    ScriptedMessageService messages;
    frmGeoLine dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    control<QTabWidget>(dialog, "tabGeo")->setCurrentIndex(tab);
    // Only the current tab's Solve button may be the default. Any other default button would let
    // Enter solve a hidden tab.
    for (int i = 0; i < solveButtons.size(); ++i)
        QCOMPARE(control<QPushButton>(dialog, solveButtons[i])->isDefault(), i == tab);
    QLineEdit* edit = control<QLineEdit>(dialog, box);
    QCOMPARE(edit->text(), QStringLiteral("0"));
    QTest::keyClick(edit, Qt::Key_Return);  // Enter solves the visible problem
    QCOMPARE(control<QLabel>(dialog, firstAnswers[tab])->text(), answer);
    // Enter solves without closing the dialog.
    QVERIFY(dialog.isVisible());
    QVERIFY(messages.texts().isEmpty());
}

// Every box of a row holds a different value, so that a box read in place of another shows.
void GeoLineTest::solvesFromTheBoxes_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QStringList>("answers");
    // From (1,2) to (4,6) the differences are 3 and 4, so the distance is 5.
    QTest::newRow("two points") << 0 << QStringList{"tx2P1X", "tx2P1Y", "tx2P2X", "tx2P2Y"}
                                << QStringList{"1", "2", "4", "6"} << QStringList{"lb2PAnswer"}
                                << QStringList{"5"};
    QTest::newRow("point and line")
        << 1 << QStringList{"txPLPX", "txPLPY", "txPLLX", "txPLLY", "txPLLC"}
        << QStringList{"1", "2", "3", "4", "-36"} << QStringList{"lbPLAnswer"} << QStringList{"5"};
    // 3x-6y+9=0 and 4x+2y-8=0 both hold at (1,2). Their slopes 1/2 and -2 multiply to -1, so the
    // angle is 90° with an infinite tangent.
    QTest::newRow("perpendicular lines")
        << 2 << QStringList{"tx2LL1X", "tx2LL1Y", "tx2LL1C", "tx2LL2X", "tx2LL2Y", "tx2LL2C"}
        << QStringList{"3", "-6", "9", "4", "2", "-8"}
        << QStringList{"lb2LAnsPoint", "lb2LAnsAngle", "lb2LAnsAngleArctg"}
        << QStringList{"(1,2)", "90°", "ArcTg ∞"};
    // 6x+8y+20=0 is 3x+4y+10=0, parallel to 3x+4y-5=0. The distance is |10-(-5)|/5 = 3 and the
    // angle is 0°.
    QTest::newRow("parallels") << 2 << QStringList{"tx2LL1X", "tx2LL1Y", "tx2LL1C",
                                                   "tx2LL2X", "tx2LL2Y", "tx2LL2C"}
                               << QStringList{"3", "4", "-5", "6", "8", "20"}
                               << QStringList{"lb2LAnsPoint", "lb2LAnsAngle", "lb2LAnsAngleArctg"}
                               << QStringList{"平行,距离3", "0°", "ArcTg 0"};
    // Reflecting (4,5) in x+2y-9=0: (4+10-9)/(1+4) = 1, so the image is (4,5) - 2·1·(1,2) = (2,1).
    QTest::newRow("reflection") << 3
                                << QStringList{"txPSPX", "txPSPY", "txPSLX", "txPSLY", "txPSLC"}
                                << QStringList{"4", "5", "1", "2", "-9"}
                                << QStringList{"lbPSAnsPoint"} << QStringList{"(2,1)"};
    // 1..2 cannot be read as a number, and the answer names the box by its caption.
    QTest::newRow("not a number") << 0 << QStringList{"tx2P1Y"} << QStringList{"1..2"}
                                  << QStringList{"lb2PAnswer"} << QStringList{"“点1 Y”类型不匹配"};
}

void GeoLineTest::solvesFromTheBoxes() {
    QFETCH(int, tab);
    QFETCH(QStringList, boxes);
    QFETCH(QStringList, values);
    QFETCH(QStringList, labels);
    QFETCH(QStringList, answers);
    ScriptedMessageService messages;
    frmGeoLine dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    control<QTabWidget>(dialog, "tabGeo")->setCurrentIndex(tab);
    for (int i = 0; i < boxes.size(); ++i) {
        QLineEdit* box = control<QLineEdit>(dialog, boxes[i]);
        // Clearing then typing key by key leaves exactly the value in the box, through the same
        // key events a user produces.
        box->clear();
        QTest::keyClicks(box, values[i]);
    }
    QTest::mouseClick(control<QPushButton>(dialog, solveButtons[tab]), Qt::LeftButton);
    for (int i = 0; i < labels.size(); ++i)
        QCOMPARE(control<QLabel>(dialog, labels[i])->text(), answers[i]);
    QVERIFY(messages.texts().isEmpty());
}

void GeoLineTest::faultClearsTheAngles() {
    frmGeoLine dialog;
    const QStringList boxes = {"tx2LL1X", "tx2LL1Y", "tx2LL1C", "tx2LL2X", "tx2LL2Y", "tx2LL2C"};
    const QStringList values = {"1", "0", "-1", "1", "-1", "0"};
    for (int i = 0; i < boxes.size(); ++i)
        control<QLineEdit>(dialog, boxes[i])->setText(values[i]);
    auto* solve = control<QPushButton>(dialog, "cmd2LSolve");
    solve->click();
    QCOMPARE(control<QLabel>(dialog, "lb2LAnsAngle")->text(), QStringLiteral("45°"));
    QCOMPARE(control<QLabel>(dialog, "lb2LAnsAngleArctg")->text(), QStringLiteral("ArcTg 1"));

    // An unreadable constant must blank both angle labels instead of leaving the earlier 45° and
    // ArcTg 1 in place.
    control<QLineEdit>(dialog, "tx2LL2C")->setText(QStringLiteral("c"));
    solve->click();
    QCOMPARE(control<QLabel>(dialog, "lb2LAnsPoint")->text(),
             QStringLiteral("“直线2 常数项”类型不匹配"));
    QCOMPARE(control<QLabel>(dialog, "lb2LAnsAngle")->text(), QString());
    QCOMPARE(control<QLabel>(dialog, "lb2LAnsAngleArctg")->text(), QString());
}

void GeoLineTest::unreadableBoxIsNamed_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("answer");
    // 3+1 is an expression rather than a number, and a is a letter, so both fail to match. 1E999
    // and -1E400 lie beyond the range of a double, and their rows are expected to report a box
    // without a value.
    QTest::newRow("point not a number") << 0 << "tx2P2X"
                                        << "3+1"
                                        << "“点2 X”类型不匹配";
    QTest::newRow("coefficient without a value") << 1 << "txPLLY"
                                                 << "1E999"
                                                 << "“直线 Y的系数”的值无定义!";
    QTest::newRow("second line's coefficient not a number") << 2 << "tx2LL2X"
                                                            << "a"
                                                            << "“直线2 X的系数”类型不匹配";
    QTest::newRow("constant without a value") << 3 << "txPSLC"
                                              << "-1E400"
                                              << "“直线 常数项”的值无定义!";
}

// The answer names the box, which gets the focus with its text selected; no message box.
void GeoLineTest::unreadableBoxIsNamed() {
    QFETCH(int, tab);
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(QString, answer);
    ScriptedMessageService messages;
    frmGeoLine dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    control<QTabWidget>(dialog, "tabGeo")->setCurrentIndex(tab);
    // Every box is set to 1 first, so the box under test is the only one that can be named.
    for (QLineEdit* edit : dialog.findChildren<QLineEdit*>())
        edit->setText(QStringLiteral("1"));
    QLineEdit* edit = control<QLineEdit>(dialog, box);
    edit->setText(text);
    QTest::mouseClick(control<QPushButton>(dialog, solveButtons[tab]), Qt::LeftButton);
    QCOMPARE(control<QLabel>(dialog, firstAnswers[tab])->text(), answer);
    // QTRY_VERIFY waits for focus, which can arrive only once the events have been processed.
    QTRY_VERIFY(edit->hasFocus());
    QCOMPARE(edit->selectedText(), text);
    QVERIFY(messages.texts().isEmpty());
}
