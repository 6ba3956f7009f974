#pragma once

#include "dialogs/entry_fields.h"
#include "document/function_record.h"

#include <QGroupBox>

class ColourLabel;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace entry {

// The "相关" group of the explicit, polar and parametric entry dialogs: the constant a
// (lbA, txA), the line colour (lbColour) and width (txWidth), and drawing with lines or
// points (optDraw_1 / optDraw_0, the given one checked at first).
class CurveStyleGroup : public QGroupBox {
public:
    CurveStyleGroup(bool drawLines, QWidget* parent);

    // The record's colour, width, drawing choice and constant a into the controls.
    void load(const FunctionRecord& record);
    // Colour, width and drawing choice into the record; the constant a is the caller's
    // to check, as it may fail.
    void store(FunctionRecord& record) const;

    QLabel* lbA;
    QLineEdit* txA;
    ColourLabel* lbColour;
    WidthBox* txWidth;
    QRadioButton* optDrawLines;
    QRadioButton* optDrawPoints;
};

}  // namespace entry
