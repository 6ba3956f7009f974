/*
 * Records each change of the function table, modules and display letters as an undo command
 * holding whole snapshots from before and after it, and keeps the table's FunctionsDirty flag in
 * step with the QUndoStack's clean state. record compares a fresh snapshot with the caller's
 * earlier one and pushes only when they differ. Undo and redo hand a snapshot to restore, which
 * writes it back into the app state and then calls the shown callback.
 */
#include "app/table_history.h"

#include "render/settings_letters.h"

#include <QUndoCommand>

#include <utility>

namespace {

class SnapshotCommand : public QUndoCommand {
public:
    using Restore = std::function<void(const TableSnapshot&)>;

    SnapshotCommand(const QString& text, TableSnapshot before, TableSnapshot after, Restore restore)
        : QUndoCommand(text),
          m_before(std::move(before)),
          m_after(std::move(after)),
          m_restore(std::move(restore)) {}

    void undo() override { m_restore(m_before); }
    void redo() override {
        // The change is recorded once it is applied: the push's own redo has nothing to do.
        if (m_applied) {
            // QUndoStack::push calls redo at once, but the change is already in place, so that
            // first call is skipped; every later redo, after an undo, does write m_after back.
            m_applied = false;
            return;
        }
        m_restore(m_after);
    }

private:
    TableSnapshot m_before;
    TableSnapshot m_after;
    Restore m_restore;
    bool m_applied = true;
};

}  // namespace

TableHistory::TableHistory(AppState& state, std::function<void()> shown)
    : m_state(state), m_shown(std::move(shown)) {
    // indexChanged fires on every push, undo and redo, so FunctionsDirty is 0 exactly while the
    // stack sits at its clean index.
    QObject::connect(&m_stack, &QUndoStack::indexChanged, &m_stack,
                     [this] { m_state.table.FunctionsDirty = m_stack.isClean() ? 0 : 1; });
}

TableSnapshot TableHistory::current() const {
    return TakeSnapshot(m_state.table, m_state.modules, LettersOf(m_state.settings));
}

void TableHistory::record(const QString& text, const TableSnapshot& before) {
    TableSnapshot after = current();
    // An edit that changed nothing leaves no empty undo step.
    if (after == before) return;
    m_stack.push(new SnapshotCommand(text, before, std::move(after),
                                     [this](const TableSnapshot& s) { restore(s); }));
}

void TableHistory::clear() {
    // The document read decides whether it is saved as it stands (a converted one is not).
    const int dirty = m_state.table.FunctionsDirty;
    // Clearing returns the stack to clean, and the handler above may then zero FunctionsDirty, so
    // the value read first is put back before followDocument matches the stack to it.
    m_stack.clear();
    m_state.table.FunctionsDirty = dirty;
    followDocument();
}

bool TableHistory::followDocument() {
    const bool dirty = m_state.table.FunctionsDirty == 1;
    // A flag of 0 makes the current index the clean one; a flag of 1 with a clean stack leaves no
    // index clean, so undoing cannot look saved.
    if (!dirty && !m_stack.isClean())
        m_stack.setClean();
    else if (dirty && m_stack.isClean())
        m_stack.resetClean();
    return !m_stack.isClean();
}

void TableHistory::restore(const TableSnapshot& snapshot) {
    RestoreSnapshot(snapshot, m_state.table, m_state.modules);
    SettingsRecord& s = m_state.settings;
    s.LetterX = LetterFromText(snapshot.letters.LetterX);
    s.LetterY = LetterFromText(snapshot.letters.LetterY);
    s.LetterA = LetterFromText(snapshot.letters.LetterA);
    s.LetterRho = LetterFromText(snapshot.letters.LetterRho);
    s.LetterTheta = LetterFromText(snapshot.letters.LetterTheta);
    // The callback is optional and is called only after all the state is written.
    if (m_shown) m_shown();
}
