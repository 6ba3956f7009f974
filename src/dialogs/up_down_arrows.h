#pragma once

#include <QPointer>
#include <QWidget>

class QLineEdit;
class QToolButton;

// The arrows of a spin control beside its text box: each click steps the whole number in
// the box by one, kept within [minimum, maximum]. Only the arrows are bounded; the box
// itself takes any text; its leading number (0 when there is none) is what the arrows step.
// The control is named `name`, its buttons `name`_up and `name`_down.
class UpDownArrows : public QWidget {
public:
    UpDownArrows(const char* name, QLineEdit* buddy, int minimum, int maximum,
                 QWidget* parent = nullptr);

    void stepBy(int steps);
    QToolButton* upButton() const { return m_up; }
    QToolButton* downButton() const { return m_down; }

private:
    QPointer<QLineEdit> m_buddy;
    int m_minimum;
    int m_maximum;
    QToolButton* m_up;
    QToolButton* m_down;
};
