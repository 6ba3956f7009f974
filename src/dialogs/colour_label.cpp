/*
 * Makes a label act as a colour button: its background shows the colour. A left click released
 * inside it, or the space key, asks the current dialog service for a new colour.
 */
#include "dialogs/colour_label.h"

#include "core/dialog_service.h"
#include "render/colour.h"

#include <QKeyEvent>
#include <QMouseEvent>

ColourLabel::ColourLabel(QWidget* parent) : QLabel(parent) {
    setAutoFillBackground(true);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setMinimumSize(48, 20);
    // TabFocus makes the label reachable by keyboard, which the space-key handling needs, without
    // taking focus on a click.
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);
    // Starting through setColour sets the black background palette from the start.
    setColour(0);
}

void ColourLabel::setColour(int colour) {
    // Only the low 24 bits are kept, so 0x01FF0000 becomes 0xFF0000.
    m_colour = colour & 0xFFFFFF;
    QPalette shown = palette();
    shown.setColor(QPalette::Window, ColourToQColor(m_colour));
    setPalette(shown);
}

void ColourLabel::chooseColour() {
    const std::optional<int> chosen = CurrentDialogService().chooseColour(m_colour);
    // A cancelled chooser changes nothing and emits no signal.
    if (!chosen) return;
    setColour(*chosen);
    emit colourChanged(m_colour);
}

void ColourLabel::mouseReleaseEvent(QMouseEvent* event) {
    // A release outside the label, after the pointer was dragged off, does not open the chooser.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        chooseColour();
        return;
    }
    QLabel::mouseReleaseEvent(event);
}

void ColourLabel::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space) {
        chooseColour();
        return;
    }
    QLabel::keyPressEvent(event);
}
