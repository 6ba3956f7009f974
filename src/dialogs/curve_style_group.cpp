/*
 * Builds the style group shared by the curve entries: constant a, line colour, line width, and
 * drawing by lines or by points. It copies these controls from and to a FunctionRecord. load fills
 * all four from the record, while store writes back only the colour, the width and the drawing
 * mode and leaves ConstA as it was.
 */
#include "dialogs/curve_style_group.h"

#include "dialogs/colour_label.h"
#include "dialogs/controls.h"
#include "expr/text_box.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace entry {

CurveStyleGroup::CurveStyleGroup(bool drawLines, QWidget* parent)
    : QGroupBox(QCoreApplication::translate("CurveStyle", "相关"), parent) {
    lbA = MakeControl<QLabel>(this, "lbA", QCoreApplication::translate("CurveStyle", "自定常量a"));
    txA = MakeControl<QLineEdit>(this, "txA", QStringLiteral("1"));
    lbA->setBuddy(txA);
    lbColour = MakeControl<ColourLabel>(this, "lbColour");
    txWidth = new WidthBox(this, "txWidth", "udWidth");
    // The object-name suffixes match the button-group ids below, 1 for lines and 0 for points,
    // which are the DrawLines values stored.
    optDrawLines = MakeControl<QRadioButton>(this, "optDraw_1",
                                             QCoreApplication::translate("CurveStyle", "画线"));
    optDrawPoints = MakeControl<QRadioButton>(this, "optDraw_0",
                                              QCoreApplication::translate("CurveStyle", "画点"));
    (drawLines ? optDrawLines : optDrawPoints)->setChecked(true);
    // A QButtonGroup is exclusive by default, so checking one button unchecks the other. The group
    // box owns it as the group's parent.
    auto* drawGroup = new QButtonGroup(this);
    drawGroup->addButton(optDrawLines, 1);
    drawGroup->addButton(optDrawPoints, 0);
    auto* drawRow = new QHBoxLayout;
    drawRow->addWidget(optDrawLines);
    drawRow->addWidget(optDrawPoints);
    drawRow->addStretch();
    // The layout installs itself on the group box. The colour and width rows get plain text labels
    // created by the layout, unlike the named lbA.
    auto* form = new QFormLayout(this);
    form->addRow(lbA, txA);
    form->addRow(QCoreApplication::translate("CurveStyle", "线条颜色"), lbColour);
    form->addRow(QCoreApplication::translate("CurveStyle", "线条宽度"), txWidth);
    form->addRow(drawRow);
}

void CurveStyleGroup::load(const FunctionRecord& record) {
    (record.DrawLines != 0 ? optDrawLines : optDrawPoints)->setChecked(true);
    lbColour->setColour(record.Colour);
    txWidth->setWidthValue(record.Width);
    txA->setText(expr::BoxText(record.ConstA));
}

void CurveStyleGroup::store(FunctionRecord& record) const {
    record.Colour = lbColour->colour();
    record.Width = txWidth->widthValue();
    // DrawLines is stored as 0 only when the points button is checked, and as 1 otherwise.
    record.DrawLines = optDrawPoints->isChecked() ? 0 : 1;
}

}  // namespace entry
