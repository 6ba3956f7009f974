/*
 * Builds and runs the entry dialog for an explicit or polar function. It has a general tab with
 * the expression, the range and the shared curve style group, and three pen tabs for the first
 * derivative, the second derivative and the integral. The constructor only builds widgets. Init
 * must run next: it picks the mode, sets the title and button text, and either loads the selected
 * record or hands out fresh colours. cmdAdd_Click reads the boxes through the entry:: helpers in a
 * fixed order, stops at the first refusal, and writes a claimed table slot only at the end, then
 * commits the typed definition and accepts.
 */
#include "dialogs/frm_func_add_func.h"

#include "dialogs/colour_label.h"
#include "dialogs/controls.h"
#include "dialogs/curve_style_group.h"
#include "dialogs/frm_ella.h"
#include "document/curve_description.h"
#include "document/curve_kinds.h"
#include "expr/text_box.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The letters a record of the mode uses. kind goes into the curve code, variable is the letter the
// expression is compiled against and the range labels name, and dependent heads the expression
// label and the committed text.
struct ModeLetters {
    QChar kind;
    QString variable;
    QString dependent;
};

// Modes 1, 2, 6 and 7; any other mode reads as y=f(x).
ModeLetters lettersOfMode(int mode, const DisplayLetters& letters) {
    // Modes without a kind, and kinds that are not functions, fall back to the y kind so the
    // dialog always has letters. variableLetter and definedLetter are pointers to DisplayLetters
    // members, so the user's letter settings, not fixed characters, label the boxes.
    const CurveKind* kind = CurveKindOfMode(mode);
    if (!kind || !kind->isFunction()) kind = CurveKindOf(u'y');
    return {kind->letter, letters.*kind->variableLetter, letters.*kind->definedLetter};
}

bool isPolar(int mode) {
    return mode == 6 || mode == 7;
}

}  // namespace

frmFuncAddFunc::frmFuncAddFunc(const entry::EntryContext& context, QWidget* parent)
    : QDialog(parent), m_context(context) {
    setObjectName(QStringLiteral("frmFuncAddFunc"));
    // Tab indexes matter: 0 is the general tab and 1 to 3 are the pen tabs, which Init enables
    // only in mode 1.
    SSTab = MakeControl<QTabWidget>(this, "SSTab");
    SSTab->addTab(buildGeneralTab(), QCoreApplication::translate("frmFuncAddFunc", "常规"));
    SSTab->addTab(buildPenTab(m_d1, "chkShowD1",
                              QCoreApplication::translate("frmFuncAddFunc", "显示一阶导数"),
                              "fraD1", "lbD1Clr", "txD1Width", "udD1Width", nullptr),
                  QCoreApplication::translate("frmFuncAddFunc", "一阶导数"));
    SSTab->addTab(buildPenTab(m_d2, "chkShowD2",
                              QCoreApplication::translate("frmFuncAddFunc", "显示二阶导数"),
                              "fraD2", "lbD2Clr", "txD2Width", "udD2Width", nullptr),
                  QCoreApplication::translate("frmFuncAddFunc", "二阶导数"));

    // The integral's start point row is built here and passed to buildPenTab as extra, which moves
    // it into the integral frame so it is enabled and disabled with that frame.
    auto* point = new QWidget;
    auto* pointRow = new QHBoxLayout(point);
    pointRow->setContentsMargins(0, 0, 0, 0);
    txIntX = MakeControl<QLineEdit>(point, "txIntX", QStringLiteral("0"));
    txIntY = MakeControl<QLineEdit>(point, "txIntY", QStringLiteral("0"));
    pointRow->addWidget(
        new QLabel(QCoreApplication::translate("frmFuncAddFunc", "积分经过点: ("), point));
    pointRow->addWidget(txIntX);
    pointRow->addWidget(new QLabel(QStringLiteral(","), point));
    pointRow->addWidget(txIntY);
    pointRow->addWidget(new QLabel(QStringLiteral(")"), point));
    SSTab->addTab(
        buildPenTab(m_int, "chkShowInt", QCoreApplication::translate("frmFuncAddFunc", "显示积分"),
                    "fraInt", "lbIntClr", "txIntWidth", "udIntWidth", point),
        QCoreApplication::translate("frmFuncAddFunc", "积分"));

    cmdAdd = MakeControl<QPushButton>(this, "cmdAdd",
                                      QCoreApplication::translate("frmFuncAddFunc", "添加"));
    cmdCancel = MakeControl<QPushButton>(this, "cmdCancel",
                                         QCoreApplication::translate("frmFuncAddFunc", "取消"));
    // Enter in any box presses cmdAdd.
    cmdAdd->setDefault(true);
    connect(cmdAdd, &QPushButton::clicked, this, [this] { cmdAdd_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdAdd);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(SSTab);
    layout->addLayout(buttons);
}

QWidget* frmFuncAddFunc::buildGeneralTab() {
    auto* page = new QWidget;
    lbY = MakeControl<QLabel>(page, "lbY",
                              QCoreApplication::translate("frmFuncAddFunc", "函数表达式 Y="));
    txIn = MakeControl<QLineEdit>(page, "txIn");
    txIn->setToolTip(QCoreApplication::translate("frmFuncAddFunc", "请尽量规范表达式"));
    txIn->setMinimumWidth(320);
    lbY->setBuddy(txIn);
    cmdAddElla = MakeControl<QPushButton>(
        page, "cmdAddElla", QCoreApplication::translate("frmFuncAddFunc", "加入希腊字母(&E)"));
    connect(cmdAddElla, &QPushButton::clicked, this, [this] { frmElla::Pick(txIn, this); });

    auto* range = MakeControl<QGroupBox>(page, "fraRange",
                                         QCoreApplication::translate("frmFuncAddFunc", "取值"));
    lbMin = MakeControl<QLabel>(range, "lbMin",
                                QCoreApplication::translate("frmFuncAddFunc", "x最小值"));
    lbMax = MakeControl<QLabel>(range, "lbMax",
                                QCoreApplication::translate("frmFuncAddFunc", "x最大值"));
    // Both ends start as '-', the same text openEndText gives an open end in the parametric
    // dialog; modes 6 and 7 replace them with numbers in Init.
    txMin = MakeControl<QLineEdit>(range, "txMin", QStringLiteral("-"));
    txMax = MakeControl<QLineEdit>(range, "txMax", QStringLiteral("-"));
    lbMin->setBuddy(txMin);
    lbMax->setBuddy(txMax);
    auto* rangeForm = new QFormLayout(range);
    rangeForm->addRow(lbMin, txMin);
    rangeForm->addRow(lbMax, txMax);

    m_style = MakeControl<entry::CurveStyleGroup>(page, "fraRelated", true);

    chkHide = MakeControl<QCheckBox>(page, "chkHide",
                                     QCoreApplication::translate("frmFuncAddFunc", "暂时隐藏"));

    auto* grid = new QGridLayout(page);
    grid->addWidget(lbY, 0, 0);
    grid->addWidget(txIn, 0, 1);
    grid->addWidget(cmdAddElla, 0, 2);
    auto* boxes = new QHBoxLayout;
    boxes->addWidget(range);
    boxes->addWidget(m_style);
    grid->addLayout(boxes, 1, 0, 1, 3);
    grid->addWidget(chkHide, 2, 0, 1, 3);
    // Row 3 takes the spare height so the controls stay at the top of the page.
    grid->setRowStretch(3, 1);
    return page;
}

// Builds one pen tab and fills the Pen the caller passes by reference, so m_d1, m_d2 and m_int all
// hold their widgets once the constructor ends.
QWidget* frmFuncAddFunc::buildPenTab(Pen& pen, const char* checkName, const QString& checkText,
                                     const char* frameName, const char* colourName,
                                     const char* widthName, const char* arrowName, QWidget* extra) {
    auto* page = new QWidget;
    pen.show = MakeControl<QCheckBox>(page, checkName, checkText);
    pen.frame = MakeControl<QGroupBox>(page, frameName,
                                       QCoreApplication::translate("frmFuncAddFunc", "相关"));
    pen.colour = MakeControl<ColourLabel>(pen.frame, colourName);
    pen.width = new entry::WidthBox(pen.frame, widthName, arrowName);
    auto* form = new QFormLayout(pen.frame);
    form->addRow(QCoreApplication::translate("frmFuncAddFunc", "线条颜色"), pen.colour);
    form->addRow(QCoreApplication::translate("frmFuncAddFunc", "线条宽度"), pen.width);
    if (extra) {
        // Reparented into the frame so the extra row follows the frame's enabled state rather than
        // the page's.
        extra->setParent(pen.frame);
        form->addRow(extra);
    }
    // Starts disabled to match the unchecked box. toggled fires only on a change, so it is Init
    // checking the box from a record that enables the frame.
    pen.frame->setEnabled(false);
    QGroupBox* frame = pen.frame;
    connect(pen.show, &QCheckBox::toggled, frame, &QWidget::setEnabled);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(pen.show);
    layout->addWidget(pen.frame);
    layout->addStretch();
    return page;
}

void frmFuncAddFunc::Init(int mode) {
    // 2, 6 and 7 stay and anything else becomes 1 (3 becomes 1, for example), so later tests such
    // as m_mode == 1 cover every unknown mode.
    m_mode = (mode == 2 || mode == 6 || mode == 7) ? mode : 1;
    const DisplayLetters letters = LettersOf(m_context.settings);
    const ModeLetters modeLetters = lettersOfMode(m_mode, letters);
    const FunctionTable& table = m_context.table;
    // EditMode 2 loads and modifies the selected record; any other value adds.
    const bool modifying = table.EditMode == 2;
    const QString kindName = isPolar(m_mode)
                                 ? QCoreApplication::translate("frmFuncAddFunc", "极坐标函数")
                                 : QCoreApplication::translate("frmFuncAddFunc", "一般函数");
    setWindowTitle(kindName + (modifying ? QCoreApplication::translate("frmFuncAddFunc", "-修改")
                                         : QCoreApplication::translate("frmFuncAddFunc", "-添加")));
    cmdAdd->setText(modifying ? QCoreApplication::translate("frmFuncAddFunc", "修改")
                              : QCoreApplication::translate("frmFuncAddFunc", "添加"));

    if (!modifying) {
        // Four fresh colours, used in this order: curve, first derivative, second derivative,
        // integral.
        const std::vector<int> colours = entry::NewCurveColours(m_context, 4);
        m_style->lbColour->setColour(colours[0]);
        m_d1.colour->setColour(colours[1]);
        m_d2.colour->setColour(colours[2]);
        m_int.colour->setColour(colours[3]);
        // Polar defaults: ρ = f(θ) starts at -2pi..2pi and θ = f(ρ) at 0..10; modes 1 and 2 keep
        // the '-' ends.
        if (m_mode == 6) {
            txMin->setText(QStringLiteral("-2pi"));
            txMax->setText(QStringLiteral("2pi"));
        } else if (m_mode == 7) {
            txMin->setText(QStringLiteral("0"));
            txMax->setText(QStringLiteral("10"));
        }
    } else {
        // The selected record sits at SelectedIndex + 1 in the table's indexing.
        const FunctionRecord& record = table[table.SelectedIndex + 1];
        txIn->setText(record.Definition);
        txMax->setText(entry::RangeText(record.RangeEnd, true));
        txMin->setText(entry::RangeText(record.RangeBegin, false));
        // Visible 0 means hidden, so the box is checked only for 0.
        chkHide->setChecked(record.Visible == 0);
        m_style->load(record);
        m_d1.show->setChecked(record.D1Show != 0);
        m_d2.show->setChecked(record.D2Show != 0);
        m_int.show->setChecked(record.IntShow != 0);
        m_d1.colour->setColour(record.D1Colour);
        m_d2.colour->setColour(record.D2Colour);
        m_int.colour->setColour(record.IntColour);
        m_d1.width->setWidthValue(record.D1Width);
        m_d2.width->setWidthValue(record.D2Width);
        m_int.width->setWidthValue(record.IntWidth);
        txIntX->setText(expr::BoxText(record.IntStartX));
        txIntY->setText(expr::BoxText(record.IntStartY));
    }

    // Captions are built from the mode's letters on each Init, so a change of letter settings
    // shows the next time Init runs; cmdAdd_Click reuses lbMin and lbMax as error captions.
    lbY->setText(QCoreApplication::translate("frmFuncAddFunc", "函数表达式 ") +
                 modeLetters.dependent + u'=');
    lbMin->setText(modeLetters.variable + QCoreApplication::translate("frmFuncAddFunc", "最小值"));
    lbMax->setText(modeLetters.variable + QCoreApplication::translate("frmFuncAddFunc", "最大值"));
    m_style->lbA->setText(QCoreApplication::translate("frmFuncAddFunc", "自定常量") +
                          letters.LetterA);
    // Derivative and integral tabs are usable only for y = f(x); in other modes their controls
    // keep their values, and cmdAdd_Click still writes them into the record.
    for (int tab = 1; tab <= 3; ++tab)
        SSTab->setTabEnabled(tab, m_mode == 1);
    txIn->setFocus();
}

void frmFuncAddFunc::cmdAdd_Click() {
    // An empty expression is refused before anything is compiled.
    if (txIn->text().isEmpty()) {
        entry::RefuseBox(txIn, QCoreApplication::translate("frmFuncAddFunc", "请输入函数表达式!"));
        return;
    }
    const DisplayLetters letters = LettersOf(m_context.settings);
    const ModeLetters modeLetters = lettersOfMode(m_mode, letters);
    // Compiled against the mode's variable letter; nullopt ends the click with the table
    // untouched.
    const std::optional<QString> tokens = entry::CompileBox(txIn, m_context, modeLetters.variable);
    if (!tokens) return;
    const auto rangeBegin =
        entry::RangeBoxValue(txMin, expr::BoxCaption(lbMin->text()), m_context, false);
    if (!rangeBegin) return;
    const auto rangeEnd =
        entry::RangeBoxValue(txMax, expr::BoxCaption(lbMax->text()), m_context, true);
    if (!rangeEnd) return;
    const auto constA =
        entry::EvaluateTextBox(m_style->txA, expr::BoxCaption(m_style->lbA->text()), m_context);
    if (!constA) return;
    // One label stands before both boxes of the start point; the letters tell them apart.
    const QString point = QCoreApplication::translate("frmFuncAddFunc", "积分经过点 ");
    const auto intX = entry::EvaluateTextBox(txIntX, point + letters.LetterX, m_context);
    if (!intX) return;
    const auto intY = entry::EvaluateTextBox(txIntY, point + letters.LetterY, m_context);
    if (!intY) return;
    // The slot is claimed only after every box passed, so no refusal can leave a half-written
    // record; ClaimSlot can itself refuse.
    const std::optional<int> slot = entry::ClaimSlot(m_context.table);
    if (!slot) return;

    FunctionRecord& record = m_context.table[*slot];
    record.Code = CurveCode(curve::Expression{modeLetters.kind, *tokens});
    // One more than the commas in the token string, so three commas give 4; TokenCount2 is 0
    // because there is a single expression.
    record.TokenCount = int(tokens->count(u',')) + 1;
    record.TokenCount2 = 0;
    record.RangeBegin = *rangeBegin;
    record.RangeEnd = *rangeEnd;
    m_style->store(record);
    // 1 for shown and 0 for hidden, the reverse of the check box as Init reads it.
    record.Visible = chkHide->isChecked() ? 0 : 1;
    record.ConstA = *constA;
    record.Definition = txIn->text();
    record.D1Show = m_d1.show->isChecked() ? 1 : 0;
    record.D1Colour = m_d1.colour->colour();
    record.D1Width = m_d1.width->widthValue();
    record.D2Show = m_d2.show->isChecked() ? 1 : 0;
    record.D2Colour = m_d2.colour->colour();
    record.D2Width = m_d2.width->widthValue();
    record.IntShow = m_int.show->isChecked() ? 1 : 0;
    record.IntColour = m_int.colour->colour();
    record.IntWidth = m_int.width->widthValue();
    record.IntStartX = *intX;
    record.IntStartY = *intY;
    // Asymptotes and directrix are cleared; this dialog offers neither.
    record.ShowAsymptotes = 0;
    record.ShowDirectrix = 0;

    // The committed text joins the dependent letter and the expression as typed: a dependent
    // letter y and sin(x) give y=sin(x).
    entry::CommitEntry(m_context, modeLetters.dependent + u'=' + txIn->text());
    accept();
}
