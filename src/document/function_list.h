#pragma once

#include "document/display_letters.h"
#include "document/document_outcome.h"
#include "document/function_table.h"

#include <QString>
#include <QStringList>

// The function list panel as model operations: the line each record shows, and the
// commands of the panel. The window asks the confirmations before it calls a command, shows
// the refusals the commands return, redraws and updates its list widget from the results.

// The list line of a record: "y=" / "x=" / "ρ=" / "θ=" with the display letters, then the
// Definition; "x=X;y=Y" for parametric records; the Code text for polygons and conics.
QString ListLine(const FunctionRecord& record, const DisplayLetters& letters);

// LoadFuncList: the lines of slots 1..FunctionCount; resets SelectedIndex to 0.
QStringList LoadFuncList(FunctionTable& table, const DisplayLetters& letters);

// Caption of the hide button for the selected record: "隐藏(&H)" when it is visible (or
// there is none), "显示(&S)" when it is hidden.
QString HideCaption(const FunctionTable& table);

// Whether another record fits: fails with "函数已画满!" when the table is full.
DocumentOutcome RoomForAnother(const FunctionTable& table);

// Add: fails as RoomForAnother when the table is full; otherwise sets EditMode to 1 (the
// caller opens the add menu or the dialog).
DocumentOutcome BeginAdd(FunctionTable& table);

// Modify: when SelectedIndex is a list line sets EditMode to 2 and returns the kind
// letter of the selected record; returns a null character when nothing is selected (the
// caller runs Add instead).
QChar BeginModify(FunctionTable& table);

// Delete, after the caller asked DeleteConfirmation: removes the selected record, moving the
// following ones up, and marks the functions changed. Returns true when a record was
// removed (the caller removes the list line and redraws); false when none is selected.
bool DeleteSelected(FunctionTable& table);

// Hide/show: flips Visible of the selected record and marks the functions changed; false
// when nothing is selected.
bool ToggleSelectedVisible(FunctionTable& table);

// The confirmation of clear all.
inline const DocumentQuestion ClearAllConfirmation{DocumentMessage{
    DocumentMessage::Form::Question, 0, QStringLiteral("全部清除。确定?"), QString()}};

// Clear all, after the caller asked ClearAllConfirmation: empties the table, marking the
// functions changed when it held any.
void ClearAll(FunctionTable& table);

// What the window does after an entry dialog wrote slot EditSlot.
struct CommitAction {
    bool redrawAll = false;   // modify: Init; add: draw slot `slot` alone
    bool appendLine = false;  // add: append the line; modify: replace line slot-1
    int slot = 0;
};

// Commit: sets FunctionsDirty, selects the written line (SelectedIndex = EditSlot - 1)
// and tells the window how to redraw and update its list.
CommitAction Commit(FunctionTable& table);
