/*
 * Tests the polygon entry dialog, where a chain of vertices is walked one side at a time with the
 * scroll bar hsb1. Each position shows a start vertex in txXB/txYB and an end vertex in txXE/txYE.
 * PolyDialog wraps a shown frmFuncAddPoly with helpers for its boxes, navigation and storing, and
 * enterChain uses them to type a list of vertices. The tests check the stored Code "Line,"
 * followed by each coordinate and a comma, and that the scroll range grows when the empty last
 * position is filled. They also cover refusal of bad numbers and side numbers, deleting a vertex
 * through a yes/no question, and modify mode.
 */
#include "entry_test_support.h"

#include "core/messages.h"
#include "dialogs/frm_func_add_poly.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

namespace {

// Holds a frmFuncAddPoly built from the fixture's context and shown at once, so tests can read and
// type immediately.
struct PolyDialog {
    explicit PolyDialog(EntryFixture& f) : dialog(f.context()) { dialog.show(); }

    QLineEdit* box(const char* name) { return Child<QLineEdit>(&dialog, name); }
    QScrollBar* hsb1() { return Child<QScrollBar>(&dialog, "hsb1"); }
    void setEnd(const QString& x, const QString& y) {
        Retype(box("txXE"), x);
        Retype(box("txYE"), y);
    }
    // The scroll bar value is the side number; moving away from a position is where its typed
    // numbers are checked.
    void goTo(int side) { hsb1()->setValue(side); }
    // Jumps to a side by typing its number into txLine and pressing Return.
    void typeSide(const QString& side) {
        Retype(box("txLine"), side);
        QTest::keyClick(box("txLine"), Qt::Key_Return);
    }
    // Order: start x, start y, end x, end y of the current position.
    QStringList boxes() {
        return {box("txXB")->text(), box("txYB")->text(), box("txXE")->text(), box("txYE")->text()};
    }
    void store() { QTest::mouseClick(Child<QPushButton>(&dialog, "cmdAdd"), Qt::LeftButton); }

    frmFuncAddPoly dialog;
};

// Enters a chain of vertices side by side, as a user does.
void enterChain(PolyDialog& p, const QList<QPair<QString, QString>>& vertices) {
    Retype(p.box("txXB"), vertices[0].first);
    Retype(p.box("txYB"), vertices[0].second);
    for (int side = 1; side < vertices.size(); ++side) {
        if (side > 1) p.goTo(side);
        p.setEnd(vertices[side].first, vertices[side].second);
    }
}

}  // namespace

class PolyEntryTest : public QObject {
    Q_OBJECT

private slots:
    void singleSide() {
        EntryFixture f;
        PolyDialog p(f);
        QCOMPARE(p.dialog.windowTitle(), QStringLiteral("多边形-添加"));
        // A fresh dialog shows 0 in all four boxes; maximum 2 means one side plus an empty last
        // position.
        QCOMPARE(p.boxes(), (QStringList{"0", "0", "0", "0"}));
        QCOMPARE(p.hsb1()->maximum(), 2);
        QCOMPARE(Child<QLabel>(&p.dialog, "lbXB")->text(), QStringLiteral("起点 x"));
        p.setEnd("1", "2");
        p.store();
        QVERIFY(f.messages.shown().isEmpty());
        QCOMPARE(f.table.FunctionCount, 1);
        // Every coordinate is followed by a comma, and TokenCount counts sides: one here.
        QCOMPARE(f.table[1].Code, QStringLiteral("Line,0,0,1,2,"));
        QCOMPARE(f.table[1].TokenCount, 1);
        QCOMPARE(f.host.calls,
                 (QStringList{"draw 1", "append Line,0,0,1,2,", "select 0", "caption 隐藏(&H)"}));
    }

    void navigationAndGrowth() {
        EntryFixture f;
        PolyDialog p(f);
        p.setEnd("1", "2");
        QCOMPARE(p.hsb1()->maximum(), 2);  // side 1 is not the last position
        p.goTo(2);
        // On side 2 the start boxes are disabled and show side 1's end vertex, and the empty end
        // boxes mark the last position.
        QCOMPARE(p.box("txLine")->text(), QStringLiteral("2"));
        QVERIFY(!p.box("txXB")->isEnabled());
        QCOMPARE(p.boxes(), (QStringList{"1", "2", "", ""}));
        Retype(p.box("txXE"), "3");  // typing on the empty last position adds one
        QCOMPARE(p.hsb1()->maximum(), 3);
        // " 4abc" is accepted while typing but refused when leaving the position, and the scroll
        // bar returns to 2.
        Retype(p.box("txYE"), " 4abc");
        p.goTo(3);
        QCOMPARE(f.messages.texts(), QStringList{"输入有误!"});  // "4abc" is no number
        QCOMPARE(p.hsb1()->value(), 2);
        Retype(p.box("txYE"), "+4.50");
        // Start boxes are editable only on side 1.
        p.typeSide("1");
        QVERIFY(p.box("txXB")->isEnabled());
        QCOMPARE(p.boxes(), (QStringList{"0", "0", "1", "2"}));
        p.goTo(2);
        QCOMPARE(p.boxes(), (QStringList{"1", "2", "3", "4.5"}));  // kept as number text
        p.goTo(3);
        QCOMPARE(p.boxes(), (QStringList{"3", "4.5", "", ""}));
        p.store();  // on the empty last position: the sides so far
        QCOMPARE(f.table[1].Code, QStringLiteral("Line,0,0,1,2,3,4.5,"));
        // Two sides stored, so TokenCount is 2.
        QCOMPARE(f.table[1].TokenCount, 2);
    }

    // After one side the last position is 2. Each row is refused: 0, a number above 2, text and a
    // fraction.
    void wrongSideNumber_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("0") << "0";
        QTest::newRow("above the last position") << "3";
        QTest::newRow("not a number") << "x";
        QTest::newRow("fraction") << "1.5";
    }

    void wrongSideNumber() {
        QFETCH(QString, typed);
        EntryFixture f;
        PolyDialog p(f);
        p.setEnd("1", "1");
        p.goTo(2);
        p.typeSide(typed);
        QCOMPARE(f.messages.texts(), QStringList{"输入有误!"});
        // A refused side number restores txLine to the current side and leaves the scroll bar
        // where it was.
        QCOMPARE(p.box("txLine")->text(), QStringLiteral("2"));
        QCOMPARE(p.hsb1()->value(), 2);
    }

    // The chain (0,0),(1,0),(1,1),(0,1) has three sides. Emptying side 2's end boxes asks whether
    // to delete vertex (1,1).
    void deletingAVertex_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("endBoxes");
        // Yes removes (1,1) from the Code, and side 2's end boxes then show the next vertex (0,1).
        QTest::newRow("yes removes the end vertex of side 2")
            << MessageAnswer::Yes << "Line,0,0,1,0,0,1," << QStringList{"0", "1"};
        // No writes 0 into both end boxes, so (1,1) is stored as (0,0).
        QTest::newRow("no puts 0 back")
            << MessageAnswer::No << "Line,0,0,1,0,0,0,0,1," << QStringList{"0", "0"};
    }

    void deletingAVertex() {
        QFETCH(int, answer);
        QFETCH(QString, code);
        QFETCH(QStringList, endBoxes);
        EntryFixture f;
        PolyDialog p(f);
        enterChain(p, {{"0", "0"}, {"1", "0"}, {"1", "1"}, {"0", "1"}});
        QCOMPARE(p.hsb1()->maximum(), 4);
        p.goTo(2);
        // The answer is queued before the question appears, so the fixture's message stub returns
        // it.
        f.messages.queueAnswer(answer);
        Retype(p.box("txXE"), "");
        QVERIFY(f.messages.shown().isEmpty());  // the other end box still holds text
        Retype(p.box("txYE"), "");
        QCOMPARE(f.messages.texts(), QStringList{"是否删除本对顶点?"});
        QCOMPARE(f.messages.shown().first().flags, MessageFlags::YesNo);
        QCOMPARE((QStringList{p.box("txXE")->text(), p.box("txYE")->text()}), endBoxes);
        p.store();
        QCOMPARE(f.table[1].Code, code);
    }

    // A triangle closed back at (0,0) has four vertices and three sides, so hsb1's maximum is 4.
    // It sits in slot 2 of a two-slot table.
    void modifyShowsEveryVertex() {
        EntryFixture f;
        FunctionRecord triangle;
        triangle.Code = "Line,0,0,4,0,0,3,0,0,";
        triangle.Definition = triangle.Code;
        triangle.TokenCount = 3;
        triangle.Width = 3;
        triangle.Visible = 0;
        triangle.Colour = 0x00FF00;
        f.table.FunctionCount = 2;
        f.selectForModify(triangle, 2);
        PolyDialog p(f);
        QCOMPARE(p.dialog.windowTitle(), QStringLiteral("多边形-修改"));
        QCOMPARE(p.hsb1()->maximum(), 4);
        // Visible 0 opens with chkHide checked.
        QVERIFY(Child<QCheckBox>(&p.dialog, "chkHide")->isChecked());
        QCOMPARE(p.box("txWidth")->text(), QStringLiteral("3"));
        QCOMPARE(p.boxes(), (QStringList{"0", "0", "4", "0"}));
        p.goTo(2);
        QCOMPARE(p.boxes(), (QStringList{"4", "0", "0", "3"}));
        // Side 3 runs from (0,3) back to (0,0).
        p.typeSide("3");
        QCOMPARE(p.boxes(), (QStringList{"0", "3", "0", "0"}));
        p.store();
        QCOMPARE(f.table.FunctionCount, 2);
        QCOMPARE(f.table[2].Code, triangle.Code);
        QCOMPARE(f.table[2].Width, 3);
        QCOMPARE(f.table[2].Visible, 0);
        // Slot 2 is list item 1; the caption differs from the add case because the stored record
        // has Visible 0.
        QCOMPARE(f.host.calls, (QStringList{"redraw", "replace 1 " + triangle.Code, "select 1",
                                            "caption 显示(&S)"}));
    }

    // Deleting the only end vertex leaves no side: nothing to store.
    void chainWithoutSideIsRefused() {
        EntryFixture f;
        PolyDialog p(f);
        // Yes is queued because emptying both end boxes of the only side asks to delete the
        // vertex. The range then shrinks to the single position 1.
        f.messages.queueAnswer(MessageAnswer::Yes);
        p.setEnd("", "");
        QCOMPARE(p.hsb1()->maximum(), 1);
        p.store();
        QCOMPARE(f.messages.texts(), (QStringList{"是否删除本对顶点?", "输入有误!"}));
        QCOMPARE(f.table.FunctionCount, 0);
    }

    void storingRefusesBadText() {
        EntryFixture f;
        PolyDialog p(f);
        // "1e" is not a complete number, so storing shows the refusal and nothing is added.
        Retype(p.box("txXB"), "1e");
        p.store();
        QCOMPARE(f.messages.texts(), QStringList{"输入有误!"});
        QCOMPARE(f.table.FunctionCount, 0);
        QVERIFY(p.dialog.isVisible());
    }
};

QTEST_MAIN(PolyEntryTest)
#include "poly_entry_test.moc"
