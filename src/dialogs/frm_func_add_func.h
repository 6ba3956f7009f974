#pragma once

#include "dialogs/curve_style_group.h"

#include <QDialog>

class ColourLabel;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

// "一般函数" / "极坐标函数": adds or modifies one function of the kinds y = f(x) (mode 1),
// x = f(y) (2), ρ = f(θ) (6) and θ = f(ρ) (7); any other mode behaves as 1. The table's
// EditMode says whether Init loads the selected record. cmdAdd checks the expression and the
// number boxes, and only when all pass writes the slot and commits; a failed check leaves
// the table untouched and the dialog open.
class frmFuncAddFunc : public QDialog {
public:
    explicit frmFuncAddFunc(const entry::EntryContext& context, QWidget* parent = nullptr);

    void Init(int mode);

private:
    struct Pen {
        QCheckBox* show = nullptr;
        QGroupBox* frame = nullptr;
        ColourLabel* colour = nullptr;
        entry::WidthBox* width = nullptr;
    };

    QWidget* buildGeneralTab();
    QWidget* buildPenTab(Pen& pen, const char* checkName, const QString& checkText,
                         const char* frameName, const char* colourName, const char* widthName,
                         const char* arrowName, QWidget* extra);
    void cmdAdd_Click();

    entry::EntryContext m_context;
    int m_mode = 1;

    QTabWidget* SSTab;
    QLabel* lbY;
    QLineEdit* txIn;
    QLabel* lbMin;
    QLabel* lbMax;
    QLineEdit* txMin;
    QLineEdit* txMax;
    QCheckBox* chkHide;
    entry::CurveStyleGroup* m_style;
    Pen m_d1, m_d2, m_int;
    QLineEdit* txIntX;
    QLineEdit* txIntY;
    QPushButton* cmdAdd;
    QPushButton* cmdCancel;
    QPushButton* cmdAddElla;
};
