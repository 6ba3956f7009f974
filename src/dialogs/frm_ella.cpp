/*
 * A modal picker of Greek letter buttons laid out in twips on a fixed grid, with capitals in the
 * upper block and small letters in the lower one. Each button's click passes its letter to
 * cmdElla_Click, which writes into the target box through a guarded pointer and then accepts the
 * dialog.
 */
#include "dialogs/frm_ella.h"

#include "dialogs/controls.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr int kCell = 375;  // twips
constexpr int kMargin = 240;
constexpr int kLowerTop = 1440;
constexpr char16_t kReservedCapital = 0x03A2;  // no letter is assigned to this code point

}  // namespace

frmElla::frmElla(QLineEdit* target, QWidget* parent) : QDialog(parent), m_target(target) {
    setObjectName(QStringLiteral("frmElla"));
    setWindowTitle(QCoreApplication::translate("frmElla", "插入希腊字母"));
    QWidget* previous = nullptr;
    // Each new button follows the one made before it in the tab order.
    auto addButton = [&](int index, char16_t letter, int left, int top) {
        const QByteArray name = "cmdElla_" + QByteArray::number(index);
        auto* button = MakeControl<QPushButton>(this, name.constData(), QString(QChar(letter)));
        button->setGeometry(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(kCell),
                            TwipsToPixels(kCell));
        button->setAutoDefault(false);
        button->setProperty("index", index);
        connect(button, &QPushButton::clicked, this,
                [this, letter] { cmdElla_Click(QChar(letter)); });
        if (previous) setTabOrder(previous, button);
        previous = button;
    };
    // Index i goes to column i % 9 and row i / 9, nine to a row: i = 10 lands at column 1, row 1,
    // 615 twips from the left and the top. The reserved code point at index 17 is skipped, and its
    // cell stays empty.
    for (int i = 0; i <= 24; ++i) {
        if (char16_t(0x0391 + i) == kReservedCapital) continue;
        addButton(i, char16_t(0x0391 + i), (i % 9) * kCell + kMargin, (i / 9) * kCell + kMargin);
    }
    // Small letters use indexes from 50, so i - 50 picks the cell, with rows starting at
    // kLowerTop.
    for (int i = 50; i <= 74; ++i)
        addButton(i, char16_t(0x03B1 + i - 50), ((i - 50) % 9) * kCell + kMargin,
                  ((i - 50) / 9) * kCell + kLowerTop);

    auto* cancel =
        MakeControl<QPushButton>(this, "cmdCancel", QCoreApplication::translate("frmElla", "取消"));
    const int rowWidth = 9 * kCell;
    // The right edge of the cancel button lines up with the end of a row: 240 + 3375 - 1200 = 2415
    // twips from the left, and 1200 wide.
    cancel->setGeometry(TwipsToPixels(kMargin + rowWidth - 1200),
                        TwipsToPixels(kLowerTop + 3 * kCell + 180), TwipsToPixels(1200),
                        TwipsToPixels(400));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    setFixedSize(TwipsToPixels(2 * kMargin + rowWidth), TwipsToPixels(kLowerTop + 3 * kCell + 800));
}

void frmElla::Pick(QLineEdit* target, QWidget* parent) {
    if (!target) return;
    frmElla picker(target, parent);
    picker.exec();
}

void frmElla::cmdElla_Click(QChar letter) {
    if (m_target) {
        // A box limited to one character gets the letter as its whole text.
        if (m_target->maxLength() == 1)
            m_target->setText(letter);
        else
            m_target->insert(letter);  // replaces the selection, or goes in at the caret
        m_target->setFocus();
    }
    // accept closes the picker even when the target box no longer exists.
    accept();
}
