/*
 * Tests that a TableSnapshot, taken from a FunctionTable, ModuleSlots and DisplayLetters, restores
 * them exactly. SnapshotFixture builds a four-row table with distinct colours and ranges, a hidden
 * third row, a selection and one embedded custom function. take and restore wrap TakeSnapshot and
 * RestoreSnapshot, with restore copying the letters itself. A parameterised test applies each edit
 * between two snapshots and then restores both in turn. A last test shows that restoring leaves
 * the dirty flag, the edit mode and the startup module untouched.
 */
#include "document/table_snapshot.h"
#include "document/function_list.h"
#include "document/letter_change.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

struct SnapshotFixture {
    FunctionTable table;
    ModuleSlots modules;
    DisplayLetters letters;

    SnapshotFixture() {
        const char* const rows[][2] = {{"y,x,sin", "sin[x]"},
                                       {"x,x,2,^", "y^2"},
                                       {"P,x,a,*", "a*θ"},
                                       {"QC,0,0,1", "QC,0,0,1"}};
        for (const auto& row : rows) {
            // Slots start at 1, so the pre-increment puts the first row in slot 1 and leaves
            // FunctionCount at 4.
            FunctionRecord& r = table[++table.FunctionCount];
            r.Code = QString::fromUtf8(row[0]);
            r.Definition = QString::fromUtf8(row[1]);
            // Colours are multiples of 0x123456 and RangeBegin runs -1 to -4, so every row differs
            // and a moved row shows up.
            r.Colour = 0x123456 * table.FunctionCount;
            r.RangeBegin = -table.FunctionCount;
        }
        table[3].Visible = 0;
        // SelectedIndex counts from 0 while slots count from 1: with four rows, DeleteLast sets 3
        // and Add sets FunctionCount - 1 for the new last row.
        table.SelectedIndex = 2;
        modules.module(EmbeddedModule)
            .append(CustomFunction{QStringLiteral("f"), QStringLiteral("f[x]"), 1,
                                   QStringLiteral("x+1"), QStringLiteral("x0,1,+")});
    }
    TableSnapshot take() const { return TakeSnapshot(table, modules, letters); }
    // The letters come back through the caller, as the window puts them into the settings.
    void restore(const TableSnapshot& snapshot) {
        RestoreSnapshot(snapshot, table, modules);
        letters = snapshot.letters;
    }
};

struct Edit {
    const char* name;
    std::function<void(SnapshotFixture&)> apply;
};

class SnapshotRestore : public testing::TestWithParam<Edit> {};

// After each edit, restoring the snapshot taken before it gives the table back byte for
// byte, and the snapshot taken after it gives the edited table back.
TEST_P(SnapshotRestore, GivesBothSidesBackExactly) {
    SnapshotFixture f;
    // Copies of the table, taken before and after the edit, are kept to compare slot by slot after
    // each restore.
    const FunctionTable original = f.table;
    const TableSnapshot before = f.take();
    GetParam().apply(f);
    const TableSnapshot after = f.take();
    // Each edit must change the snapshot; otherwise restoring would prove nothing.
    ASSERT_NE(before, after);
    const FunctionTable edited = f.table;

    f.restore(before);
    // Taking a snapshot again after restoring gives the same snapshot, so restore loses nothing
    // that take records.
    EXPECT_EQ(f.take(), before);
    EXPECT_EQ(f.table.FunctionCount, original.FunctionCount);
    EXPECT_EQ(f.table.SelectedIndex, original.SelectedIndex);
    for (int slot = 1; slot <= original.FunctionCount; ++slot)
        EXPECT_EQ(f.table[slot], original[slot]) << "slot " << slot;

    f.restore(after);
    EXPECT_EQ(f.take(), after);
    EXPECT_EQ(f.table.FunctionCount, edited.FunctionCount);
    for (int slot = 1; slot <= edited.FunctionCount; ++slot)
        EXPECT_EQ(f.table[slot], edited[slot]) << "slot " << slot;
}

INSTANTIATE_TEST_SUITE_P(
    Edits, SnapshotRestore,
    testing::Values(Edit{"DeleteMiddle", [](SnapshotFixture& f) { DeleteSelected(f.table); }},
                    Edit{"DeleteLast",
                         [](SnapshotFixture& f) {
                             f.table.SelectedIndex = 3;
                             DeleteSelected(f.table);
                         }},
                    Edit{"Hide", [](SnapshotFixture& f) { ToggleSelectedVisible(f.table); }},
                    Edit{"ClearAll", [](SnapshotFixture& f) { ClearAll(f.table); }},
                    Edit{"Add",
                         [](SnapshotFixture& f) {
                             f.table[++f.table.FunctionCount].Code = QStringLiteral("y,x");
                             f.table.SelectedIndex = f.table.FunctionCount - 1;
                         }},
                    Edit{"Modify", [](SnapshotFixture& f) { f.table[1].Width = 3; }},
                    Edit{"RenameLetters",
                         [](SnapshotFixture& f) {
                             DisplayLetters next = f.letters;
                             next.LetterX = QStringLiteral("t");
                             next.LetterA = QStringLiteral("k");
                             // RenameDisplayLetters rewrites the table for the new letters; the
                             // fixture's letters are then updated so that the after snapshot
                             // records them.
                             RenameDisplayLetters(f.table, f.letters, next);
                             f.letters = next;
                         }},
                    Edit{"EmbeddedModule",
                         [](SnapshotFixture& f) { f.modules.module(EmbeddedModule).clear(); }}),
    [](const testing::TestParamInfo<Edit>& info) { return info.param.name; });

TEST(TableSnapshot, LeavesTheOtherModulesAndTheEditingStateAlone) {
    SnapshotFixture f;
    const TableSnapshot before = f.take();
    f.table.FunctionsDirty = 1;
    f.table.EditMode = 2;
    // A copy of the embedded function goes into the startup module; it still has one entry after
    // restoring, so the snapshot does not cover that module.
    f.modules.module(StartupModule).append(f.modules.module(EmbeddedModule).front());
    f.restore(before);
    EXPECT_EQ(f.table.FunctionsDirty, 1);
    EXPECT_EQ(f.table.EditMode, 2);
    EXPECT_EQ(f.modules.module(StartupModule).size(), 1);
}

}  // namespace
