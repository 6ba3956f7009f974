#pragma once

#include "document/display_letters.h"
#include "document/function_table.h"
#include "expr/compiler.h"
#include "render/settings_letters.h"
#include "settings/settings_record.h"

#include <QString>
#include <QWidget>

#include <optional>
#include <vector>

class QLineEdit;

// What the entry dialogs share: the state they write, the window's side of a commit, and
// the fields that every dialog reads the same way (number boxes, range ends, pen width,
// colours of new curves).
namespace entry {

// The main window's part of storing a function: drawing and the function list. The dialogs
// know nothing else about the window.
class EntryHost {
public:
    virtual ~EntryHost() = default;
    virtual void drawSlotAlone(int slot) = 0;  // plot one slot over the current picture
    virtual void redrawAll() = 0;              // frame and every function again
    virtual void appendListLine(const QString& line) = 0;
    virtual void replaceListLine(int index, const QString& line) = 0;  // index from 0
    virtual void selectListLine(int index) = 0;
    virtual void setHideCaption(const QString& caption) = 0;
};

// The state an entry dialog works on; everything is owned by the caller. EditMode and
// SelectedIndex of the table say whether the dialog adds or modifies which record.
struct EntryContext {
    FunctionTable& table;
    const SettingsRecord& settings;
    const expr::CustomFunctionLookup* customFunctions = nullptr;
    EntryHost* host = nullptr;   // none: the table is written, nothing is drawn
    double currentConstA = 0.0;  // the evaluator's constant a for number boxes
};

// Colours for the curves of a new entry (its curve, then the derivative and integral
// curves): palette colours with enough contrast against the background that differ from
// each other and, while the palette lasts, from every curve colour in the table.
std::vector<int> NewCurveColours(const EntryContext& context, int count);

// The compiler inputs for an expression in one variable.
expr::CompilerState CompilerFor(const EntryContext& context, const QString& variable);

// Checks and compiles a box's text; on failure shows "<error>在<position>", gives the box
// the focus, selects the faulty character and returns nullopt.
std::optional<QString> CompileBox(QLineEdit* box, const EntryContext& context,
                                  const QString& variable);

// Refuses what a box holds: shows the message, brings the box's tab to the front, gives the
// box the focus and selects all of its text.
void RefuseBox(QLineEdit* box, const QString& message);

// Reads a number box (no variable accepted). A check failure is shown as above, a text
// without a value (0/0, ln[0]) is refused with the message naming the box by its caption
// (expr::BoxCaption of its label); both give nullopt.
std::optional<double> EvaluateTextBox(QLineEdit* box, const QString& caption,
                                      const EntryContext& context);

// A range box: "-" stands for the open end (-NoBound below, NoBound above), anything else
// is evaluated as a number box.
std::optional<double> RangeBoxValue(QLineEdit* box, const QString& caption,
                                    const EntryContext& context, bool upper);
// The text a range end shows: "-" for an open end, else expr::BoxText.
QString RangeText(double value, bool upper);

// The pen width a width box holds: its leading number rounded half to even (0 when the text
// has no number or the number does not fit).
int WidthFromText(const QString& text);

// The slot that a store writes: a new slot after the last one when adding (FunctionCount
// grows), the selected record's slot when modifying. Call only after every check passed;
// nullopt (after "函数已画满!") when adding to a full table.
std::optional<int> ClaimSlot(FunctionTable& table);

// Commit of a written slot: draws it alone (adding) or redraws everything (modifying),
// appends or replaces its list line, marks the document changed, selects the line and sets
// the hide button's caption.
void CommitEntry(const EntryContext& context, const QString& listLine);

// A width box with its up-down arrows ("txWidth" with "udWidth" for the default names): the
// arrows step the leading number by one within 1..5.
class WidthBox : public QWidget {
public:
    WidthBox(QWidget* parent, const char* boxName, const char* arrowsName);
    QLineEdit* box() const { return m_box; }
    void setWidthValue(int width);
    int widthValue() const;

private:
    QLineEdit* m_box;
};

}  // namespace entry
