/*
 * Builds and runs the parametric curve dialog: a parameter letter box, the expressions for the two
 * coordinates, a range and the shared style group. The constructor calls load, which fills the
 * boxes from the selected record when the table's EditMode is 2 and otherwise sets the add title
 * and a fresh colour, so no separate Init call is needed. A GreekLetterTarget follows the three
 * text boxes, and the parameter and Greek letter buttons insert into the box it last saw.
 * cmdAdd_Click checks the range, the constant, the parameter and both expressions, claims a slot
 * only after all pass, stores X and Y joined by ';' in Definition, commits and accepts.
 */
#include "dialogs/frm_func_add_param.h"

#include "core/messages.h"
#include "dialogs/colour_label.h"
#include "dialogs/controls.h"
#include "dialogs/curve_style_group.h"
#include "dialogs/frm_ella.h"
#include "dialogs/greek_target.h"
#include "document/curve_description.h"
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
#include <QVBoxLayout>

namespace {

// Used both as the form labels and as the captions of range errors, so a message names a box by
// its visible label.
QString MinCaption() {
    return QCoreApplication::translate("frmFuncAddParam", "参数最小值");
}
QString MaxCaption() {
    return QCoreApplication::translate("frmFuncAddParam", "参数最大值");
}

// An open range end as the precision setting shows it: "-" normally, the default range
// when the curve is sampled over a fixed number of steps.
QString openEndText(double value, bool upper, int paramPrecisionType) {
    // For an upper end equal to NoBound, ParamPrecisionType 1 gives 10 and any other type gives -;
    // a begin of 3 gives BoxText(3).
    if (value != (upper ? NoBound : -NoBound)) return expr::BoxText(value);
    if (paramPrecisionType == 1) return upper ? QStringLiteral("10") : QStringLiteral("-10");
    return QStringLiteral("-");
}

}  // namespace

frmFuncAddParam::frmFuncAddParam(const entry::EntryContext& context, QWidget* parent)
    : QDialog(parent), m_context(context), m_target(new GreekLetterTarget(this)) {
    setObjectName(QStringLiteral("frmFuncAddParam"));
    const QString hint = QCoreApplication::translate("frmFuncAddParam", "请尽量规范表达式");
    txT = MakeControl<QLineEdit>(this, "txT", QStringLiteral("t"));
    txT->setMaximumWidth(60);
    lbX = MakeControl<QLabel>(this, "lbX",
                              QCoreApplication::translate("frmFuncAddParam", "参数表达式 X="));
    txX = MakeControl<QLineEdit>(this, "txX");
    txX->setToolTip(hint);
    txX->setMinimumWidth(300);
    lbY = MakeControl<QLabel>(this, "lbY", QStringLiteral("Y="));
    txY = MakeControl<QLineEdit>(this, "txY");
    txY->setToolTip(hint);
    lbX->setBuddy(txX);
    lbY->setBuddy(txY);
    for (QLineEdit* box : {txT, txX, txY})
        m_target->watch(box);

    cmdAddParam = MakeControl<QPushButton>(
        this, "cmdAddParam", QCoreApplication::translate("frmFuncAddParam", "加入参数(&T)"));
    cmdAddElla = MakeControl<QPushButton>(
        this, "cmdAddElla", QCoreApplication::translate("frmFuncAddParam", "加入希腊字母(&E)"));
    // No focus for these buttons, so a click leaves the focus, and with it the Greek letter
    // target, in the box being edited.
    for (QPushButton* button : {cmdAddParam, cmdAddElla})
        button->setFocusPolicy(Qt::NoFocus);
    connect(cmdAddParam, &QPushButton::clicked, this, [this] { cmdAddParam_Click(); });
    connect(cmdAddElla, &QPushButton::clicked, this,
            [this] { frmElla::Pick(m_target->target(), this); });

    auto* range = MakeControl<QGroupBox>(this, "fraRange",
                                         QCoreApplication::translate("frmFuncAddParam", "取值"));
    // The parameter range starts finite, at -10 to 10.
    txMin = MakeControl<QLineEdit>(range, "txMin", QStringLiteral("-10"));
    txMax = MakeControl<QLineEdit>(range, "txMax", QStringLiteral("10"));
    auto* rangeForm = new QFormLayout(range);
    rangeForm->addRow(MinCaption(), txMin);
    rangeForm->addRow(MaxCaption(), txMax);

    m_style = MakeControl<entry::CurveStyleGroup>(this, "fraRelated", false);

    chkHide = MakeControl<QCheckBox>(this, "chkHide",
                                     QCoreApplication::translate("frmFuncAddParam", "暂时隐藏"));
    cmdAdd = MakeControl<QPushButton>(this, "cmdAdd",
                                      QCoreApplication::translate("frmFuncAddParam", "添加"));
    cmdCancel = MakeControl<QPushButton>(this, "cmdCancel",
                                         QCoreApplication::translate("frmFuncAddParam", "取消"));
    cmdAdd->setDefault(true);
    connect(cmdAdd, &QPushButton::clicked, this, [this] { cmdAdd_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* grid = new QGridLayout;
    auto* parameterLabel =
        new QLabel(QCoreApplication::translate("frmFuncAddParam", "参数字母"), this);
    parameterLabel->setBuddy(txT);
    grid->addWidget(parameterLabel, 0, 0);
    auto* parameterRow = new QHBoxLayout;
    parameterRow->addWidget(txT);
    parameterRow->addStretch();
    parameterRow->addWidget(cmdAddParam);
    parameterRow->addWidget(cmdAddElla);
    grid->addLayout(parameterRow, 0, 1);
    grid->addWidget(lbX, 1, 0);
    grid->addWidget(txX, 1, 1);
    grid->addWidget(lbY, 2, 0, Qt::AlignRight);
    grid->addWidget(txY, 2, 1);
    auto* boxes = new QHBoxLayout;
    boxes->addWidget(range);
    boxes->addWidget(m_style);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(chkHide);
    buttons->addStretch();
    buttons->addWidget(cmdAdd);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(boxes);
    layout->addLayout(buttons);

    // Filled during construction, so EditMode and the selected record are read from the context's
    // table at that moment.
    load();
    txX->setFocus();
}

void frmFuncAddParam::load() {
    const DisplayLetters letters = LettersOf(m_context.settings);
    const FunctionTable& table = m_context.table;
    if (table.EditMode == 2) {
        // The selected record sits at SelectedIndex + 1 in the table's indexing.
        const FunctionRecord& record = table[table.SelectedIndex + 1];
        setWindowTitle(QCoreApplication::translate("frmFuncAddParam", "参数方程-修改"));
        cmdAdd->setText(QCoreApplication::translate("frmFuncAddParam", "修改"));
        const CurveDescription curve = DescribeCurve(record.Code);
        // A code that does not describe a parametric curve leaves the parameter box at its default
        // t.
        if (const auto* parametric = std::get_if<curve::Parametric>(&curve))
            txT->setText(parametric->parameter);
        // Definition holds the X text, ';', then the Y text, as cmdAdd_Click writes it; sections 0
        // and 1 split it back, so cos(t);sin(t) gives cos(t) and sin(t).
        txX->setText(record.Definition.section(u';', 0, 0));
        txY->setText(record.Definition.section(u';', 1, 1));
        // Open ends are shown through the precision setting rather than as stored.
        const int precisionType = m_context.settings.ParamPrecisionType;
        txMin->setText(openEndText(record.RangeBegin, false, precisionType));
        txMax->setText(openEndText(record.RangeEnd, true, precisionType));
        chkHide->setChecked(record.Visible == 0);
        m_style->load(record);
    } else {
        setWindowTitle(QCoreApplication::translate("frmFuncAddParam", "参数方程-添加"));
        cmdAdd->setText(QCoreApplication::translate("frmFuncAddParam", "添加"));
        // Only the curve colour is fresh; this dialog has no derivative or integral pens.
        m_style->lbColour->setColour(entry::NewCurveColours(m_context, 1).front());
    }
    lbX->setText(QCoreApplication::translate("frmFuncAddParam", "参数表达式 ") + letters.LetterX +
                 u'=');
    lbY->setText(letters.LetterY + u'=');
    m_style->lbA->setText(QCoreApplication::translate("frmFuncAddParam", "自定常量") +
                          letters.LetterA);
}

void frmFuncAddParam::cmdAddParam_Click() {
    // The box the GreekLetterTarget last tracked; with none there is nothing to insert into.
    QLineEdit* target = m_target->target();
    if (!target) return;
    // Inserts the parameter at the cursor unless the box already holds exactly the parameter. When
    // the target is the parameter box itself its text always equals the parameter, so nothing is
    // inserted there.
    if (target->text() != txT->text()) target->insert(txT->text());
    target->setFocus();
}

void frmFuncAddParam::cmdAdd_Click() {
    const DisplayLetters letters = LettersOf(m_context.settings);
    // Checks run in this order: range ends, constant, parameter, empty expressions, then
    // compilation; the first refusal ends the click with the table untouched.
    const auto rangeBegin = entry::RangeBoxValue(txMin, MinCaption(), m_context, false);
    if (!rangeBegin) return;
    const auto rangeEnd = entry::RangeBoxValue(txMax, MaxCaption(), m_context, true);
    if (!rangeEnd) return;
    const auto constA =
        entry::EvaluateTextBox(m_style->txA, expr::BoxCaption(m_style->lbA->text()), m_context);
    if (!constA) return;
    // The parameter sits between ";" separators in Code, so it cannot contain one.
    const QString parameter = txT->text();
    if (parameter.isEmpty() || parameter.contains(u';')) {
        ShowMessage(QCoreApplication::translate("frmFuncAddParam", "请指定参数!"),
                    MessageFlags::IconExclamation);
        return;
    }
    for (QLineEdit* box : {txX, txY}) {
        if (box->text().isEmpty()) {
            // The refusal names the empty coordinate by its display letter.
            const QString letter = box == txX ? letters.LetterX : letters.LetterY;
            entry::RefuseBox(box, QCoreApplication::translate("frmFuncAddParam", "请输入") +
                                      letter +
                                      QCoreApplication::translate("frmFuncAddParam", "的表达式!"));
            return;
        }
    }
    // Only the first character is the compile variable: a parameter typed as theta compiles
    // against t, while Code keeps the whole parameter.
    const QString variable = parameter.left(1);
    const std::optional<QString> xTokens = entry::CompileBox(txX, m_context, variable);
    if (!xTokens) return;
    const std::optional<QString> yTokens = entry::CompileBox(txY, m_context, variable);
    if (!yTokens) return;
    const std::optional<int> slot = entry::ClaimSlot(m_context.table);
    if (!slot) return;

    FunctionRecord& record = m_context.table[*slot];
    // Each count is one more than the commas in that coordinate's token string.
    record.TokenCount = int(xTokens->count(u',')) + 1;
    record.TokenCount2 = int(yTokens->count(u',')) + 1;
    record.Code = CurveCode(curve::Parametric{parameter, *xTokens, *yTokens, QString()});
    record.RangeBegin = *rangeBegin;
    record.RangeEnd = *rangeEnd;
    m_style->store(record);
    record.Visible = chkHide->isChecked() ? 0 : 1;
    record.ConstA = *constA;
    // Joined by ';' so load can split it again.
    record.Definition = txX->text() + u';' + txY->text();

    // With letters x and y and expressions cos(t) and sin(t), the committed text is
    // x=cos(t);y=sin(t).
    entry::CommitEntry(m_context, letters.LetterX + u'=' + txX->text() + u';' + letters.LetterY +
                                      u'=' + txY->text());
    accept();
}
