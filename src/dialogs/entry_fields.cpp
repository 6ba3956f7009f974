/*
 * Shared helpers for the entry dialogs: they read their boxes, choose colours and slots, and
 * finish a store. Expression and number boxes are checked through the expr compiler. On failure
 * the box gets a message, its tab is brought forward, it takes the focus and its text is selected,
 * and the caller gets nullopt. A store calls ClaimSlot before it writes the record and CommitEntry
 * after, and CommitEntry tells the host whether to redraw and which list line to add or replace.
 */
#include "dialogs/entry_fields.h"
#include "expr/text_box.h"

#include "core/checked_arithmetic.h"
#include "core/constants.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/program_error.h"
#include "dialogs/controls.h"
#include "dialogs/document_outcome_boxes.h"
#include "dialogs/up_down_arrows.h"
#include "document/function_list.h"
#include "render/curve_palette.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QTabWidget>

namespace entry {

namespace {

// Brings the tab page holding a box to the front, so that the box can show its selection.
void revealBox(QLineEdit* box) {
    // Every enclosing tab widget is switched, so a box inside nested tabs is brought forward at
    // each level.
    for (QWidget* w = box->parentWidget(); w; w = w->parentWidget()) {
        if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
            for (int i = 0; i < tabs->count(); ++i)
                if (tabs->widget(i)->isAncestorOf(box)) tabs->setCurrentIndex(i);
        }
    }
}

void showCheckFailure(QLineEdit* box, const QString& message, int position) {
    ShowMessage(message, MessageFlags::Ok);
    revealBox(box);
    box->setFocus();
    // position is 1-based, so position 3 selects the third character.
    box->setSelection(position - 1, 1);
}

constexpr int MinWidth = 1;
constexpr int MaxWidth = 5;

}  // namespace

void RefuseBox(QLineEdit* box, const QString& message) {
    ShowMessage(message, MessageFlags::Ok);
    revealBox(box);
    box->setFocus();
    box->selectAll();
}

std::vector<int> NewCurveColours(const EntryContext& context, int count) {
    std::vector<int> taken;
    const FunctionTable& table = context.table;
    // Slots run from 1 to FunctionCount. The main colour always counts as taken, and derivative
    // and integral colours count only while their curve is shown.
    for (int slot = 1; slot <= table.FunctionCount; ++slot) {
        const FunctionRecord& r = table[slot];
        taken.push_back(r.Colour);
        if (r.D1Show) taken.push_back(r.D1Colour);
        if (r.D2Show) taken.push_back(r.D2Colour);
        if (r.IntShow) taken.push_back(r.IntColour);
    }
    return ::NewCurveColours(taken, context.settings.BackgroundColour, count);
}

expr::CompilerState CompilerFor(const EntryContext& context, const QString& variable) {
    expr::CompilerState state;
    state.VariableNames = QStringList{variable};
    state.LetterA = QString(context.settings.LetterA);
    state.customFunctions = context.customFunctions;
    return state;
}

std::optional<QString> CompileBox(QLineEdit* box, const EntryContext& context,
                                  const QString& variable) {
    expr::CompilerState state = CompilerFor(context, variable);
    QString code;
    // A result above 0 is the 1-based position of the first fault; otherwise code holds the
    // compiled text.
    const int position = expr::CheckAndCompile(box->text(), code, state);
    if (position > 0) {
        // Example: a failure at position 7 shows the error text followed by 在 and 7, and selects
        // the seventh character.
        showCheckFailure(box,
                         state.LastErrorText + QCoreApplication::translate("EntryFields", "在") +
                             QString::number(position),
                         position);
        return std::nullopt;
    }
    return code;
}

std::optional<double> EvaluateTextBox(QLineEdit* box, const QString& caption,
                                      const EntryContext& context) {
    const expr::TextBoxValue result =
        expr::EvaluateText(box->text(), CompilerFor(context, QString()), context.currentConstA);
    if (result.failed()) {
        showCheckFailure(box, result.message(), result.LastErrorPosition);
        return std::nullopt;
    }
    // This case is tested after a check failure and before an undefined value. Unlike those two it
    // does not return nullopt, so the caller goes on.
    if (result.faultNumber != 0) {
        // A code too deep for the value stack: reported, and the box reads as 0.
        ShowErrorReport(ProgramError(result.faultNumber, FaultDescription(result.faultNumber)),
                        MessageFlags::ErrorReport);
        return 0.0;
    }
    if (result.undefined()) {
        RefuseBox(box, expr::UndefinedBoxMessage(caption));
        return std::nullopt;
    }
    return result.value;
}

std::optional<double> RangeBoxValue(QLineEdit* box, const QString& caption,
                                    const EntryContext& context, bool upper) {
    // Only the exact text "-" is an open end; any other text, even "-" with spaces, is evaluated
    // as a number.
    if (box->text() == QStringLiteral("-")) return upper ? NoBound : -NoBound;
    return EvaluateTextBox(box, caption, context);
}

QString RangeText(double value, bool upper) {
    // It is tested by exact equality with the bounds RangeBoxValue returns, so an open end shows
    // "-" again and reads back unchanged.
    if (value == (upper ? NoBound : -NoBound)) return QStringLiteral("-");
    return expr::BoxText(value);
}

int WidthFromText(const QString& text) {
    // Example: "2.5" gives 2 and "3.5" gives 4. The result is not held to the arrows' 1..5 range.
    return ToInt32HalfEven(LeadingNumber(text)).value_or(0);
}

std::optional<int> ClaimSlot(FunctionTable& table) {
    // EditMode 2 modifies a record. SelectedIndex counts from 0 and slots count from 1, so index 0
    // gives slot 1.
    if (table.EditMode == 2) {
        table.EditSlot = table.SelectedIndex + 1;
        return table.EditSlot;
    }
    // When the table is full, the message is shown and nullopt returned before FunctionCount
    // changes; otherwise the new slot is one past the old count.
    if (!ShowDocumentOutcome(RoomForAnother(table))) return std::nullopt;
    ++table.FunctionCount;
    table.EditSlot = table.FunctionCount;
    return table.EditSlot;
}

void CommitEntry(const EntryContext& context, const QString& listLine) {
    FunctionTable& table = context.table;
    // Commit decides between redrawing everything and drawing the one slot. With no host, the
    // table is still committed and nothing is drawn.
    const CommitAction action = Commit(table);
    if (EntryHost* host = context.host) {
        if (action.redrawAll) {
            host->redrawAll();
            host->replaceListLine(action.slot - 1, listLine);
        } else {
            host->drawSlotAlone(action.slot);
            host->appendListLine(listLine);
        }
        host->selectListLine(action.slot - 1);
        host->setHideCaption(HideCaption(table));
    }
}

WidthBox::WidthBox(QWidget* parent, const char* boxName, const char* arrowsName) : QWidget(parent) {
    m_box = MakeControl<QLineEdit>(this, boxName, QStringLiteral("1"));
    m_box->setMaximumWidth(48);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    layout->addWidget(m_box);
    layout->addWidget(new UpDownArrows(arrowsName, m_box, MinWidth, MaxWidth, this));
    layout->addStretch();
}

void WidthBox::setWidthValue(int width) {
    m_box->setText(QString::number(width));
}

int WidthBox::widthValue() const {
    return WidthFromText(m_box->text());
}

}  // namespace entry
