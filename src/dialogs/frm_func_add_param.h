#pragma once

#include "dialogs/entry_fields.h"

#include <QDialog>

class ColourLabel;
class GreekLetterTarget;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// "参数方程": adds or modifies a parametric curve x = X(t), y = Y(t). The parameter box
// txT may hold more than one character: the first one is the variable compiled, the whole
// text is kept in Code. The two insert buttons write into whichever of txT, txX, txY had
// the focus last. cmdAdd checks the number boxes, the parameter and both expressions, and
// only when all pass writes the slot and commits.
class frmFuncAddParam : public QDialog {
public:
    explicit frmFuncAddParam(const entry::EntryContext& context, QWidget* parent = nullptr);

private:
    void load();
    void cmdAddParam_Click();
    void cmdAdd_Click();

    entry::EntryContext m_context;
    GreekLetterTarget* m_target;

    QLineEdit* txT;
    QLabel* lbX;
    QLineEdit* txX;
    QLabel* lbY;
    QLineEdit* txY;
    QLineEdit* txMin;
    QLineEdit* txMax;
    QCheckBox* chkHide;
    QLabel* lbA;
    QLineEdit* txA;
    ColourLabel* lbColour;
    entry::WidthBox* txWidth;
    QRadioButton* optDrawLines;
    QRadioButton* optDrawPoints;
    QPushButton* cmdAddParam;
    QPushButton* cmdAddElla;
    QPushButton* cmdAdd;
    QPushButton* cmdCancel;
};
