/*
 * Drives each entry dialog from the keyboard alone, as a user would straight after it opens. The
 * tests check which box holds the focus, that its text opens selected so typing replaces it, and
 * that Return commits. OpenEntryDialog maps add-menu kinds to dialog classes in the way the window
 * does. Each row builds its expected record code with Tokens, so the rows follow the compiler's
 * output. The modify rows seed the table with selectForModify before opening the conic dialog, and
 * the polygon test checks that Return in the side box moves to that side instead of storing.
 */
#include "entry_test_support.h"

#include "dialogs/frm_func_add_func.h"
#include "dialogs/frm_func_add_param.h"
#include "dialogs/frm_func_add_poly.h"
#include "dialogs/frm_func_add_quad.h"

#include <QApplication>
#include <QTabWidget>
#include <QtTest>

#include <memory>

namespace {

// The entry dialog of one add-menu kind (1..7), as the window opens it.
std::unique_ptr<QDialog> OpenEntryDialog(int kind, EntryFixture& f) {
    // Kinds 3, 4 and 5 have dialogs of their own; every other kind, 1, 2, 6 and 7 among them,
    // opens the function dialog with that kind as its mode.
    switch (kind) {
        case 3:
            return std::make_unique<frmFuncAddPoly>(f.context());
        case 4:
            return std::make_unique<frmFuncAddQuad>(f.context());
        case 5:
            return std::make_unique<frmFuncAddParam>(f.context());
        default: {
            auto dialog = std::make_unique<frmFuncAddFunc>(f.context());
            dialog->Init(kind);
            return dialog;
        }
    }
}

// Gives nullptr when the dialog has no line edit of that name.
QLineEdit* Box(QDialog* dialog, const QString& name) {
    return dialog->findChild<QLineEdit*>(name);
}

}  // namespace

// A user opens an entry dialog, types at once and presses Enter.
class EntryKeyboardTest : public QObject {
    Q_OBJECT

private slots:
    void typeAndEnter_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("focus");      // the box that has the focus on opening
        QTest::addColumn<QString>("typed");      // over its selected text
        QTest::addColumn<QStringList>("other");  // "box=text" typed into other boxes first
        QTest::addColumn<QString>("code");       // of the stored record
        QTest::newRow("y=f(x)") << 1 << "txIn"
                                << "x^2" << QStringList{} << "y," + Tokens("x^2", "x");
        QTest::newRow("θ=f(ρ)") << 7 << "txIn"
                                << "ρ/2" << QStringList{} << "B," + Tokens("ρ/2", "ρ");
        QTest::newRow("polygon") << 3 << "txXB"
                                 << "1" << QStringList{"txYE=5"} << "Line,1,0,0,5,";
        QTest::newRow("conic") << 4 << "txCA"
                               << "1" << QStringList{"txCR=2"} << "QC,1,0,2";
        QTest::newRow("parametric") << 5 << "txX"
                                    << "cos[t]" << QStringList{"txY=sin[t]"}
                                    << "C;t;" + Tokens("cos[t]", "t") + ";" + Tokens("sin[t]", "t");
    }

    void typeAndEnter() {
        QFETCH(int, kind);
        QFETCH(QString, focus);
        QFETCH(QString, typed);
        QFETCH(QStringList, other);
        QFETCH(QString, code);
        EntryFixture f;
        const std::unique_ptr<QDialog> dialog = OpenEntryDialog(kind, f);
        dialog->show();
        // Focus is only given once the window is active, so without this wait the focus check
        // would find no widget.
        QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
        QLineEdit* start = Box(dialog.get(), focus);
        QCOMPARE(QApplication::focusWidget(), start);
        for (const QString& entry : other)
            Retype(Box(dialog.get(), entry.section(u'=', 0, 0)), entry.section(u'=', 1));
        // Typing replaces what the box held: it opens selected.
        TypeText(start, typed);
        // Return goes to the box that holds the focus, so the dialog must commit from there
        // without any click.
        QTest::keyClick(start, Qt::Key_Return);

        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        QCOMPARE(f.table.FunctionCount, 1);
        QCOMPARE(f.table[1].Code, code);
        QVERIFY(f.messages.shown().isEmpty());
    }

    // Modifying starts in the first box of the form the record has.
    void modifyStartsInTheRecordsForm_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("focus");
        QTest::newRow("ellipse") << "QE,3,2,0,0,0"
                                 << "txEA";
        QTest::newRow("hyperbola along y") << "QH,3,2,0,0,2,0,0"
                                           << "txHYA";
        QTest::newRow("parabola along x") << "QP,2,1,0,0,0"
                                          << "txPXP";
        QTest::newRow("general") << "Quad,1,0,1,0,0,-4,0,0"
                                 << "txA";
    }

    void modifyStartsInTheRecordsForm() {
        QFETCH(QString, code);
        QFETCH(QString, focus);
        EntryFixture f;
        FunctionRecord record;
        record.Code = code;
        record.Definition = code;
        // Puts the record in slot 1 and sets EditMode to 2, so the conic dialog opens on that
        // record for modifying.
        f.selectForModify(record);
        frmFuncAddQuad dialog(f.context());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QCOMPARE(QApplication::focusWidget(), Box(&dialog, focus));
        // Selected text means the first keystroke replaces the loaded value.
        QVERIFY(Box(&dialog, focus)->hasSelectedText());
    }

    // Return in the side box goes to that side and stores nothing.
    void returnInThePolygonsSideBoxGoesToTheSide() {
        EntryFixture f;
        frmFuncAddPoly dialog(f.context());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        Retype(Box(&dialog, "txYE"), "5");  // a second side opens
        QLineEdit* side = Box(&dialog, "txLine");
        Retype(side, "2");
        // Return here must move to the side and leave the dialog open.
        QTest::keyClick(side, Qt::Key_Return);
        QVERIFY(dialog.isVisible());
        QCOMPARE(f.table.FunctionCount, 0);
        // The begin boxes now read 0 and 5: the second side starts at the end point given above,
        // with txYE set to 5.
        QCOMPARE(Box(&dialog, "txXB")->text(), QStringLiteral("0"));
        QCOMPARE(Box(&dialog, "txYB")->text(), QStringLiteral("5"));
    }
};

QTEST_MAIN(EntryKeyboardTest)
#include "entry_keyboard_test.moc"
