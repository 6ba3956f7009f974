/*
 * Tests the function entry dialog end to end through its widgets. Each test builds an
 * EntryFixture, opens frmFuncAddFunc with Init(mode), fills boxes by typing and clicks the add
 * button. It then inspects the table record, the host's call log and the messages shown. Expected
 * codes come from Tokens, so they follow the compiler. Failure tests check that nothing reaches
 * the table or the host, and that the offending text is selected with focus on its box; modify
 * tests first seed a slot through selectForModify.
 */
#include "entry_test_support.h"

#include "core/constants.h"
#include "dialogs/colour_label.h"
#include "dialogs/frm_func_add_func.h"
#include "render/curve_palette.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QtTest>

#include <numbers>

class FuncEntryTest : public QObject {
    Q_OBJECT

private slots:
    // A new entry's curve and its derivative and integral curves take palette colours that
    // stand out from the background and that no curve in the table has.
    void newCurvesTakeFreePaletteColours_data() {
        QTest::addColumn<int>("background");
        QTest::newRow("white") << 0xFFFFFF;
        QTest::newRow("dark") << 0x202020;
    }

    void newCurvesTakeFreePaletteColours() {
        QFETCH(int, background);
        EntryFixture f;
        f.settings.BackgroundColour = background;
        // Six palette candidates for this background. The table already uses palette[0] for its
        // curve and palette[2] for a shown derivative, so the dialog is expected to skip both: the
        // main curve gets palette[1], and the derivative, second derivative and integral labels
        // take palette[3], [4] and [5].
        const std::vector<int> palette = NewCurveColours({}, background, 6);
        f.table.FunctionCount = 1;
        f.table[1].Colour = palette[0];
        f.table[1].D1Show = 1;
        f.table[1].D1Colour = palette[2];
        frmFuncAddFunc dialog(f.context());
        dialog.Init(1);
        QCOMPARE(Child<ColourLabel>(&dialog, "lbColour")->colour(), palette[1]);
        QCOMPARE(Child<ColourLabel>(&dialog, "lbD1Clr")->colour(), palette[3]);
        QCOMPARE(Child<ColourLabel>(&dialog, "lbD2Clr")->colour(), palette[4]);
        QCOMPARE(Child<ColourLabel>(&dialog, "lbIntClr")->colour(), palette[5]);
        // Every candidate, used or not, must reach the minimum contrast against the background.
        for (const int colour : palette)
            QVERIFY(ContrastRatio(colour, background) >= MinCurveContrast);
    }

    void storesEachMode_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QString>("variable");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("line");
        QTest::addColumn<double>("rangeBegin");
        QTest::addColumn<double>("rangeEnd");
        QTest::addColumn<bool>("derivativeTabs");
        // Columns: the mode passed to Init, the expression typed, the variable it is compiled in,
        // the window title, the expected list line, the default range, and whether tab 3 is
        // enabled.
        QTest::newRow("y=f(x)") << 1 << "x^2+a"
                                << "x"
                                << "一般函数-添加"
                                << "y=x^2+a" << -NoBound << NoBound << true;
        QTest::newRow("x=f(y)") << 2 << "sin[y]"
                                << "y"
                                << "一般函数-添加"
                                << "x=sin[y]" << -NoBound << NoBound << false;
        // Polar modes get finite default ranges, -2π to 2π for θ and 0 to 10 for ρ; the other
        // modes are unbounded.
        QTest::newRow("ρ=f(θ)") << 6 << "2*θ"
                                << "θ"
                                << "极坐标函数-添加"
                                << "ρ=2*θ" << -2 * std::numbers::pi << 2 * std::numbers::pi
                                << false;
        QTest::newRow("θ=f(ρ)") << 7 << "ρ/2"
                                << "ρ"
                                << "极坐标函数-添加"
                                << "θ=ρ/2" << 0.0 << 10.0 << false;
        QTest::newRow("unknown mode acts as 1") << 9 << "x"
                                                << "x"
                                                << "一般函数-添加"
                                                << "y=x" << -NoBound << NoBound << true;
    }

    void storesEachMode() {
        QFETCH(int, mode);
        QFETCH(QString, expression);
        QFETCH(QString, variable);
        QFETCH(QString, caption);
        QFETCH(QString, line);
        QFETCH(double, rangeBegin);
        QFETCH(double, rangeEnd);
        QFETCH(bool, derivativeTabs);
        EntryFixture f;
        // Two records already exist, so the new one goes to slot 3; the host is told "draw 3" and
        // "select 2", since the list index is one less than the slot.
        f.table.FunctionCount = 2;
        frmFuncAddFunc dialog(f.context());
        dialog.Init(mode);
        dialog.show();
        QCOMPARE(dialog.windowTitle(), caption);
        // line.left(1) is the letter left of '=', for example "y" from "y=x^2+a".
        QCOMPARE(Child<QLabel>(&dialog, "lbY")->text(), "函数表达式 " + line.left(1) + "=");
        QCOMPARE(Child<QLabel>(&dialog, "lbMin")->text(), variable + "最小值");
        QCOMPARE(Child<QTabWidget>(&dialog, "SSTab")->isTabEnabled(3), derivativeTabs);
        TypeText(Child<QLineEdit>(&dialog, "txIn"), expression);
        QTest::mouseClick(Child<QPushButton>(&dialog, "cmdAdd"), Qt::LeftButton);

        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(f.table.FunctionCount, 3);
        const FunctionRecord& record = f.table[3];
        const QString tokens = Tokens(expression, variable);
        // The stored code begins with that letter, with ρ written as P and θ as B, so "ρ=2*θ" is
        // stored as "P," followed by the tokens.
        QCOMPARE(record.Code, line.left(1).replace("ρ", "P").replace("θ", "B") + "," + tokens);
        // TokenCount is the number of comma-separated tokens: two commas give three tokens.
        QCOMPARE(record.TokenCount, int(tokens.count(u',')) + 1);
        QCOMPARE(record.Definition, expression);
        QCOMPARE(record.RangeBegin, rangeBegin);
        QCOMPARE(record.RangeEnd, rangeEnd);
        // The remaining fields are the defaults of a new record: constant a of 1, lines drawn,
        // visible, pen width 1.
        QCOMPARE(record.ConstA, 1.0);
        QCOMPARE(record.DrawLines, 1);
        QCOMPARE(record.Visible, 1);
        QCOMPARE(record.Width, 1);
        QCOMPARE(record.Colour, Child<ColourLabel>(&dialog, "lbColour")->colour());
        QCOMPARE(f.table.FunctionsDirty, 1);
        // The calls come in order: draw the new slot alone, append its list line, select it, then
        // set the hide button's caption.
        QCOMPARE(f.host.calls,
                 (QStringList{"draw 3", "append " + line, "select 2", "caption 隐藏(&H)"}));
        QVERIFY(f.messages.shown().isEmpty());
    }

    void failedCheckWritesNothing_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("selected");
        // Positions in the messages count characters from 1: in "x+#1" the '#' is third, in
        // "(x+1))" the unpaired ')' is sixth, and "y", illegal in mode 1, is at 1.
        QTest::newRow("illegal character in the expression") << "txIn"
                                                             << "x+#1"
                                                             << "非法字符在3"
                                                             << "#";
        QTest::newRow("unpaired bracket") << "txIn"
                                          << "(x+1))"
                                          << "括号不配对在6"
                                          << ")";
        QTest::newRow("variable of another mode") << "txIn"
                                                  << "y+1"
                                                  << "非法字符在1"
                                                  << "y";
        QTest::newRow("range box") << "txMin"
                                   << "1+$"
                                   << "非法字符在3"
                                   << "$";
        QTest::newRow("no variable in a number box") << "txA"
                                                     << "2x"
                                                     << "非法字符在2"
                                                     << "x";
        QTest::newRow("integral point") << "txIntY"
                                        << "1+)"
                                        << "括号不配对在3"
                                        << ")";
    }

    void failedCheckWritesNothing() {
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(QString, message);
        QFETCH(QString, selected);
        EntryFixture f;
        frmFuncAddFunc dialog(f.context());
        dialog.Init(1);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        auto* txIn = Child<QLineEdit>(&dialog, "txIn");
        // Other boxes are checked only when a valid expression is present; otherwise the
        // empty-expression refusal would come first.
        if (box != "txIn") TypeText(txIn, "x");
        auto* tabs = Child<QTabWidget>(&dialog, "SSTab");
        if (box.startsWith("txInt")) {  // on its own tab, behind its show box
            tabs->setCurrentIndex(3);
            Child<QCheckBox>(&dialog, "chkShowInt")->click();
        }
        QLineEdit* target = dialog.findChild<QLineEdit*>(box);
        Retype(target, text);
        tabs->setCurrentIndex(0);  // the failing box's tab comes to the front again
        QTest::mouseClick(Child<QPushButton>(&dialog, "cmdAdd"), Qt::LeftButton);

        // Exactly one message is shown, with no flags, and then the offending character is
        // selected and its box focused.
        QCOMPARE(f.messages.texts(), QStringList{message});
        QCOMPARE(f.messages.shown().first().flags, 0);
        QCOMPARE(target->selectedText(), selected);
        QCOMPARE(QApplication::focusWidget(), target);
        // A failed check writes no record and calls nothing on the host, and the dialog stays
        // open.
        QCOMPARE(f.table.FunctionCount, 0);
        QVERIFY(f.host.calls.isEmpty());
        QVERIFY(dialog.isVisible());
    }

    void emptyExpressionIsRefused() {
        EntryFixture f;
        frmFuncAddFunc dialog(f.context());
        dialog.Init(1);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        auto* txIn = Child<QLineEdit>(&dialog, "txIn");
        // Tab 1 and the button hold the focus beforehand, so the checks below show the dialog
        // switching back to tab 0 and the expression box.
        Child<QTabWidget>(&dialog, "SSTab")->setCurrentIndex(1);
        Child<QPushButton>(&dialog, "cmdAdd")->setFocus();
        QTest::mouseClick(Child<QPushButton>(&dialog, "cmdAdd"), Qt::LeftButton);
        QCOMPARE(f.messages.texts(), QStringList{QStringLiteral("请输入函数表达式!")});
        QCOMPARE(Child<QTabWidget>(&dialog, "SSTab")->currentIndex(), 0);
        QCOMPARE(QApplication::focusWidget(), txIn);
        QVERIFY(dialog.isVisible());
        QCOMPARE(f.table.FunctionCount, 0);
        QVERIFY(f.host.calls.isEmpty());
    }

    // Pens, options, derivative tabs and their fields.
    void storesEveryControl() {
        EntryFixture f;
        // Two queued answers: the main colour click receives 0x123456, and the derivative colour
        // click receives no colour, as from a cancelled chooser.
        f.dialogs.queueColour(0x123456);
        f.dialogs.queueColour(std::nullopt);
        frmFuncAddFunc dialog(f.context());
        dialog.Init(1);
        dialog.show();
        TypeText(Child<QLineEdit>(&dialog, "txIn"), "x");
        QTest::mouseClick(Child<ColourLabel>(&dialog, "lbColour"), Qt::LeftButton);
        Retype(Child<QLineEdit>(&dialog, "txWidth"), "3.5");
        Child<QCheckBox>(&dialog, "chkHide")->click();
        Child<QRadioButton>(&dialog, "optDraw_0")->click();
        Retype(Child<QLineEdit>(&dialog, "txMax"), "pi");

        auto* tabs = Child<QTabWidget>(&dialog, "SSTab");
        tabs->setCurrentIndex(1);
        // The derivative frame stays disabled until its show box is ticked.
        QVERIFY(!Child<QWidget>(&dialog, "fraD1")->isEnabled());
        Child<QCheckBox>(&dialog, "chkShowD1")->click();
        QVERIFY(Child<QWidget>(&dialog, "fraD1")->isEnabled());
        auto* d1Colour = Child<ColourLabel>(&dialog, "lbD1Clr");
        const int d1Before = d1Colour->colour();
        QTest::mouseClick(d1Colour, Qt::LeftButton);  // cancelled: keeps its colour
        tabs->setCurrentIndex(2);
        Child<QCheckBox>(&dialog, "chkShowD2")->click();
        auto* d2Up = Child<QToolButton>(&dialog, "udD2Width_up");
        for (int i = 0; i < 6; ++i)
            QTest::mouseClick(d2Up, Qt::LeftButton);
        Child<QCheckBox>(&dialog, "chkShowD2")->click();  // unticked again: values stay
        tabs->setCurrentIndex(3);
        Child<QCheckBox>(&dialog, "chkShowInt")->click();
        Retype(Child<QLineEdit>(&dialog, "txIntWidth"), "wide");
        // Number boxes accept expressions, so 2^3 is stored as 8.
        Retype(Child<QLineEdit>(&dialog, "txIntX"), "2^3");
        QTest::mouseClick(Child<QPushButton>(&dialog, "cmdAdd"), Qt::LeftButton);

        const FunctionRecord& r = f.table[1];
        QCOMPARE(r.Colour, 0x123456);
        QCOMPARE(r.D1Colour, d1Before);
        // Each click offered the label's colour at that moment, so the list holds the main label's
        // starting colour and then d1Before.
        QCOMPARE(f.dialogs.coloursOffered,
                 (QList<int>{f.dialogs.coloursOffered.first(), d1Before}));
        QCOMPARE(r.Width, 4);     // rounded half to even
        QCOMPARE(r.D2Width, 5);   // the arrows stop at 5
        QCOMPARE(r.IntWidth, 0);  // no leading number
        QCOMPARE(r.D1Show, 1);
        QCOMPARE(r.D2Show, 0);
        QCOMPARE(r.Visible, 0);
        // Clicking optDraw_0 stores DrawLines as 0.
        QCOMPARE(r.DrawLines, 0);
        QCOMPARE(r.RangeEnd, std::numbers::pi);
        QCOMPARE(r.IntStartX, 8.0);
        // With Visible at 0, the caption set last is 显示(&S), where a visible record gets 隐藏(&H).
        QCOMPARE(f.host.calls.last(), QStringLiteral("caption 显示(&S)"));
    }

    void modifyKeepsTheSlot() {
        EntryFixture f;
        FunctionRecord record;
        // An x=f(y) record, so the dialog opens in mode 2 and compiles in y.
        record.Code = "x," + Tokens("y", "y");
        record.Definition = "y";
        record.RangeBegin = -3;
        record.RangeEnd = NoBound;
        record.DrawLines = 0;
        record.Width = 2;
        record.Colour = 0xFF;
        record.ConstA = 0.25;
        f.table.FunctionCount = 3;
        // Slot 2 of three, so modifying must write there without changing the count.
        f.selectForModify(record, 2);
        frmFuncAddFunc dialog(f.context());
        dialog.Init(2);
        dialog.show();
        QCOMPARE(dialog.windowTitle(), QStringLiteral("一般函数-修改"));
        QCOMPARE(Child<QPushButton>(&dialog, "cmdAdd")->text(), QStringLiteral("修改"));
        QCOMPARE(Child<QLineEdit>(&dialog, "txMin")->text(), QStringLiteral("-3"));
        // An unbounded end shows as "-".
        QCOMPARE(Child<QLineEdit>(&dialog, "txMax")->text(), QStringLiteral("-"));
        QCOMPARE(Child<QLineEdit>(&dialog, "txA")->text(), QStringLiteral("0.25"));
        // DrawLines 0 shows as optDraw_0 checked.
        QVERIFY(Child<QRadioButton>(&dialog, "optDraw_0")->isChecked());
        // The definition opens selected; End keeps it and types after it.
        QTest::keyClick(Child<QLineEdit>(&dialog, "txIn"), Qt::Key_End);
        TypeText(Child<QLineEdit>(&dialog, "txIn"), "+1");
        QTest::mouseClick(Child<QPushButton>(&dialog, "cmdAdd"), Qt::LeftButton);

        QCOMPARE(f.table.FunctionCount, 3);
        QCOMPARE(f.table[2].Definition, QStringLiteral("y+1"));
        QCOMPARE(f.table[2].RangeBegin, -3.0);
        QCOMPARE(f.table[2].RangeEnd, NoBound);
        QCOMPARE(f.table[2].Colour, 0xFF);
        QCOMPARE(f.table[2].Width, 2);
        QCOMPARE(f.table[2].DrawLines, 0);
        QCOMPARE(f.host.calls,
                 (QStringList{"redraw", "replace 1 x=y+1", "select 1", "caption 隐藏(&H)"}));
    }

    // Expressions have no exponent notation: such values are shown as powers of ten, so that
    // storing the record unchanged keeps them.
    void exponentValuesReadBack() {
        EntryFixture f;
        FunctionRecord record;
        record.Code = "y," + Tokens("x", "x");
        record.Definition = "x";
        record.RangeBegin = 0.00001;
        record.RangeEnd = 1e20;
        record.ConstA = -2.5e-7;
        f.selectForModify(record);
        frmFuncAddFunc dialog(f.context());
        dialog.Init(1);
        dialog.show();
        QCOMPARE(Child<QLineEdit>(&dialog, "txMin")->text(), QStringLiteral("1/10^5"));
        QCOMPARE(Child<QLineEdit>(&dialog, "txMax")->text(), QStringLiteral("1*10^20"));
        QCOMPARE(Child<QLineEdit>(&dialog, "txA")->text(), QStringLiteral("-2.5/10^7"));
        // Storing unchanged parses the shown text back into the same values.
        QTest::mouseClick(Child<QPushButton>(&dialog, "cmdAdd"), Qt::LeftButton);
        QCOMPARE(f.table[1].RangeBegin, 0.00001);
        QCOMPARE(f.table[1].RangeEnd, 1e20);
        QCOMPARE(f.table[1].ConstA, -2.5e-7);
    }

    void displayLettersAreUsed() {
        EntryFixture f;
        // The labels and list lines use the display letters, the code keeps its "y," prefix, and
        // the typed t is compiled as the variable.
        f.settings.LetterX = u't';
        f.settings.LetterY = u'u';
        f.settings.LetterA = u'k';
        frmFuncAddFunc dialog(f.context());
        dialog.Init(1);
        dialog.show();
        QCOMPARE(Child<QLabel>(&dialog, "lbY")->text(), QStringLiteral("函数表达式 u="));
        QCOMPARE(Child<QLabel>(&dialog, "lbMax")->text(), QStringLiteral("t最大值"));
        QCOMPARE(Child<QLabel>(&dialog, "lbA")->text(), QStringLiteral("自定常量k"));
        TypeText(Child<QLineEdit>(&dialog, "txIn"), "t^2");
        QTest::mouseClick(Child<QPushButton>(&dialog, "cmdAdd"), Qt::LeftButton);
        QCOMPARE(f.table[1].Code, "y," + Tokens("t^2", "t"));
        // The second host call is the list line, written with the display letter u.
        QCOMPARE(f.host.calls.at(1), QStringLiteral("append u=t^2"));
    }

    void cancelChangesNothing() {
        EntryFixture f;
        frmFuncAddFunc dialog(f.context());
        dialog.Init(1);
        dialog.show();
        TypeText(Child<QLineEdit>(&dialog, "txIn"), "x");
        QTest::mouseClick(Child<QPushButton>(&dialog, "cmdCancel"), Qt::LeftButton);
        // Cancelling leaves the table and the host untouched, even after text was typed.
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(f.table.FunctionCount, 0);
        QVERIFY(f.host.calls.isEmpty());
    }
};

QTEST_MAIN(FuncEntryTest)
#include "func_entry_test.moc"
