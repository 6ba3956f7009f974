#pragma once

#include <QDialog>
#include <QPointer>

class QLineEdit;

// "插入希腊字母": 50 buttons with the Greek capitals Α..Ω (cmdElla_0..cmdElla_24) and small
// letters α..ω (cmdElla_50..cmdElla_74). A click puts the letter into the target box — as
// its whole text when the box holds one character, else in place of its selection — gives
// the box the focus back and closes; "取消" (cmdCancel) closes without a change.
class frmElla : public QDialog {
public:
    explicit frmElla(QLineEdit* target, QWidget* parent = nullptr);

    // Opens the picker modally for the target (nothing happens without one).
    static void Pick(QLineEdit* target, QWidget* parent);

private:
    void cmdElla_Click(QChar letter);

    QPointer<QLineEdit> m_target;
};
