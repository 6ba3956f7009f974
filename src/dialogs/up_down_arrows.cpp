/*
 * Builds the two stacked arrow buttons of a spin control and steps its buddy box. Each button
 * repeats while held and calls stepBy with +1 or -1. stepBy rounds the box's leading number half
 * to even, adds the step, clamps the result to the range and writes back the integer text.
 */
#include "dialogs/up_down_arrows.h"

#include "core/number_text.h"

#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

UpDownArrows::UpDownArrows(const char* name, QLineEdit* buddy, int minimum, int maximum,
                           QWidget* parent)
    : QWidget(parent), m_buddy(buddy), m_minimum(minimum), m_maximum(maximum) {
    setObjectName(QString::fromLatin1(name));
    auto makeArrow = [this](const char* suffix, Qt::ArrowType arrow, int steps) {
        auto* button = new QToolButton(this);
        button->setObjectName(objectName() + QLatin1String(suffix));
        button->setArrowType(arrow);
        button->setAutoRepeat(true);
        // Without focus, the arrows leave the keyboard focus in the buddy box when clicked.
        button->setFocusPolicy(Qt::NoFocus);
        button->setFixedSize(16, 11);
        connect(button, &QToolButton::clicked, this, [this, steps] { stepBy(steps); });
        return button;
    };
    m_up = makeArrow("_up", Qt::UpArrow, 1);
    m_down = makeArrow("_down", Qt::DownArrow, -1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_up);
    layout->addWidget(m_down);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void UpDownArrows::stepBy(int steps) {
    // m_buddy is a QPointer, so it becomes null once the box is destroyed, and clicks then do
    // nothing.
    if (!m_buddy) return;
    // For example, "2.5cm" gives 2.5, which rounds to 2, and up gives 3. With range 0 to 10, up on
    // "12" gives 13, which is clamped to 10.
    const double next = RoundHalfEven(LeadingNumber(m_buddy->text())) + steps;
    const int value = int(std::clamp(next, double(m_minimum), double(m_maximum)));
    m_buddy->setText(QString::number(value));
}
