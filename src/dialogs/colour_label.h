#pragma once

#include <QLabel>

// A label that shows a 24-bit colour (red in the low byte) as its background. A click (or
// the space key when it has the focus) opens the colour chooser of the current dialog
// service with that colour preselected; a chosen colour replaces it and is announced by
// colourChanged, a cancelled chooser keeps the old colour.
class ColourLabel : public QLabel {
    Q_OBJECT

public:
    explicit ColourLabel(QWidget* parent = nullptr);

    int colour() const { return m_colour; }
    // Shows the colour without announcing it.
    void setColour(int colour);

    // What a click does: the chooser, then the new colour if one was chosen.
    void chooseColour();

signals:
    void colourChanged(int colour);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int m_colour = 0;
};
