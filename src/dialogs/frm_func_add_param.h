#pragma once

#include "dialogs/curve_style_group.h"

#include <QDialog>

class GreekLetterTarget;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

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
    entry::CurveStyleGroup* m_style;
    QPushButton* cmdAddParam;
    QPushButton* cmdAddElla;
    QPushButton* cmdAdd;
    QPushButton* cmdCancel;
};
