#pragma once

#include "document/function_record.h"

#include <array>

// The functions of the current document in list order: slots 1..FunctionCount are used,
// without gaps; slot 0 is scratch space for the dialogs and the evaluator, never a
// function. Slots beyond FunctionCount hold stale records that nothing reads.
//
// The editing state shared with the entry dialogs lives here too: SelectedIndex is the
// zero-based line of the function list (record SelectedIndex + 1), EditMode 1 adds and
// 2 modifies, EditSlot is the slot the dialog writes, FunctionsDirty asks for a save
// prompt.
class FunctionTable {
public:
    static constexpr int Capacity = 128;

    FunctionRecord& operator[](int slot) { return m_slots.at(slot); }
    const FunctionRecord& operator[](int slot) const { return m_slots.at(slot); }

    bool isFull() const { return FunctionCount >= Capacity; }
    // True when index is a zero-based line of the list (0..FunctionCount-1).
    bool isLine(int index) const { return index >= 0 && index < FunctionCount; }

    int FunctionCount = 0;
    int SelectedIndex = 0;
    int EditMode = 0;
    int EditSlot = 0;
    int FunctionsDirty = 0;

private:
    std::array<FunctionRecord, Capacity + 1> m_slots;
};
