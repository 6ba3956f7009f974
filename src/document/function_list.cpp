/*
 * Runs the function list panel's commands over a FunctionTable. ListLine formats one record and
 * LoadFuncList builds every line of the list; the other commands read or change SelectedIndex,
 * EditMode, EditSlot, FunctionCount and FunctionsDirty. List lines count from 0 while slots count
 * from 1, so each command reads the selected record at slot SelectedIndex + 1. BeginAdd or
 * BeginModify sets EditMode before a dialog writes a slot, and Commit then reads EditMode to
 * choose between replacing a line and appending one.
 */
#include "document/function_list.h"

#include "document/curve_kinds.h"

#include <QCoreApplication>

QString ListLine(const FunctionRecord& record, const DisplayLetters& letters) {
    const CurveKind* kind = CurveKindOf(record.kind());
    // Function kinds take their defined letter from the display letters through a member pointer,
    // so the line follows whatever letter is currently shown for that role.
    if (kind && kind->isFunction()) return letters.*kind->definedLetter + u'=' + record.Definition;
    if (record.kind() == u'C') {
        // Parametric definitions hold X and Y split at the first ';'. For example "t;t^2" gives
        // "x=t;y=t^2"; with no ';' the whole text is X and Y is empty.
        const qsizetype split = record.Definition.indexOf(u';');
        const QString x = split < 0 ? record.Definition : record.Definition.left(split);
        const QString y = split < 0 ? QString() : record.Definition.mid(split + 1);
        return QStringLiteral("x=") + x + QStringLiteral(";y=") + y;
    }
    return record.Code;
}

QStringList LoadFuncList(FunctionTable& table, const DisplayLetters& letters) {
    QStringList lines;
    for (int slot = 1; slot <= table.FunctionCount; ++slot)
        lines.append(ListLine(table[slot], letters));
    table.SelectedIndex = 0;
    return lines;
}

QString HideCaption(const FunctionTable& table) {
    const int slot = table.SelectedIndex + 1;
    // isLine is tested first, so the table is indexed only when a record is selected.
    const bool hidden = table.isLine(table.SelectedIndex) && table[slot].Visible == 0;
    return hidden ? QCoreApplication::translate("Document", "显示(&S)")
                  : QCoreApplication::translate("Document", "隐藏(&H)");
}

DocumentOutcome RoomForAnother(const FunctionTable& table) {
    if (!table.isFull()) return DocumentOutcome();
    return DocumentOutcome::failed(DocumentMessage::plain(
        DocumentMessage::Form::Note, QCoreApplication::translate("Document", "函数已画满!")));
}

DocumentOutcome BeginAdd(FunctionTable& table) {
    DocumentOutcome outcome = RoomForAnother(table);
    if (outcome) table.EditMode = 1;
    return outcome;
}

QChar BeginModify(FunctionTable& table) {
    if (!table.isLine(table.SelectedIndex)) return QChar();
    table.EditMode = 2;
    return table[table.SelectedIndex + 1].kind();
}

bool DeleteSelected(FunctionTable& table) {
    if (!table.isLine(table.SelectedIndex)) return false;
    --table.FunctionCount;
    for (int slot = table.SelectedIndex + 1; slot <= table.FunctionCount; ++slot)
        table[slot] = table[slot + 1];
    table.FunctionsDirty = 1;
    return true;
}

bool ToggleSelectedVisible(FunctionTable& table) {
    if (!table.isLine(table.SelectedIndex)) return false;
    FunctionRecord& record = table[table.SelectedIndex + 1];
    record.Visible = record.Visible == 1 ? 0 : 1;
    table.FunctionsDirty = 1;
    return true;
}

void ClearAll(FunctionTable& table) {
    // Only a table that held records is marked dirty, so clearing an empty table asks for no save.
    if (table.FunctionCount > 0) table.FunctionsDirty = 1;
    table.FunctionCount = 0;
}

CommitAction Commit(FunctionTable& table) {
    CommitAction action;
    if (table.EditMode == 2) {
        // Modify overwrites the selected record; add keeps the EditSlot that was already set.
        table.EditSlot = table.SelectedIndex + 1;
        action.redrawAll = true;
    } else {
        action.appendLine = true;
    }
    action.slot = table.EditSlot;
    table.FunctionsDirty = 1;
    table.SelectedIndex = table.EditSlot - 1;
    return action;
}
