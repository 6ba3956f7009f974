#pragma once

#include "dialogs/conic_forms.h"
#include "dialogs/entry_fields.h"

#include <QDialog>
#include <QHash>

#include <initializer_list>
#include <optional>
#include <vector>

class ColourLabel;
class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

// "圆锥曲线": adds or modifies a conic in one of five forms (circle, ellipse, hyperbola,
// parabola, general second-degree equation), one tab each. Every box holds an expression
// that is evaluated when it is read; the first box that fails stops the operation silently
// after its own message. A circle of radius 0 and a hyperbola with a = b = 0 draw nothing and
// are refused with "输入有误!". The four "转换成一般式" buttons rewrite a special form as the
// general one and "转换成标准式" recognises the general form's kind; conversions store
// nothing, and an arithmetic fault stops them with its description, keeping the boxes
// written before it.
class frmFuncAddQuad : public QDialog {
public:
    explicit frmFuncAddQuad(const entry::EntryContext& context, QWidget* parent = nullptr);

private:
    QWidget* buildCircleTab();
    QWidget* buildEllipseTab();
    QWidget* buildHyperbolaTab();
    QWidget* buildParabolaTab();
    QWidget* buildGeneralTab();
    QLineEdit* numberBox(QWidget* parent, const char* name);
    QLabel* equationLabel(QWidget* parent, const char* name);
    void writeLetters();
    void nameBoxes(const QString& x, const QString& y);
    void load();

    // The boxes' values in the given order, or nullopt at the first that fails (a box
    // without a value is refused under its name from nameBoxes).
    std::optional<std::vector<double>> read(std::initializer_list<QLineEdit*> boxes);
    int hyperbolaDirection() const;
    int parabolaDirection() const;
    // Runs a conversion, reporting an arithmetic fault; false when it faulted.
    bool convert(const std::function<void(const conic::BoxWriter&)>& conversion);
    void writeBox(QStringView name, const QString& text);

    void cmdConvC_Click();
    void cmdConvE_Click();
    void cmdConvH_Click();
    void cmdConvP_Click();
    void cmdConv_Click();
    void cmdAdd_Click();

    entry::EntryContext m_context;
    QHash<const QLineEdit*, QString> m_captions;

    QTabWidget* SSTab;
    QLineEdit *txCA, *txCB, *txCR;
    QLineEdit *txEA, *txEB, *txEX, *txEY;
    QLineEdit *txHXA, *txHXB, *txHYA, *txHYB, *txHX, *txHY;
    QLineEdit *txPXP, *txPYP, *txPX, *txPY;
    QLineEdit *txA, *txB, *txC, *txD, *txE, *txF;
    QLabel *lbCX, *lbCY, *lbEX, *lbEY, *lbHXX, *lbHXY, *lbHYY, *lbHYX, *lbPXY, *lbPXX, *lbPYX,
        *lbPYY, *lbA, *lbB, *lbC, *lbD, *lbE;
    QButtonGroup* optH;
    QButtonGroup* optP;
    QCheckBox *chkEDirec, *chkHAsymp, *chkHDirec, *chkPDirec, *chkShowAsymp, *chkShowDirec;
    QCheckBox* chkHide;
    entry::WidthBox* txWidth;
    ColourLabel* lbColour;
    QPushButton *cmdConvC, *cmdConvE, *cmdConvH, *cmdConvP, *cmdConv;
    QPushButton* cmdAdd;
    QPushButton* cmdCancel;
};
