/*
 * Tests the conic entry dialog, whose tab widget SSTab holds five forms: circle (tab 0), ellipse
 * (1), hyperbola (2), parabola (3) and general (4). Stored Codes start with QC, QE, QH, QP and
 * Quad respectively. QuadDialog wraps a shown frmFuncAddQuad with helpers that find boxes and
 * buttons by object name, type "name=text" entries and read boxes back in the same "name=text"
 * form, so results compare directly with row data. The tests check the Code each form stores and
 * conversion between special and general forms in both directions. They also cover conversion
 * faults, the order in which boxes are read, refusal of conics that draw nothing, per-tab
 * direction options, letter labels and modifying a stored slot.
 */
#include "entry_test_support.h"

#include "core/messages.h"
#include "dialogs/frm_func_add_quad.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QtTest>

namespace {

struct QuadDialog {
    explicit QuadDialog(EntryFixture& f) : dialog(f.context()) { dialog.show(); }

    // findChild returns null for an unknown name, so a misspelt box name crashes at the first use
    // of the result.
    QLineEdit* box(const QString& name) { return dialog.findChild<QLineEdit*>(name); }
    QTabWidget* tabs() { return Child<QTabWidget>(&dialog, "SSTab"); }
    void click(const QString& name) {
        auto* button = dialog.findChild<QAbstractButton*>(name);
        if (qobject_cast<QPushButton*>(button))
            QTest::mouseClick(button, Qt::LeftButton);
        else
            button->click();  // the check and option boxes are wider than their hit area
    }
    // "name=text" pairs typed over the boxes' texts.
    void fill(const QStringList& entries) {
        for (const QString& entry : entries) {
            // The name is the text before the first '='; section(u'=', 1) keeps everything after
            // it, including any later '='.
            const QString name = entry.section(u'=', 0, 0);
            Retype(box(name), entry.section(u'=', 1));
        }
    }
    // On a tab: option buttons ("optH_2") clicked and "name=text" boxes typed, in order.
    void enter(int tab, const QStringList& entries) {
        tabs()->setCurrentIndex(tab);
        for (const QString& entry : entries) {
            // Entries starting with "opt" are clicked, so the direction is chosen before later
            // boxes are typed.
            if (entry.startsWith("opt"))
                click(entry);
            else
                fill({entry});
        }
    }
    // Returns "name=text" for each name, in the order given.
    QStringList texts(const QStringList& names) {
        QStringList result;
        for (const QString& name : names)
            result << name + u'=' + box(name)->text();
        return result;
    }

    frmFuncAddQuad dialog;
};

// Coefficients of A x² + B xy + C y² + D x + E y + F = 0, in box order. For example, the circle
// centred at (1,-2) with radius 3 is {1,0,1,-2,4,-4}.
const QStringList generalBoxes{"txA", "txB", "txC", "txD", "txE", "txF"};

}  // namespace

class QuadEntryTest : public QObject {
    Q_OBJECT

private slots:
    // Columns: tab, typed boxes, buttons clicked before storing, expected Code, and the stored
    // ShowAsymptotes and ShowDirectrix.
    void codeOfEachForm_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QStringList>("buttons");  // clicked before storing
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("asymptotes");
        QTest::addColumn<int>("directrix");
        // Circle Code is QC,centre x,centre y,radius; the radius text sqrt[9] is evaluated and
        // stored as 3.
        QTest::newRow("circle") << 0 << QStringList{"txCA=1", "txCB=-2", "txCR=sqrt[9]"}
                                << QStringList{} << "QC,1,-2,3" << 0 << 0;
        // Ellipse Code is QE,EA,EB,EX,EY,directrix flag; 1/4 is stored as 0.25.
        QTest::newRow("ellipse") << 1 << QStringList{"txEA=3", "txEB=2", "txEX=1/4", "txEY=-1"}
                                 << QStringList{"chkEDirec"} << "QE,3,2,0.25,-1,1" << 0 << 1;
        // Hyperbola Code is QH,a,b,x,y,direction,asymptotes,directrix. With direction 1 only txHXA
        // and txHXB are read, and the 7 and 8 in the other pair are ignored.
        QTest::newRow("hyperbola X reads its own boxes")
            << 2 << QStringList{"txHXA=2", "txHXB=3", "txHYA=7", "txHYB=8", "txHX=1", "txHY=2"}
            << QStringList{"chkHAsymp"} << "QH,2,3,1,2,1,1,0" << 1 << 0;
        // With optH_2 the axes come from txHYA and txHYB, and the untyped translation boxes give
        // 0,0.
        QTest::newRow("hyperbola Y")
            << 2 << QStringList{"txHXA=2", "txHXB=3", "txHYA=7", "txHYB=8"}
            << QStringList{"optH_2", "chkHDirec"} << "QH,7,8,0,0,2,0,1" << 0 << 1;
        // Parabola Code is QP,p,direction,x,y,directrix; direction 1 takes p from txPXP, and the
        // untyped txPY gives 0.
        QTest::newRow("parabola X") << 3 << QStringList{"txPXP=2", "txPYP=5", "txPX=-1"}
                                    << QStringList{} << "QP,2,1,-1,0,0" << 0 << 0;
        // Direction 2 takes p from txPYP; 10^20 is written back as 1E+20.
        QTest::newRow("parabola Y")
            << 3 << QStringList{"txPXP=2", "txPYP=5", "txPY=10^20"}
            << QStringList{"optP_2", "chkPDirec"} << "QP,5,2,0,1E+20,1" << 0 << 1;
        // General Code is Quad, the six coefficients, then the asymptote and directrix flags; 2*pi
        // is written with 15 significant digits.
        QTest::newRow("general") << 4 << QStringList{"txA=1", "txB=0",    "txC=-1",
                                                     "txD=0", "txE=2*pi", "txF=-1"}
                                 << QStringList{"chkShowAsymp", "chkShowDirec"}
                                 << "Quad,1,0,-1,0,6.28318530717958,-1,1,1" << 1 << 1;
    }

    void codeOfEachForm() {
        QFETCH(int, tab);
        QFETCH(QStringList, entries);
        QFETCH(QStringList, buttons);
        QFETCH(QString, code);
        QFETCH(int, asymptotes);
        QFETCH(int, directrix);
        EntryFixture f;
        QuadDialog q(f);
        QCOMPARE(q.dialog.windowTitle(), QStringLiteral("圆锥曲线-添加"));
        // Add mode always opens on the circle tab.
        QCOMPARE(q.tabs()->currentIndex(), 0);
        q.tabs()->setCurrentIndex(tab);
        q.fill(entries);
        for (const QString& button : buttons)
            q.click(button);
        q.click("cmdAdd");
        QVERIFY(f.messages.shown().isEmpty());
        QCOMPARE(f.table.FunctionCount, 1);
        QCOMPARE(f.table[1].Code, code);
        QCOMPARE(f.table[1].ShowAsymptotes, asymptotes);
        QCOMPARE(f.table[1].ShowDirectrix, directrix);
        // A newly added conic is stored with Visible 1 and Width 1.
        QCOMPARE(f.table[1].Visible, 1);
        QCOMPARE(f.table[1].Width, 1);
        QCOMPARE(f.host.calls,
                 (QStringList{"draw 1", "append " + code, "select 0", "caption 隐藏(&H)"}));
    }

    // The general column holds the six coefficients expected after converting the typed special
    // form.
    void roundTrip_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QStringList>("general");
        QTest::newRow("circle") << 0 << QStringList{"txCA=1", "txCB=-2", "txCR=3"}
                                << QStringList{"1", "0", "1", "-2", "4", "-4"};
        // With EA=3 and EB=2 at the origin, this gives 4x²+9y²-36=0, that is b²x² + a²y² - a²b².
        QTest::newRow("ellipse") << 1 << QStringList{"txEA=3", "txEB=2", "txEX=0", "txEY=0"}
                                 << QStringList{"4", "0", "9", "0", "0", "-36"};
        QTest::newRow("hyperbola X")
            << 2 << QStringList{"optH_1", "txHXA=1", "txHXB=1", "txHX=0", "txHY=0"}
            << QStringList{"1", "0", "-1", "0", "0", "-1"};
        // The form (y-2)²/4 - (x-1)² = 1, multiplied by 4 and expanded, gives -4x²+y²+8x-4y-4=0.
        QTest::newRow("hyperbola Y")
            << 2 << QStringList{"optH_2", "txHYA=2", "txHYB=1", "txHX=1", "txHY=2"}
            << QStringList{"-4", "0", "1", "8", "-4", "-4"};
        // With p=2, y² = 4x is stored with flipped signs as -y²+4x = 0.
        QTest::newRow("parabola X") << 3 << QStringList{"optP_1", "txPXP=2", "txPX=0", "txPY=0"}
                                    << QStringList{"0", "0", "-1", "4", "0", "0"};
        QTest::newRow("parabola Y") << 3 << QStringList{"optP_2", "txPYP=2", "txPX=0", "txPY=0"}
                                    << QStringList{"-1", "0", "0", "0", "4", "0"};
    }

    // Special form to general form and back gives the same numbers on the same tab.
    void roundTrip() {
        QFETCH(int, tab);
        QFETCH(QStringList, entries);
        QFETCH(QStringList, general);
        EntryFixture f;
        QuadDialog q(f);
        q.enter(tab, entries);
        QStringList boxEntries;
        for (const QString& entry : entries)
            if (!entry.startsWith("opt")) boxEntries << entry;
        // Indexed by tab, so it serves only tabs 0 to 3, the special forms each row uses.
        const char* convert[] = {"cmdConvC", "cmdConvE", "cmdConvH", "cmdConvP"};
        q.click(convert[tab]);
        QCOMPARE(q.tabs()->currentIndex(), 4);
        QStringList expected;
        for (int i = 0; i < 6; ++i)
            expected << generalBoxes[i] + u'=' + general[i];
        QCOMPARE(q.texts(generalBoxes), expected);

        // Every special box is overwritten with "9", so the back conversion has to rewrite each
        // one to bring back the original texts.
        QStringList names;
        for (const QString& entry : boxEntries) {
            names << entry.section(u'=', 0, 0);
            Retype(q.box(names.last()), "9");
        }
        const bool hasOption = entries[0].startsWith("opt");
        if (hasOption) {  // the conversion must select the direction again
            QString other = entries[0];
            // Flips the option's last digit between '1' and '2', so the other direction is
            // selected before converting back.
            other.back() = other.back() == u'1' ? u'2' : u'1';
            q.click(other);
        }
        // cmdConv on the general tab converts back and switches to the matching special tab.
        q.click("cmdConv");
        QVERIFY(f.messages.shown().isEmpty());
        QCOMPARE(q.tabs()->currentIndex(), tab);
        if (hasOption) QVERIFY(q.dialog.findChild<QRadioButton*>(entries[0])->isChecked());
        QCOMPARE(q.texts(names), boxEntries);
    }

    void generalToSpecial_data() {
        QTest::addColumn<QStringList>("general");
        QTest::addColumn<int>("tab");
        QTest::addColumn<QStringList>("expected");
        // Expected entries use "name=value"; for names starting with "opt" only the checked state
        // is compared, and the value is ignored.
        QTest::newRow("circle 1,-2,3") << QStringList{"1", "0", "1", "-2", "4", "-4"} << 0
                                       << QStringList{"txCA=1", "txCB=-2", "txCR=3"};
        // Divided by 2 this becomes x²+y²+2x=0, that is (x+1)²+y²=1, giving centre (-1,0) and
        // radius 1.
        QTest::newRow("2x²+2y²+4x=0") << QStringList{"2", "0", "2", "4", "0", "0"} << 0
                                      << QStringList{"txCA=-1", "txCB=0", "txCR=1"};
        QTest::newRow("4x²+9y²-36=0") << QStringList{"4", "0", "9", "0", "0", "-36"} << 1
                                      << QStringList{"txEA=3", "txEB=2", "txEX=0", "txEY=0"};
        QTest::newRow("x²-y²-1=0") << QStringList{"1", "0", "-1", "0", "0", "-1"} << 2
                                   << QStringList{"txHXA=1", "txHXB=1", "optH_1=1"};
        QTest::newRow("-4x²+y²+8x-4y-4=0")
            << QStringList{"-4", "0", "1", "8", "-4", "-4"} << 2
            << QStringList{"txHYA=2", "txHYB=1", "txHX=1", "txHY=2", "optH_2=1"};
        QTest::newRow("y²-4x=0") << QStringList{"0", "0", "1", "-4", "0", "0"} << 3
                                 << QStringList{"txPXP=2", "txPX=0", "txPY=0", "optP_1=1"};
        QTest::newRow("x²-4y=0") << QStringList{"1", "0", "0", "0", "-4", "0"} << 3
                                 << QStringList{"txPYP=2", "txPX=0", "txPY=0", "optP_2=1"};
    }

    void generalToSpecial() {
        QFETCH(QStringList, general);
        QFETCH(int, tab);
        QFETCH(QStringList, expected);
        EntryFixture f;
        QuadDialog q(f);
        q.tabs()->setCurrentIndex(4);
        for (int i = 0; i < 6; ++i)
            Retype(q.box(generalBoxes[i]), general[i]);
        // The general form's directrix flag is set before converting so the tests can see where it
        // is carried.
        q.click("chkShowDirec");
        q.click("cmdConv");
        QVERIFY(f.messages.shown().isEmpty());
        QCOMPARE(q.tabs()->currentIndex(), tab);
        for (const QString& entry : expected) {
            const QString name = entry.section(u'=', 0, 0);
            if (name.startsWith("opt"))
                QVERIFY(q.dialog.findChild<QRadioButton*>(name)->isChecked());
            else
                QCOMPARE(q.box(name)->text(), entry.section(u'=', 1));
        }
        // The flag reaches the hyperbola and parabola directrix boxes but not the ellipse's.
        if (tab == 2) QVERIFY(Child<QCheckBox>(&q.dialog, "chkHDirec")->isChecked());
        if (tab == 3) QVERIFY(Child<QCheckBox>(&q.dialog, "chkPDirec")->isChecked());
        if (tab == 1) QVERIFY(!Child<QCheckBox>(&q.dialog, "chkEDirec")->isChecked());
        QCOMPARE(f.table.FunctionCount, 0);
    }

    // Columns: general coefficients, the single expected message, and the circle boxes after the
    // fault.
    void conversionFaults_data() {
        QTest::addColumn<QStringList>("general");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("circleBoxes");
        // A non-zero xy coefficient is refused before anything is written.
        QTest::newRow("xy term") << QStringList{"1", "1", "1", "0", "0", "0"}
                                 << "此函数是斜的,不能转换!"
                                 << QStringList{"txCA=0", "txCB=0", "txCR=0"};
        // x²+y²+2x+5=0 is (x+1)²+y² = -4. Centre -1 and 0 are written before the radius fails, and
        // txCR keeps its 0.
        QTest::newRow("x²+y²+1=0")
            << QStringList{"1", "0", "1", "2", "0", "5"} << "无效的过程调用或参数"
            << QStringList{"txCA=-1", "txCB=0", "txCR=0"};
        // With every square and xy coefficient at 0, the conversion fails with its own message and
        // no circle box is changed.
        QTest::newRow("straight line") << QStringList{"0", "0", "0", "1", "1", "0"} << "除数为零"
                                       << QStringList{"txCA=0", "txCB=0", "txCR=0"};
    }

    // A fault is reported with its description; boxes written before it keep their text.
    void conversionFaults() {
        QFETCH(QStringList, general);
        QFETCH(QString, message);
        QFETCH(QStringList, circleBoxes);
        EntryFixture f;
        QuadDialog q(f);
        q.tabs()->setCurrentIndex(4);
        for (int i = 0; i < 6; ++i)
            Retype(q.box(generalBoxes[i]), general[i]);
        q.click("cmdConv");
        QCOMPARE(f.messages.texts(), QStringList{message});
        QCOMPARE(f.messages.shown().first().flags, MessageFlags::IconExclamation);
        QCOMPARE(q.tabs()->currentIndex(), 4);
        QCOMPARE(q.texts({"txCA", "txCB", "txCR"}), circleBoxes);
        q.click("cmdAdd");  // the general form itself can still be added
        QCOMPARE(f.table[1].Code.left(5), QStringLiteral("Quad,"));
    }

    void badBoxStopsSilently() {
        EntryFixture f;
        QuadDialog q(f);
        // Both txCB and txCR are faulty, but reading stops at txCB: one message only, at its "#"
        // in position 3.
        q.fill({"txCA=1", "txCB=2+#", "txCR=1/0+"});
        q.click("cmdConvC");
        QCOMPARE(f.messages.texts(), QStringList{"非法字符在3"});
        QCOMPARE(q.box("txCB")->selectedText(), QStringLiteral("#"));
        // A failed conversion writes no general box, which all keep their starting 0.
        QCOMPARE(q.texts(generalBoxes).join(','), "txA=0,txB=0,txC=0,txD=0,txE=0,txF=0");
        // Still on the circle tab with a bad box, so storing is refused as well.
        q.click("cmdAdd");
        QCOMPARE(f.table.FunctionCount, 0);
    }

    // Each row puts a bare "#" in one box, which would be reported at position 1, and "1+#" in
    // another, reported at 3. The message at 3 therefore proves which box was read first.
    void boxesAreReadInTheirOrder_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QStringList>("entries");  // option buttons and "box=text"
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("stopped");  // the box read first of the two bad ones
        // Hyperbola translation boxes are read before the axis boxes.
        QTest::newRow("hyperbola: translation before the axes")
            << 2 << QStringList{"txHXA=#", "txHX=1+#"} << "cmdAdd"
            << "txHX";
        QTest::newRow("hyperbola Y: translation before the axes")
            << 2 << QStringList{"optH_2", "txHYB=#", "txHY=1+#"} << "cmdConvH"
            << "txHY";
        QTest::newRow("parabola Y: translation before p")
            << 3 << QStringList{"optP_2", "txPYP=#", "txPX=1+#"} << "cmdAdd"
            << "txPX";
        // Ellipse axis boxes are read before the translation boxes.
        QTest::newRow("ellipse: axes before translation")
            << 1 << QStringList{"txEX=#", "txEB=1+#"} << "cmdConvE"
            << "txEB";
        // General boxes are read in equation order, so C comes before F.
        QTest::newRow("general: in equation order")
            << 4 << QStringList{"txF=#", "txC=1+#"} << "cmdConv"
            << "txC";
    }

    // Only the first bad box is reported, so the order decides which one the user sees.
    void boxesAreReadInTheirOrder() {
        QFETCH(int, tab);
        QFETCH(QStringList, entries);
        QFETCH(QString, button);
        QFETCH(QString, stopped);
        EntryFixture f;
        QuadDialog q(f);
        QVERIFY(QTest::qWaitForWindowActive(&q.dialog));
        q.enter(tab, entries);
        q.click(button);
        QCOMPARE(f.messages.texts(), QStringList{"非法字符在3"});
        QCOMPARE(QApplication::focusWidget(), q.box(stopped));
        QCOMPARE(q.tabs()->currentIndex(), tab);
        QCOMPARE(f.table.FunctionCount, 0);
    }

    void drawingNothingIsRefused_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QStringList>("entries");  // option buttons and "box=text"
        QTest::addColumn<QString>("focused");
        // "2-2" evaluates to a radius of 0.
        QTest::newRow("circle of radius 0") << 0 << QStringList{"txCA=1", "txCR=2-2"} << "txCR";
        // Only the pair chosen by the direction counts: HXA and HXB are 0 while the ignored HYA
        // and HYB are 1.
        QTest::newRow("hyperbola X with a = b = 0")
            << 2 << QStringList{"txHXA=0", "txHXB=0", "txHYA=1", "txHYB=1"} << "txHXA";
        // "-0" counts as zero too; the focus goes to the first box of the refused pair.
        QTest::newRow("hyperbola Y with a = b = 0")
            << 2 << QStringList{"optH_2", "txHXA=1", "txHXB=1", "txHYA=0", "txHYB=-0"} << "txHYA";
    }

    // Such conics draw nothing; documents holding them still read.
    void drawingNothingIsRefused() {
        QFETCH(int, tab);
        QFETCH(QStringList, entries);
        QFETCH(QString, focused);
        EntryFixture f;
        QuadDialog q(f);
        QVERIFY(QTest::qWaitForWindowActive(&q.dialog));
        q.enter(tab, entries);
        q.click("cmdAdd");
        QCOMPARE(f.messages.texts(), QStringList{"输入有误!"});
        QCOMPARE(QApplication::focusWidget(), q.box(focused));
        // The whole text of the refused box is selected.
        QCOMPARE(q.box(focused)->selectedText(), q.box(focused)->text());
        QCOMPARE(f.table.FunctionCount, 0);
        QVERIFY(f.host.calls.isEmpty());
        QVERIFY(q.dialog.isVisible());
    }

    void directionPerGroup() {
        EntryFixture f;
        QuadDialog q(f);
        q.tabs()->setCurrentIndex(2);
        // optH_2 on the hyperbola tab leaves the parabola's own option group at direction 1, as
        // the stored "QP,2,1,..." shows.
        q.click("optH_2");
        q.tabs()->setCurrentIndex(3);
        q.fill({"txPXP=2"});
        q.click("cmdAdd");
        QCOMPARE(f.table[1].Code, QStringLiteral("QP,2,1,0,0,0"));
    }

    void equationLabelsUseTheLetters() {
        EntryFixture f;
        f.settings.LetterX = u'u';
        f.settings.LetterY = u'v';
        QuadDialog q(f);
        // Labels are built from the display letters, for example "uv+" for the xy term.
        QCOMPARE(Child<QLabel>(&q.dialog, "lbCY")->text(), QStringLiteral(")^2+(v-"));
        QCOMPARE(Child<QLabel>(&q.dialog, "lbHYX")->text(), QStringLiteral("^2-u^2/"));
        QCOMPARE(Child<QLabel>(&q.dialog, "lbPXY")->text(), QStringLiteral("v^2=2"));
        QCOMPARE(Child<QLabel>(&q.dialog, "lbB")->text(), QStringLiteral("uv+"));
    }

    // Shown entries without '=' name buttons that must be checked when the record opens.
    void modifyKeepsTheSlot_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("tab");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("ellipse") << "QE,3,2,1,-1,1" << 1
                                 << QStringList{"txEA=3", "txEB=2", "txEX=1", "txEY=-1",
                                                "chkEDirec"};
        // For direction 2 the first number appears in txHYA and the second in txHXB.
        QTest::newRow("hyperbola Y")
            << "QH,5,4,0,1,2,1,0" << 2
            << QStringList{"txHYA=5", "txHXB=4", "txHY=1", "optH_2", "chkHAsymp"};
        QTest::newRow("parabola Y")
            << "QP,2,2,1,3,0" << 3 << QStringList{"txPXP=2", "txPYP=2", "txPY=3", "optP_2"};
        // Exponent notation is shown as expression text: 1E+20 as 1*10^20 and -1E-05 as -1/10^5.
        QTest::newRow("circle with exponents")
            << "QC,1E+20,-1E-05,3" << 0 << QStringList{"txCA=1*10^20", "txCB=-1/10^5", "txCR=3"};
        QTest::newRow("general") << "Quad,1,0,1,0,0,-4,0,1" << 4
                                 << QStringList{"txF=-4", "chkShowDirec"};
    }

    void modifyKeepsTheSlot() {
        QFETCH(QString, code);
        QFETCH(int, tab);
        QFETCH(QStringList, shown);
        EntryFixture f;
        FunctionRecord record;
        record.Code = code;
        record.Definition = code;
        record.Width = 2;
        // The record's flags are taken from the Code items as the dialog stores them.
        // ShowDirectrix is always the last item; ShowAsymptotes is item 6 for QH and item 7 for
        // Quad. For example, "QH,5,4,0,1,2,1,0" gives items[6] = "1".
        const QStringList items = code.split(u',');
        record.ShowDirectrix = items.last().toInt();
        record.ShowAsymptotes = code.startsWith("QH")     ? items[6].toInt()
                                : code.startsWith("Quad") ? items[7].toInt()
                                                          : 0;
        f.table.FunctionCount = 3;
        f.selectForModify(record, 2);
        QuadDialog q(f);
        QCOMPARE(q.dialog.windowTitle(), QStringLiteral("圆锥曲线-修改"));
        QCOMPARE(q.tabs()->currentIndex(), tab);
        for (const QString& entry : shown) {
            const QString name = entry.section(u'=', 0, 0);
            if (!entry.contains(u'='))
                QVERIFY2(q.dialog.findChild<QAbstractButton*>(name)->isChecked(), qPrintable(name));
            else
                QCOMPARE(q.box(name)->text(), entry.section(u'=', 1));
        }
        q.click("cmdAdd");
        // Modify replaces slot 2 of 3 in place: the count, the Code and Width 2 are unchanged, and
        // the host sees "replace 1" and "select 1".
        QCOMPARE(f.table.FunctionCount, 3);
        QCOMPARE(f.table[2].Code, code);
        QCOMPARE(f.table[2].Width, 2);
        QCOMPARE(f.host.calls,
                 (QStringList{"redraw", "replace 1 " + code, "select 1", "caption 隐藏(&H)"}));
    }
};

// QTEST_MAIN supplies main(); the .moc include is needed for the Q_OBJECT class declared in this
// file.
QTEST_MAIN(QuadEntryTest)
#include "quad_entry_test.moc"
