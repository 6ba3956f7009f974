/*
 * Drives the parametric-curve entry dialog through its named widgets and checks what it writes to
 * the fixture's function table, message log and host call log. Each test builds a fresh
 * EntryFixture, constructs frmFuncAddParam from its context and shows it. It then types into line
 * edits and clicks buttons by object name, and compares the stored FunctionRecord, the messages
 * shown and the recorded host calls. Data-driven slots pair a `_data` method, which declares
 * columns and rows, with a test that fetches the same column names. The tests cover adding a
 * curve, the order in which inputs are checked, reopening a record for modification and the insert
 * button.
 */
#include "entry_test_support.h"

#include "core/constants.h"
#include "dialogs/frm_func_add_param.h"
#include "document/function_list.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

class ParamEntryTest : public QObject {
    Q_OBJECT

private slots:
    // Each row gives the parameter text and the x and y expressions typed into txT, txX and txY.
    void storesTheCurve_data() {
        QTest::addColumn<QString>("parameter");
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("y");
        QTest::newRow("t") << "t"
                           << "cos[t]"
                           << "sin[t]";
        // With "tt" the record's Code keeps the whole parameter text, but the expressions are
        // tokenised against its first character only ("t"), as the test derives at
        // `parameter.left(1)`.
        QTest::newRow("longer parameter text: its first character is compiled") << "tt"
                                                                                << "cos[t]"
                                                                                << "t^2";
        // A non-ASCII parameter that also appears alone as the whole x expression.
        QTest::newRow("Greek parameter") << "φ"
                                         << "φ"
                                         << "sin[φ]*a";
    }

    void storesTheCurve() {
        QFETCH(QString, parameter);
        QFETCH(QString, x);
        QFETCH(QString, y);
        EntryFixture f;
        frmFuncAddParam dialog(f.context());
        dialog.show();
        QCOMPARE(dialog.windowTitle(), QStringLiteral("参数方程-添加"));
        // In add mode optDraw_0 starts checked, which is why the stored DrawLines is 0.
        QVERIFY(Child<QRadioButton>(&dialog, "optDraw_0")->isChecked());
        Retype(Child<QLineEdit>(&dialog, "txT"), parameter);
        TypeText(Child<QLineEdit>(&dialog, "txX"), x);
        TypeText(Child<QLineEdit>(&dialog, "txY"), y);
        QTest::mouseClick(Child<QPushButton>(&dialog, "cmdAdd"), Qt::LeftButton);

        // An empty message log means every check passed and the curve was stored.
        QVERIFY(f.messages.shown().isEmpty());
        QCOMPARE(f.table.FunctionCount, 1);
        // Table slots count from 1, so the first curve added lands in slot 1 with FunctionCount 1.
        const FunctionRecord& r = f.table[1];
        const QString variable = parameter.left(1);
        const QString xTokens = Tokens(x, variable);
        const QString yTokens = Tokens(y, variable);
        // Code fields are joined by ';': "C", the parameter text, the x tokens, then the y tokens.
        // For row "t" this is "C;t;" + Tokens("cos[t]","t") + ";" + Tokens("sin[t]","t").
        QCOMPARE(r.Code, "C;" + parameter + ";" + xTokens + ";" + yTokens);
        // Each token count is the number of comma-separated items, that is its commas plus one;
        // TokenCount is for x and TokenCount2 for y.
        QCOMPARE(r.TokenCount, int(xTokens.count(u',')) + 1);
        QCOMPARE(r.TokenCount2, int(yTokens.count(u',')) + 1);
        QCOMPARE(r.Definition, x + ";" + y);
        // Range -10 to 10 and ConstA 1 are what the dialog stores when those boxes are left as
        // opened.
        QCOMPARE(r.RangeBegin, -10.0);
        QCOMPARE(r.RangeEnd, 10.0);
        QCOMPARE(r.DrawLines, 0);
        QCOMPARE(r.ConstA, 1.0);
        // List positions are one less than table slots, so the new slot 1 is selected as list item
        // 0. "draw 1" comes before the list line is appended.
        QCOMPARE(f.host.calls, (QStringList{"draw 1", "append x=" + x + ";y=" + y, "select 0",
                                            "caption 隐藏(&H)"}));
    }

    // The dialog lists the new curve with the display letters; the list rebuild with x and y.
    void displayLettersInTheListLine() {
        // Display letters for x, y and the constant are set before the dialog is built, so its
        // labels and the appended list line use u, v and k.
        EntryFixture f;
        f.settings.LetterX = u'u';
        f.settings.LetterY = u'v';
        f.settings.LetterA = u'k';
        frmFuncAddParam dialog(f.context());
        dialog.show();
        QCOMPARE(Child<QLabel>(&dialog, "lbX")->text(), QStringLiteral("参数表达式 u="));
        QCOMPARE(Child<QLabel>(&dialog, "lbY")->text(), QStringLiteral("v="));
        QCOMPARE(Child<QLabel>(&dialog, "lbA")->text(), QStringLiteral("自定常量k"));
        TypeText(Child<QLineEdit>(&dialog, "txX"), "cos[t]");
        TypeText(Child<QLineEdit>(&dialog, "txY"), "k*t");
        // Choosing optDraw_1 instead of the default makes the stored DrawLines 1.
        Child<QRadioButton>(&dialog, "optDraw_1")->click();
        QTest::mouseClick(Child<QPushButton>(&dialog, "cmdAdd"), Qt::LeftButton);
        // The host receives the list line written with the display letters u and v.
        QCOMPARE(f.host.calls.at(1), QStringLiteral("append u=cos[t];v=k*t"));
        QCOMPARE(ListLine(f.table[1], LettersOf(f.settings)), QStringLiteral("x=cos[t];y=k*t"));
        QCOMPARE(f.table[1].DrawLines, 1);
    }

    // Columns: txMin text, parameter, x, y, expected messages, flags of the first message, the box
    // that must get focus and its selected text. An empty focus name skips the focus check.
    void checksInOrder_data() {
        QTest::addColumn<QString>("min");
        QTest::addColumn<QString>("parameter");
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("y");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<int>("flags");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("selected");
        // txMin is checked before the empty parameter. "#" is the 3rd character of "1+#", so it is
        // reported at 3 and selected in txMin.
        QTest::newRow("range box before the parameter")
            << "1+#"
            << ""
            << "t"
            << "t" << QStringList{"非法字符在3"} << 0 << "txMin"
            << "#";
        // Later rows put "-" in txMin; it passes the range check, so the parameter and expression
        // checks are reached.
        QTest::newRow("no parameter") << "-"
                                      << ""
                                      << "t"
                                      << "t" << QStringList{"请指定参数!"} << 48 << ""
                                      << "";
        // A parameter holding ';', the Code field separator, gets the same refusal as an empty
        // one.
        QTest::newRow("a parameter with the Code separator")
            << "-"
            << "t;"
            << "t"
            << "t" << QStringList{"请指定参数!"} << 48 << ""
            << "";
        // Empty X is refused before the faulty y "t+#" is compiled.
        QTest::newRow("empty X is refused by its letter")
            << "-"
            << "t"
            << ""
            << "t+#" << QStringList{"请输入x的表达式!"} << 0 << "txX"
            << "";
        // Both boxes are checked for emptiness before any compiling, so the empty Y wins over the
        // faulty X.
        QTest::newRow("empty Y is refused before X is checked")
            << "-"
            << "t"
            << "t+#"
            << "" << QStringList{"请输入y的表达式!"} << 0 << "txY"
            << "";
        // Y "x" would also fail, but X is compiled first, so its "#" at position 3 is the only
        // report.
        QTest::newRow("X fails first") << "-"
                                       << "t"
                                       << "t+#"
                                       << "x" << QStringList{"非法字符在3"} << 0 << "txX"
                                       << "#";
        // "sin[s" has 5 characters and the unmatched bracket is reported at 6, one past its end;
        // nothing is selected.
        QTest::newRow("Y fails") << "-"
                                 << "s"
                                 << "s"
                                 << "sin[s" << QStringList{"括号不配对在6"} << 0 << "txY"
                                 << "";
        // With parameter t, a bare "x" in Y is refused at position 1, so only the parameter counts
        // as a variable.
        QTest::newRow("the parameter is the only variable")
            << "-"
            << "t"
            << "t"
            << "x" << QStringList{"非法字符在1"} << 0 << "txY"
            << "x";
    }

    void checksInOrder() {
        QFETCH(QString, min);
        QFETCH(QString, parameter);
        QFETCH(QString, x);
        QFETCH(QString, y);
        QFETCH(QStringList, messages);
        QFETCH(int, flags);
        QFETCH(QString, focus);
        QFETCH(QString, selected);
        EntryFixture f;
        frmFuncAddParam dialog(f.context());
        dialog.show();
        // The focus comparison needs an active window, since focusWidget only reports widgets in
        // the active window.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        Retype(Child<QLineEdit>(&dialog, "txMin"), min);
        Retype(Child<QLineEdit>(&dialog, "txT"), parameter);
        TypeText(Child<QLineEdit>(&dialog, "txX"), x);
        TypeText(Child<QLineEdit>(&dialog, "txY"), y);
        QTest::mouseClick(Child<QPushButton>(&dialog, "cmdAdd"), Qt::LeftButton);
        QCOMPARE(f.messages.texts(), messages);
        // The flags are compared only when a message is expected.
        if (!messages.isEmpty()) QCOMPARE(f.messages.shown().first().flags, flags);
        if (!focus.isEmpty()) {
            auto* box = dialog.findChild<QLineEdit*>(focus);
            QCOMPARE(QApplication::focusWidget(), box);
            QCOMPARE(box->selectedText(), selected);
        }
        // Every refusal leaves the table empty, sends no host call and keeps the dialog open.
        QCOMPARE(f.table.FunctionCount, 0);
        QVERIFY(f.host.calls.isEmpty());
        QVERIFY(dialog.isVisible());
    }

    // Each row gives a ParamPrecisionType and the txMin and txMax texts expected for an unbounded
    // record.
    void openRangeWhenModifying_data() {
        QTest::addColumn<int>("precisionType");
        QTest::addColumn<QString>("min");
        QTest::addColumn<QString>("max");
        QTest::newRow("0") << 0 << "-"
                           << "-";
        // Only type 1 replaces the unbounded range with -10 and 10 in the boxes; types 0 and 2
        // show "-".
        QTest::newRow("1 shows the default range") << 1 << "-10"
                                                   << "10";
        QTest::newRow("2") << 2 << "-"
                           << "-";
    }

    void openRangeWhenModifying() {
        QFETCH(int, precisionType);
        QFETCH(QString, min);
        QFETCH(QString, max);
        EntryFixture f;
        f.settings.ParamPrecisionType = precisionType;
        FunctionRecord record;
        // The Code has the same layout as in storesTheCurve, with parameter "s".
        record.Code = "C;s;" + Tokens("s", "s") + ";" + Tokens("s^2", "s");
        record.Definition = "s;s^2";
        record.RangeBegin = -NoBound;
        record.RangeEnd = NoBound;
        record.ConstA = 2;
        // Selecting a record for modification switches the dialog to its modify title and fills
        // every box from the record.
        f.selectForModify(record);
        frmFuncAddParam dialog(f.context());
        dialog.show();
        QCOMPARE(dialog.windowTitle(), QStringLiteral("参数方程-修改"));
        QCOMPARE(Child<QLineEdit>(&dialog, "txT")->text(), QStringLiteral("s"));
        QCOMPARE(Child<QLineEdit>(&dialog, "txX")->text(), QStringLiteral("s"));
        QCOMPARE(Child<QLineEdit>(&dialog, "txY")->text(), QStringLiteral("s^2"));
        QCOMPARE(Child<QLineEdit>(&dialog, "txMin")->text(), min);
        QCOMPARE(Child<QLineEdit>(&dialog, "txMax")->text(), max);
        QCOMPARE(Child<QLineEdit>(&dialog, "txA")->text(), QStringLiteral("2"));
        // Storing in modify mode rewrites the same slot: the count stays 1, the Code is unchanged
        // and the first host call is "redraw" rather than "draw".
        QTest::mouseClick(Child<QPushButton>(&dialog, "cmdAdd"), Qt::LeftButton);
        QCOMPARE(f.table.FunctionCount, 1);
        QCOMPARE(f.table[1].Code, record.Code);
        QCOMPARE(f.host.calls.first(), QStringLiteral("redraw"));
    }

    void insertButtonsWriteIntoTheLastFocusedBox() {
        EntryFixture f;
        frmFuncAddParam dialog(f.context());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        auto* txX = Child<QLineEdit>(&dialog, "txX");
        auto* txY = Child<QLineEdit>(&dialog, "txY");
        // Focusing txY and then txX leaves txX as the last focused box, which the insert button
        // writes into.
        txY->setFocus();
        txX->setFocus();
        TypeText(txX, "cos[]");
        // Position 4 is between "[" and "]" in "cos[]", so the inserted "t" gives "cos[t]".
        txX->setCursorPosition(4);
        QTest::mouseClick(Child<QPushButton>(&dialog, "cmdAddParam"), Qt::LeftButton);
        QCOMPARE(txX->text(), QStringLiteral("cos[t]"));
        // After the button click, focus is back in the box it wrote into, and txY is untouched.
        QCOMPARE(QApplication::focusWidget(), txX);
        QVERIFY(txY->text().isEmpty());
    }
};

// QTEST_MAIN supplies main(); the .moc include is needed because a Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(ParamEntryTest)
#include "param_entry_test.moc"
