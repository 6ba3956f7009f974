/*
 * A modal function calculator that works on plotted functions or typed expressions. The list shows
 * a line for every slot of the table, and picking a calculable one fills in the expression, the
 * constant a and the mode. Each mode sets the captions and hides the second input and result pairs
 * it does not use. cmdCalc_Click gathers the box texts into a calc::Request and runs
 * calc::Calculate with a callback that keeps the window responsive, then either marks the failing
 * box or writes the results. done and that callback share m_closing, so closing the dialog stops a
 * running calculation.
 */
#include "dialogs/frm_fun_cal.h"

#include "calc/calculator_captions.h"
#include "calc/function_calculator.h"
#include "core/checked_arithmetic.h"
#include "core/messages.h"
#include "core/program_error.h"
#include "dialogs/controls.h"
#include "dialogs/frm_ella.h"
#include "dialogs/greek_target.h"
#include "document/function_table.h"
#include "document/module_slots.h"
#include "expr/text_box.h"
#include "render/settings_letters.h"
#include "settings/settings_record.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The kinds the calculator can evaluate, with the option each selects.
int optionForKind(QChar kind) {
    // Record kinds with no case here give -1, which callers treat as not calculable.
    switch (kind.unicode()) {
        case u'y':
            return calc::ValueY;
        case u'x':
            return calc::ValueX;
        case u'P':
            return calc::ValueRho;
        case u'B':
            return calc::ValueTheta;
        default:
            return -1;
    }
}

// A result in the interface's language: the calculator's two words, or a number.
QString shownResult(const QString& result) {
    if (result == calc::OverflowText) return QCoreApplication::translate("frmFunCal", "溢出");
    if (result == calc::ExactText) return QCoreApplication::translate("frmFunCal", "精确值");
    return result;
}

// The character at a 1-based position, or the whole text for position 0.
void selectFailure(QLineEdit* box, int position) {
    box->setFocus();
    // Position 0 selects the whole text; position 3 selects the third character.
    if (position > 0)
        box->setSelection(position - 1, 1);
    else
        box->selectAll();
}

}  // namespace

frmFunCal::frmFunCal(const FunctionTable& table, const SettingsRecord& settings,
                     const ModuleSlots& modules, QWidget* parent)
    : QDialog(parent), m_table(table), m_modules(modules) {
    setObjectName(QStringLiteral("frmFunCal"));
    setWindowTitle(QCoreApplication::translate("frmFunCal", "函数计算器"));
    // m_letters holds the letters the settings choose. The list lines, the captions and the
    // calculator environment all use it.
    m_letters = LettersOf(settings);

    auto* heading = MakeControl<QLabel>(
        this, "lbHeading",
        QCoreApplication::translate(
            "frmFunCal",
            "您可以从上面的窗口中选择一个已绘制的一般函数, 也可以在下面的窗口中键入函数表达式:"));
    heading->setWordWrap(true);
    m_lstFunc = MakeControl<QListWidget>(this, "lstFunc");
    m_lstFunc->setToolTip(QCoreApplication::translate("frmFunCal", "选择一个函数用以计算"));
    m_lstFunc->setFixedHeight(TwipsToPixels(1800));
    // There is one line per slot in slot order, so list row r is slot r + 1. A kind the calculator
    // cannot use still gets a line of one space, which keeps that order.
    for (int slot = 1; slot <= table.FunctionCount; ++slot) {
        const FunctionRecord& record = table[slot];
        QString line = QStringLiteral(" ");
        switch (optionForKind(record.kind())) {
            case calc::ValueY:
                line = m_letters.LetterY + u'=' + record.Definition;
                break;
            case calc::ValueX:
                line = m_letters.LetterX + u'=' + record.Definition;
                break;
            case calc::ValueRho:
                line = m_letters.LetterRho + u'=' + record.Definition;
                break;
            case calc::ValueTheta:
                line = m_letters.LetterTheta + u'=' + record.Definition;
                break;
        }
        m_lstFunc->addItem(line);
    }

    m_lbIn = MakeControl<QLabel>(this, "lbIn");
    m_txFunc = MakeControl<QLineEdit>(this, "txFunc");
    m_txFunc->setToolTip(QCoreApplication::translate("frmFunCal", "请尽量规范表达式"));
    auto* cmdAddElla = MakeControl<QPushButton>(
        this, "cmdAddElla", QCoreApplication::translate("frmFunCal", "加入希腊字母(&E)"));
    cmdAddElla->setAutoDefault(false);

    auto* fraMode = MakeControl<QGroupBox>(this, "fraMode");
    auto* modeLayout = new QGridLayout(fraMode);
    m_optF = new QButtonGroup(this);
    const QString optionCaptions[calc::ModeCount] = {
        QCoreApplication::translate("frmFunCal", "y=f[x] 类型"),
        QCoreApplication::translate("frmFunCal", "x=f[y] 类型"),
        QCoreApplication::translate("frmFunCal", "ρ=f[θ] 类型"),
        QCoreApplication::translate("frmFunCal", "θ=f[ρ] 类型"),
        QCoreApplication::translate("frmFunCal", "求导数/微分"),
        QCoreApplication::translate("frmFunCal", "求定积分"),
        QCoreApplication::translate("frmFunCal", "求极限")};
    for (int i = 0; i < calc::ModeCount; ++i) {
        const QByteArray name = "optF_" + QByteArray::number(i);
        auto* option = MakeControl<QRadioButton>(fraMode, name.constData(), optionCaptions[i]);
        m_optF->addButton(option, i);
        // The first four options fill row 0; options 4 to 6 go to row 1 at column i - 4.
        modeLayout->addWidget(option, i < 4 ? 0 : 1, i < 4 ? i : i - 4);
    }

    m_lbX = MakeControl<QLabel>(this, "lbX");
    m_txX = MakeControl<QLineEdit>(this, "txX", QStringLiteral("0"));
    m_txX->setToolTip(QCoreApplication::translate("frmFunCal", "请输入自变量X的值"));
    m_lbX2 = MakeControl<QLabel>(this, "lbX2");
    m_txX2 = MakeControl<QLineEdit>(this, "txX2", QStringLiteral("0"));
    m_lbA = MakeControl<QLabel>(this, "lbA", calc::ConstantCaption(m_letters));
    m_txA = MakeControl<QLineEdit>(this, "txA", QStringLiteral("1"));
    m_txA->setToolTip(QCoreApplication::translate("frmFunCal", "请输入自定常量A的值"));
    m_lbY = MakeControl<QLabel>(this, "lbY");
    m_txY = MakeControl<QLineEdit>(this, "txY");
    m_lbY2 = MakeControl<QLabel>(this, "lbY2");
    m_txY2 = MakeControl<QLineEdit>(this, "txY2");
    for (QLineEdit* result : {m_txY, m_txY2}) {
        result->setReadOnly(true);
        result->setToolTip(QCoreApplication::translate("frmFunCal", "函数值结果(应该是精确值)"));
    }
    m_lbTip = MakeControl<QLabel>(this, "lbTip");

    m_cmdCalc =
        MakeControl<QPushButton>(this, "cmdCalc", QCoreApplication::translate("frmFunCal", "计算"));
    m_cmdCalc->setDefault(true);
    auto* cmdExit =
        MakeControl<QPushButton>(this, "cmdExit", QCoreApplication::translate("frmFunCal", "关闭"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(m_lstFunc);
    auto* functionRow = new QHBoxLayout;
    functionRow->addWidget(m_lbIn);
    functionRow->addWidget(m_txFunc, 1);
    functionRow->addWidget(cmdAddElla);
    layout->addLayout(functionRow);
    layout->addWidget(fraMode);
    auto* numbers = new QGridLayout;
    numbers->addWidget(m_lbX, 0, 0);
    numbers->addWidget(m_txX, 0, 1);
    numbers->addWidget(m_lbX2, 0, 2);
    numbers->addWidget(m_txX2, 0, 3);
    numbers->addWidget(m_lbA, 1, 0);
    numbers->addWidget(m_txA, 1, 1);
    numbers->addWidget(m_lbY, 2, 0);
    numbers->addWidget(m_txY, 2, 1);
    numbers->addWidget(m_lbY2, 2, 2);
    numbers->addWidget(m_txY2, 2, 3);
    layout->addLayout(numbers);
    layout->addWidget(m_lbTip);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_cmdCalc);
    buttons->addWidget(cmdExit);
    layout->addLayout(buttons);
    // Each label's buddy is its box, so the label's mnemonic moves the focus there.
    for (auto [label, box] :
         {std::pair{m_lbX, m_txX}, std::pair{m_lbX2, m_txX2}, std::pair{m_lbA, m_txA},
          std::pair{m_lbY, m_txY}, std::pair{m_lbY2, m_txY2}, std::pair{m_lbIn, m_txFunc}})
        label->setBuddy(box);

    m_greekTarget = new GreekLetterTarget(this);
    // The two result boxes are not watched, so the Greek picker never writes into them.
    for (QLineEdit* box : {m_txFunc, m_txX, m_txX2, m_txA})
        m_greekTarget->watch(box);

    // Both signals are connected. currentRowChanged follows keyboard moves, while itemClicked also
    // fires when the current row is clicked again, which fills the boxes again.
    connect(m_lstFunc, &QListWidget::currentRowChanged, this, &frmFunCal::lstFunc_Click);
    connect(m_lstFunc, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { lstFunc_Click(m_lstFunc->row(item)); });
    connect(m_optF, &QButtonGroup::idClicked, this, &frmFunCal::optF_Click);
    connect(m_cmdCalc, &QPushButton::clicked, this, &frmFunCal::cmdCalc_Click);
    connect(cmdExit, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdAddElla, &QPushButton::clicked, this, &frmFunCal::cmdAddElla_Click);

    // setChecked does not emit idClicked, so optF_Click is called directly to set the captions for
    // the starting mode.
    m_optF->button(calc::ValueY)->setChecked(true);
    optF_Click(calc::ValueY);
    m_txFunc->setFocus();
}

void frmFunCal::done(int result) {
    m_closing = true;  // a calculation still running gives up at its next pause
    QDialog::done(result);
}

void frmFunCal::lstFunc_Click(int row) {
    // Rows map to slots 1..FunctionCount. A row of -1 (no current row) or one past the end does
    // nothing.
    if (row < 0 || row >= m_table.FunctionCount) return;
    const FunctionRecord& record = m_table[row + 1];
    const int option = optionForKind(record.kind());
    if (option < 0) return;
    m_txFunc->setText(record.Definition);
    // The constant a box takes the record's own ConstA and loses what was typed there.
    m_txA->setText(expr::BoxText(record.ConstA));
    m_optF->button(option)->setChecked(true);
    // Called directly because setChecked does not emit idClicked; the call also clears the old
    // results.
    optF_Click(option);
}

void frmFunCal::optF_Click(int index) {
    // m_mode is the option id that cmdCalc_Click puts into the request.
    m_mode = index;
    clearResults();
    const calc::ModeCaptions captions = calc::CaptionsFor(index, m_letters);
    m_lbIn->setText(captions.in);
    m_lbX->setText(captions.x);
    m_lbX2->setText(captions.x2);
    // An empty caption from CaptionsFor hides the label and the box, rather than only blanking
    // them.
    m_lbX2->setVisible(!captions.x2.isEmpty());
    m_txX2->setVisible(!captions.x2.isEmpty());
    m_lbY->setText(captions.y);
    m_lbY2->setText(captions.y2);
    m_lbY2->setVisible(!captions.y2.isEmpty());
    m_txY2->setVisible(!captions.y2.isEmpty());
    m_lbTip->setText(captions.tip);
    // Only the limit mode presets the second box, and it overwrites that box's text each time the
    // option is clicked.
    if (index == calc::Limit) m_txX2->setText(QStringLiteral("1E-323"));
}

void frmFunCal::cmdCalc_Click() {
    calc::Request request;
    request.mode = m_mode;
    request.expression = m_txFunc->text();
    request.x = m_txX->text();
    request.x2 = m_txX2->text();
    request.a = m_txA->text();
    const calc::Environment environment{m_letters, &m_modules};

    // Reset so that each run starts able to continue; only a call to done during this run sets it
    // again.
    m_closing = false;
    // The button stays disabled while Calculate runs, because processEvents in the callback would
    // otherwise let a second click start a nested calculation.
    m_cmdCalc->setEnabled(false);
    const calc::Calculation calculation =
        calc::Calculate(request, environment, m_currentConstA, [this] {
            QCoreApplication::processEvents();
            return !m_closing;
        });
    m_cmdCalc->setEnabled(true);

    QLineEdit* failedBox = nullptr;
    // Each failure kind names the box whose text failed, so the message and the selection go to
    // that box.
    switch (calculation.failure) {
        case calc::Calculation::BoxX:
            failedBox = m_txX;
            break;
        case calc::Calculation::BoxX2:
            failedBox = m_txX2;
            break;
        case calc::Calculation::BoxA:
            failedBox = m_txA;
            break;
        case calc::Calculation::Expression:
            failedBox = m_txFunc;
            break;
        case calc::Calculation::None:
            break;
    }
    // The old results are cleared first, so none of them stands next to the error.
    if (failedBox) {
        clearResults();
        ShowMessage(calculation.errorMessage);
        selectFailure(failedBox, calculation.errorPosition);
        return;
    }
    // A fault is reported, but the results that came back are still written below.
    if (calculation.faultNumber) {
        const int number = calculation.faultNumber;
        ShowErrorReport(ProgramError(number, FaultDescription(number)), MessageFlags::ErrorReport);
    }
    // A result the calculation did not give leaves its box as it was.
    if (calculation.results.y) m_txY->setText(shownResult(*calculation.results.y));
    if (calculation.results.y2) m_txY2->setText(shownResult(*calculation.results.y2));
}

// Results of another mode or of an earlier calculation must not stand under new captions.
void frmFunCal::clearResults() {
    m_txY->clear();
    m_txY2->clear();
}

void frmFunCal::cmdAddElla_Click() {
    // The target may be none, and Pick then opens nothing.
    frmElla::Pick(m_greekTarget->target(), this);
}
