#pragma once

#include "document/display_letters.h"
#include "document/function_table.h"
#include "document/module_slots.h"

#include <QList>

#include <vector>

// Everything an edit of the functions can change, captured whole so that undo puts it back
// byte for byte: the records in list order, the selected line, the functions of the
// document's embedded module and the display letters the definitions are written in. At
// most 128 records and the document's own module: copying is cheap next to a redraw.
struct TableSnapshot {
    std::vector<FunctionRecord> records;  // slots 1..FunctionCount
    int selectedIndex = 0;
    QList<CustomFunction> embeddedModule;
    DisplayLetters letters;

    bool operator==(const TableSnapshot&) const = default;
};

TableSnapshot TakeSnapshot(const FunctionTable& table, const ModuleSlots& modules,
                           const DisplayLetters& letters);

// Writes the records, the count, the selection and the embedded module back; the letters are
// the caller's to apply (they live in the settings). The editing state (EditMode, EditSlot,
// FunctionsDirty) and the other modules stay as they are.
void RestoreSnapshot(const TableSnapshot& snapshot, FunctionTable& table, ModuleSlots& modules);
