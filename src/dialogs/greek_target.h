#pragma once

#include <QLineEdit>
#include <QObject>
#include <QPointer>

// Remembers which of a dialog's text boxes had the focus last, so that the Greek letter
// picker can write into it after its own button took the focus.
class GreekLetterTarget : public QObject {
public:
    explicit GreekLetterTarget(QObject* parent = nullptr) : QObject(parent) {}

    // Watches the box's focus; the first box watched is the target until another gets it.
    void watch(QLineEdit* box);
    QLineEdit* target() const { return m_target; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QLineEdit> m_target;
};
