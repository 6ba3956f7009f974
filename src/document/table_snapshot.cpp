/*
 * Copies the function slots, the selection and the embedded module into a TableSnapshot and back.
 * The table's 1-based slots 1..FunctionCount map to the vector's 0-based entries.
 */
#include "document/table_snapshot.h"

TableSnapshot TakeSnapshot(const FunctionTable& table, const ModuleSlots& modules,
                           const DisplayLetters& letters) {
    TableSnapshot snapshot;
    snapshot.records.reserve(table.FunctionCount);
    for (int slot = 1; slot <= table.FunctionCount; ++slot)
        snapshot.records.push_back(table[slot]);
    snapshot.selectedIndex = table.SelectedIndex;
    snapshot.embeddedModule = modules.module(EmbeddedModule);
    snapshot.letters = letters;
    return snapshot;
}

void RestoreSnapshot(const TableSnapshot& snapshot, FunctionTable& table, ModuleSlots& modules) {
    const int count = int(snapshot.records.size());
    for (int slot = 1; slot <= count; ++slot)
        table[slot] = snapshot.records[slot - 1];
    table.FunctionCount = count;
    table.SelectedIndex = snapshot.selectedIndex;
    modules.module(EmbeddedModule) = snapshot.embeddedModule;
}
