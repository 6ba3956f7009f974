#pragma once

#include "dialogs/conic_forms.h"
#include "dialogs/entry_fields.h"
#include "document/curve_description.h"

#include <QDialog>

#include <array>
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
    // What a form's boxes and choices hold: the numbers by their field in its Code (0 is
    // the one after the tag).
    struct FormValues {
        std::array<double, 6> numbers{};
        int direction = 1;
        int asymptotes = 0;
        int directrix = 0;

        double operator[](int field) const { return numbers.at(field); }
    };
    // A number box, the Code field it holds and how messages name it. On a tab with a
    // direction group, alongY is the box used when y is chosen.
    struct FormBox {
        QLineEdit* box = nullptr;
        int field = 0;
        QString caption;
        QLineEdit* alongY = nullptr;

        QLineEdit* in(int direction) const { return direction == 2 && alongY ? alongY : box; }
    };
    // One tab's form, as load, the conversions and cmdAdd use it.
    struct ConicForm {
        curve::ConicShape shape = curve::ConicShape::Circle;
        std::vector<FormBox> boxes;  // in the order they are read
        QButtonGroup* direction = nullptr;
        int directionField = 0;
        QCheckBox* asymptotes = nullptr;
        QCheckBox* directrix = nullptr;
        QString (*code)(const FormValues& values) = nullptr;
        // The field whose box is refused because the form draws nothing, or -1.
        int (*refusedField)(const FormValues& values) = nullptr;
        // "转换成一般式" and what it writes into the general form; none on the general tab.
        QPushButton* convert = nullptr;
        void (*toGeneral)(const FormValues& values, const conic::BoxWriter& write) = nullptr;
    };

    QWidget* buildCircleTab();
    QWidget* buildEllipseTab();
    QWidget* buildHyperbolaTab();
    QWidget* buildParabolaTab();
    QWidget* buildGeneralTab();
    void writeLetters();
    void describeForms(const QString& x, const QString& y);
    void load();

    int direction(const ConicForm& form) const;
    QLineEdit* boxAt(const ConicForm& form, int field) const;
    // The form's values, or nullopt at the first box that fails (after its message).
    std::optional<FormValues> read(const ConicForm& form);
    // Runs a conversion, reporting an arithmetic fault; false when it faulted.
    bool convert(const std::function<void(const conic::BoxWriter&)>& conversion);
    void writeBox(QStringView name, const QString& text);

    void convertToGeneral(const ConicForm& form);
    void cmdConv_Click();
    void cmdAdd_Click();

    entry::EntryContext m_context;
    std::array<ConicForm, 5> m_forms;  // by conic::Tab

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
