#pragma once

#include "app/app_state.h"
#include "document/table_snapshot.h"

#include <QString>
#include <QUndoStack>

#include <functional>

// The undo history of the functions. Every change of the function table or the document's
// embedded module is recorded after it happened as one command holding the whole state
// before and after it; undo and redo write a state back (the display letters into the
// settings) and then call `shown` so the window reloads its list and redraws.
//
// The stack's clean state is the one truth about unsaved changes: FunctionsDirty follows it
// at every step, and a save (which clears FunctionsDirty) marks the stack clean.
class TableHistory {
public:
    TableHistory(AppState& state, std::function<void()> shown);

    QUndoStack& stack() { return m_stack; }
    TableSnapshot current() const;

    // One command named `text` from `before` to the current state; nothing when they agree.
    void record(const QString& text, const TableSnapshot& before);
    // A document was opened or started anew: nothing left to undo.
    void clear();
    // After a command ran outside the stack: a save cleared FunctionsDirty (the stack becomes
    // clean), or something changed the functions without a command (no state is clean any
    // more). Returns whether unsaved changes remain.
    bool followDocument();

private:
    void restore(const TableSnapshot& snapshot);

    AppState& m_state;
    std::function<void()> m_shown;
    QUndoStack m_stack;
};
