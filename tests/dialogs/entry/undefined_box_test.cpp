/*
 * Opens each entry dialog with valid expressions, types a text that has no value into one number
 * box, then presses a store or conversion button. It checks that the dialog refuses with a message
 * naming that box. boxIsRefused_data crosses nineteen boxes with four undefined texts, giving 76
 * rows. boxIsRefused opens the dialog through openDialog, replays the row's setup steps, retypes
 * the box and clicks. The fixture records shown messages, the function table and host calls, and
 * the checks read them afterwards. A last test shows that "-" in a range box stays an open end.
 */
#include "entry_test_support.h"

#include "core/constants.h"
#include "dialogs/frm_func_add_func.h"
#include "dialogs/frm_func_add_param.h"
#include "dialogs/frm_func_add_quad.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

#include <memory>

namespace {

// An entry dialog of a kind ("func", "polar", "param", "quad") whose expressions are valid,
// so that only the number box under test can stop the store.
std::unique_ptr<QDialog> openDialog(const QString& kind, EntryFixture& f) {
    if (kind == u"param") {
        auto dialog = std::make_unique<frmFuncAddParam>(f.context());
        TypeText(Child<QLineEdit>(dialog.get(), "txX"), QStringLiteral("cos[t]"));
        TypeText(Child<QLineEdit>(dialog.get(), "txY"), QStringLiteral("sin[t]"));
        return dialog;
    }
    // The quad dialog is returned as opened, with nothing typed into it.
    if (kind == u"quad") return std::make_unique<frmFuncAddQuad>(f.context());
    auto dialog = std::make_unique<frmFuncAddFunc>(f.context());
    // The polar kind uses the same function dialog; it differs only in the Init argument and in
    // typing θ instead of x as its expression.
    const bool polar = kind == u"polar";
    dialog->Init(polar ? 6 : 1);
    TypeText(Child<QLineEdit>(dialog.get(), "txIn"),
             polar ? QStringLiteral("θ") : QStringLiteral("x"));
    return dialog;
}

// Each text parses but has no value: zero over zero, a division by zero, a square root of a
// negative and the logarithm of zero. Every box row is crossed with all four.
const QStringList undefinedTexts = {"0/0", "1/0", "sqrt[-1]", "ln[0]"};

}  // namespace

// Every number box of the entry dialogs refuses a text that has no value, naming the box.
class UndefinedBoxTest : public QObject {
    Q_OBJECT

private slots:
    void boxIsRefused_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("setup");  // "tab=N" or a button clicked before typing
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("text");
        struct Box {
            const char* kind;
            QStringList setup;
            const char* box;
            const char* button;
            const char* caption;
        };
        // Each entry names the button that reads the box, which is mostly cmdAdd, though the quad
        // conversions cmdConvE, cmdConvP and cmdConv must refuse too. Rows whose box sits on a
        // later tab start with "tab=N", and the integral rows also click chkShowInt before typing.
        const Box boxes[] = {
            {"func", {}, "txMin", "cmdAdd", "x最小值"},
            {"func", {}, "txMax", "cmdAdd", "x最大值"},
            {"polar", {}, "txMax", "cmdAdd", "θ最大值"},
            {"func", {}, "txA", "cmdAdd", "自定常量a"},
            {"func", {"tab=3", "chkShowInt"}, "txIntX", "cmdAdd", "积分经过点 x"},
            {"func", {"tab=3", "chkShowInt"}, "txIntY", "cmdAdd", "积分经过点 y"},
            {"param", {}, "txMin", "cmdAdd", "参数最小值"},
            {"param", {}, "txMax", "cmdAdd", "参数最大值"},
            {"param", {}, "txA", "cmdAdd", "自定常量a"},
            {"quad", {}, "txCA", "cmdAdd", "圆心 x"},
            {"quad", {}, "txCR", "cmdAdd", "半径"},
            {"quad", {"tab=1"}, "txEB", "cmdAdd", "y半轴"},
            {"quad", {"tab=1"}, "txEA", "cmdConvE", "x半轴"},
            {"quad", {"tab=2"}, "txHX", "cmdAdd", "平移至 x"},
            {"quad", {"tab=2", "optH_2"}, "txHYB", "cmdAdd", "虚半轴"},
            {"quad", {"tab=3"}, "txPXP", "cmdAdd", "参数 p"},
            {"quad", {"tab=3", "optP_2"}, "txPY", "cmdConvP", "平移至 y"},
            {"quad", {"tab=4"}, "txB", "cmdAdd", "xy的系数"},
            {"quad", {"tab=4"}, "txF", "cmdConv", "常数项"},
        };
        for (const Box& b : boxes) {
            for (const QString& text : undefinedTexts) {
                // Row names join the four fields, e.g. "quad txEA cmdConvE 1/0", so each of the 76
                // rows gets a distinct, readable name in the test log.
                const QString row =
                    QStringLiteral("%1 %2 %3 %4").arg(b.kind, b.box, b.button, text);
                QTest::newRow(qPrintable(row)) << b.kind << b.setup << b.box << b.button
                                               << QString::fromUtf8(b.caption) << text;
            }
        }
    }

    void boxIsRefused() {
        QFETCH(QString, kind);
        QFETCH(QStringList, setup);
        QFETCH(QString, box);
        QFETCH(QString, button);
        QFETCH(QString, caption);
        QFETCH(QString, text);
        EntryFixture f;
        const std::unique_ptr<QDialog> dialog = openDialog(kind, f);
        dialog->show();
        // Waiting for activation lets the later focus check compare against the dialog's own focus
        // widget rather than none.
        QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
        auto* tabs = Child<QTabWidget>(dialog.get(), "SSTab");
        // Steps run in order. "tab=3" selects tab index 3, read after the four characters of
        // "tab=". Any other step clicks the button with that object name.
        for (const QString& step : setup) {
            if (step.startsWith(u"tab="))
                tabs->setCurrentIndex(step.mid(4).toInt());
            else
                dialog->findChild<QAbstractButton*>(step)->click();
        }
        QLineEdit* target = dialog->findChild<QLineEdit*>(box);
        Retype(target, text);
        // The explicit dialog stores from any tab: the refused box's tab must come forward.
        if (kind == u"func") tabs->setCurrentIndex(0);
        QTest::mouseClick(dialog->findChild<QPushButton*>(button), Qt::LeftButton);

        // A refusal means one message quoting the caption, with flags 0. The focus returns to the
        // box with its whole text selected, nothing is added to the table, the host sees no call
        // and the dialog stays open.
        QCOMPARE(f.messages.texts(), QStringList{"“" + caption + "”的值无定义!"});
        QCOMPARE(f.messages.shown().first().flags, 0);
        QCOMPARE(QApplication::focusWidget(), target);
        QCOMPARE(target->selectedText(), text);
        QCOMPARE(f.table.FunctionCount, 0);
        QVERIFY(f.host.calls.isEmpty());
        QVERIFY(dialog->isVisible());
        if (button.startsWith(u"cmdConv"))  // no conversion: its source tab stays in front
            QCOMPARE(tabs->currentIndex(), setup[0].mid(4).toInt());
    }

    // A range box keeps "-" as the open end and still refuses what has no value.
    void openRangeEndIsNoUndefinedValue() {
        EntryFixture f;
        const std::unique_ptr<QDialog> dialog = openDialog(QStringLiteral("param"), f);
        dialog->show();
        Retype(Child<QLineEdit>(dialog.get(), "txMin"), QStringLiteral("-"));
        Retype(Child<QLineEdit>(dialog.get(), "txMax"), QStringLiteral("-"));
        QTest::mouseClick(Child<QPushButton>(dialog.get(), "cmdAdd"), Qt::LeftButton);
        QVERIFY(f.messages.shown().isEmpty());
        // The store goes through, adding one function at slot 1 whose range runs from -NoBound to
        // NoBound.
        QCOMPARE(f.table.FunctionCount, 1);
        QCOMPARE(f.table[1].RangeBegin, -NoBound);
        QCOMPARE(f.table[1].RangeEnd, NoBound);
    }
};

QTEST_MAIN(UndefinedBoxTest)
#include "undefined_box_test.moc"
