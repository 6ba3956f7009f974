/*
 * Checks the Greek letter picker and the focus tracker that tells it which box to fill. One test
 * counts and places the letter buttons. A data-driven pair shows a clicked letter replacing or
 * inserting into a QLineEdit and closing the picker as accepted. Cancel leaves the box alone, and
 * GreekLetterTarget follows the focus between the boxes it watches.
 */
#include "dialogs/frm_ella.h"
#include "dialogs/greek_target.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

class GreekPickerTest : public QObject {
    Q_OBJECT

private slots:
    void layoutHasEveryLetter() {
        QLineEdit box;
        frmElla picker(&box);
        const auto buttons =
            picker.findChildren<QPushButton*>(QRegularExpression(QStringLiteral("^cmdElla_")));
        QCOMPARE(buttons.size(), 49);  // 25 capitals less the unassigned U+03A2, 25 small letters
        const auto* alpha = picker.findChild<QPushButton*>(QStringLiteral("cmdElla_0"));
        const auto* omega = picker.findChild<QPushButton*>(QStringLiteral("cmdElla_74"));
        const auto* theta = picker.findChild<QPushButton*>(QStringLiteral("cmdElla_57"));
        QVERIFY(alpha && omega && theta);
        QCOMPARE(alpha->text(), QStringLiteral("Α"));
        QCOMPARE(omega->text(), QStringLiteral("ω"));
        QCOMPARE(theta->text(), QStringLiteral("θ"));
        QCOMPARE(alpha->pos(), QPoint(16, 16));
        // Theta's expected x is alpha's 16 plus seven steps of 25 pixels, and its y of 96 lies
        // below alpha's 16.
        QCOMPARE(theta->pos(), QPoint(16 + 7 * 25, 96));
    }

    void letterGoesIntoTheTarget_data() {
        QTest::addColumn<int>("maxLength");
        QTest::addColumn<int>("selectionStart");
        QTest::addColumn<int>("selectionLength");
        QTest::addColumn<QString>("expected");
        QTest::newRow("one-character box takes the letter in place of its text")
            << 1 << 1 << 0 << "θ";
        // In "2x*y+1", a selection from 1 of length 3 covers "x*y", leaving "2θ+1". A caret at 2
        // sits after "2x", giving "2xθ*y+1".
        QTest::newRow("selection is replaced") << 32767 << 1 << 3 << "2θ+1";
        QTest::newRow("inserted at the caret") << 32767 << 2 << 0 << "2xθ*y+1";
    }

    void letterGoesIntoTheTarget() {
        QFETCH(int, maxLength);
        QFETCH(int, selectionStart);
        QFETCH(int, selectionLength);
        QFETCH(QString, expected);
        QLineEdit box;
        box.setMaxLength(maxLength);
        box.setText(maxLength == 1 ? QStringLiteral("x") : QStringLiteral("2x*y+1"));
        // A zero length means no selection, so the start then serves as the caret position.
        if (selectionLength)
            box.setSelection(selectionStart, selectionLength);
        else
            box.setCursorPosition(selectionStart);
        frmElla picker(&box);
        // cmdElla_57 is the θ button checked in layoutHasEveryLetter. Clicking it writes into the
        // box and accepts the picker.
        picker.findChild<QPushButton*>(QStringLiteral("cmdElla_57"))->click();
        QCOMPARE(box.text(), expected);
        QCOMPARE(picker.result(), int(QDialog::Accepted));
    }

    void cancelChangesNothing() {
        QLineEdit box;
        box.setText(QStringLiteral("x"));
        frmElla picker(&box);
        picker.findChild<QPushButton*>(QStringLiteral("cmdCancel"))->click();
        QCOMPARE(box.text(), QStringLiteral("x"));
        QCOMPARE(picker.result(), int(QDialog::Rejected));
    }

    void targetFollowsTheFocus() {
        QWidget dialog;
        auto* first = new QLineEdit(&dialog);
        auto* second = new QLineEdit(&dialog);
        GreekLetterTarget target;
        target.watch(first);
        target.watch(second);
        // Before any focus change, the first watched box is the target.
        QCOMPARE(target.target(), first);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        second->setFocus();
        // QTRY_COMPARE polls because the focus moves through events delivered after setFocus
        // returns.
        QTRY_COMPARE(target.target(), second);
    }
};

QTEST_MAIN(GreekPickerTest)
#include "greek_picker_test.moc"
