#include "document/function_list.h"

#include <gtest/gtest.h>

namespace {

// Records are visible unless a test passes 0.
FunctionRecord record(const QString& code, const QString& definition, int visible = 1) {
    FunctionRecord r;
    r.Code = code;
    r.Definition = definition;
    r.Visible = visible;
    return r;
}

FunctionTable tableOf(std::initializer_list<FunctionRecord> records) {
    FunctionTable table;
    for (const FunctionRecord& r : records)
        table[++table.FunctionCount] = r;
    return table;
}

// The code's leading kind chooses which display letter goes before "=". y takes the Y letter, x
// the X letter, P the ρ letter and B the θ letter, and the definition follows verbatim. For
// example, "y,x,2,^" with Y shown as u gives "u=t^2". Line and conic records are listed as they
// are stored; the QC record, whose definition is empty, is shown by its code.
TEST(ListLine, EveryKindWithDisplayLetters) {
    DisplayLetters letters;
    letters.LetterX = QStringLiteral("t");
    letters.LetterY = QStringLiteral("u");
    letters.LetterRho = QStringLiteral("r");
    letters.LetterTheta = QStringLiteral("s");
    const struct {
        FunctionRecord record;
        const char* line;
    } cases[] = {
        {record(QStringLiteral("y,x,2,^"), QStringLiteral("t^2")), "u=t^2"},
        {record(QStringLiteral("x,x,sin"), QStringLiteral("sin[u]")), "t=sin[u]"},
        {record(QStringLiteral("P,x"), QStringLiteral("s")), "r=s"},
        {record(QStringLiteral("B,x"), QStringLiteral("r")), "s=r"},
        // Parametric lines always use the literal x and y.
        {record(QStringLiteral("C;t;x,cos;x,sin"), QStringLiteral("cos[t];sin[t]")),
         "x=cos[t];y=sin[t]"},
        {record(QStringLiteral("Line,0,0,1,1,"), QStringLiteral("Line,0,0,1,1,")), "Line,0,0,1,1,"},
        {record(QStringLiteral("QC,1,-2,3"), QString()), "QC,1,-2,3"},
    };
    for (const auto& c : cases) {
        // Failures name the record's code, so a failing case in the loop can be told apart.
        SCOPED_TRACE(c.record.Code.toStdString());
        EXPECT_EQ(ListLine(c.record, letters), QString::fromUtf8(c.line));
    }
}

TEST(FunctionList, LoadResetsSelectionAndHideCaptionFollowsRecord) {
    // The first record is hidden, so its list line can exercise the Show caption.
    FunctionTable table = tableOf({record(QStringLiteral("P,x"), QStringLiteral("θ"), 0),
                                   record(QStringLiteral("y,x"), QStringLiteral("x"))});
    table.SelectedIndex = 1;
    // With default letters the polar record reads ρ=θ, and loading moves the selection back to the
    // first line.
    EXPECT_EQ(LoadFuncList(table, DisplayLetters{}),
              (QStringList{QStringLiteral("ρ=θ"), QStringLiteral("y=x")}));
    EXPECT_EQ(table.SelectedIndex, 0);
    // The caption offers to show because the selected record is hidden; after the toggle it offers
    // to hide.
    EXPECT_EQ(HideCaption(table), QStringLiteral("显示(&S)"));
    ASSERT_TRUE(ToggleSelectedVisible(table));
    EXPECT_EQ(table[1].Visible, 1);
    EXPECT_EQ(HideCaption(table), QStringLiteral("隐藏(&H)"));
    // A selection past the last line is refused.
    table.SelectedIndex = 5;
    EXPECT_FALSE(ToggleSelectedVisible(table));
}

TEST(FunctionList, DeleteMovesFollowingRecordsUp) {
    FunctionTable table = tableOf({record(QStringLiteral("y,1"), QStringLiteral("1")),
                                   record(QStringLiteral("y,2"), QStringLiteral("2")),
                                   record(QStringLiteral("y,3"), QStringLiteral("3"))});
    table.SelectedIndex = 0;
    EXPECT_TRUE(DeleteSelected(table));
    EXPECT_EQ(table.FunctionCount, 2);
    EXPECT_EQ(table[1].Definition, QStringLiteral("2"));
    EXPECT_EQ(table[2].Definition, QStringLiteral("3"));

    // With two records left, index 2 is one past the last line.
    table.SelectedIndex = 2;  // no such line
    EXPECT_FALSE(DeleteSelected(table));
    EXPECT_EQ(table.FunctionCount, 2);
}

// The window asks these before it runs the command, with these words and icons.
TEST(FunctionList, Confirmations) {
    EXPECT_EQ(DeleteConfirmation.message,
              DocumentMessage::plain(DocumentMessage::Form::Warning, QStringLiteral("确定删除?")));
    EXPECT_EQ(
        ClearAllConfirmation.message,
        DocumentMessage::plain(DocumentMessage::Form::Question, QStringLiteral("全部清除。确定?")));
    // Neither confirmation makes No its default answer.
    EXPECT_FALSE(DeleteConfirmation.defaultNo);
    EXPECT_FALSE(ClearAllConfirmation.defaultNo);
}

// Every list command that changes the table marks it changed, so that closing or opening
// another document asks to save; a refused or empty command leaves the mark alone.
struct DirtyCase {
    const char* name;
    int selected;
    bool (*command)(FunctionTable&);
    // changed serves both as the command's expected return value and as the expected state of the
    // dirty mark.
    bool changed;
};

class ListCommandMarksChange : public ::testing::TestWithParam<DirtyCase> {};

TEST_P(ListCommandMarksChange, OnlyWhenTheTableChanged) {
    const DirtyCase& c = GetParam();
    FunctionTable table = tableOf({record(QStringLiteral("y,1"), QStringLiteral("1")),
                                   record(QStringLiteral("y,2"), QStringLiteral("2"), 0)});
    table.SelectedIndex = c.selected;
    EXPECT_EQ(c.command(table), c.changed);
    EXPECT_EQ(table.FunctionsDirty, c.changed ? 1 : 0);
}

// ClearAll returns nothing. The wrapper reports an emptied table as success so that it fits the
// command signature the cases use.
bool clearAll(FunctionTable& table) {
    ClearAll(table);
    return table.FunctionCount == 0;
}

INSTANTIATE_TEST_SUITE_P(
    FunctionList, ListCommandMarksChange,
    ::testing::Values(DirtyCase{"Delete", 1, DeleteSelected, true},
                      DirtyCase{"DeleteNothingSelected", 2, DeleteSelected, false},
                      DirtyCase{"Hide", 0, ToggleSelectedVisible, true},
                      DirtyCase{"Show", 1, ToggleSelectedVisible, true},
                      DirtyCase{"HideNothingSelected", -1, ToggleSelectedVisible, false},
                      DirtyCase{"ClearAll", 0, clearAll, true}),
    [](const ::testing::TestParamInfo<DirtyCase>& info) { return info.param.name; });

TEST(FunctionList, ClearingAnEmptyTableChangesNothing) {
    FunctionTable table;
    // Clearing a table that holds no records must not mark it changed.
    ClearAll(table);
    EXPECT_EQ(table.FunctionCount, 0);
    EXPECT_EQ(table.FunctionsDirty, 0);
}

TEST(FunctionList, AddRefusedWhenFullAndModifyFallsBackToAdd) {
    FunctionTable table;
    // One below Capacity there is still room, and BeginAdd sets EditMode 1.
    table.FunctionCount = FunctionTable::Capacity - 1;
    EXPECT_TRUE(BeginAdd(table));
    EXPECT_EQ(table.EditMode, 1);
    table.FunctionCount = FunctionTable::Capacity;
    table.EditMode = 0;
    // At Capacity the outcome fails with a note and EditMode stays 0. RoomForAnother reports the
    // same error.
    const DocumentOutcome full = BeginAdd(table);
    EXPECT_FALSE(full);
    EXPECT_EQ(full.error,
              DocumentMessage::plain(DocumentMessage::Form::Note, QStringLiteral("函数已画满!")));
    EXPECT_EQ(table.EditMode, 0);
    EXPECT_EQ(RoomForAnother(table).error, full.error);

    FunctionTable small = tableOf({record(QStringLiteral("Line,0,0,1,1,"), QString())});
    small.SelectedIndex = 3;
    // BeginModify with a selection past the end returns a null character.
    EXPECT_TRUE(BeginModify(small).isNull());
    small.SelectedIndex = 0;
    // Otherwise it returns the first character of the selected record's code and sets EditMode 2.
    EXPECT_EQ(BeginModify(small), u'L');
    EXPECT_EQ(small.EditMode, 2);
}

TEST(FunctionList, CommitMarksDirtyAndSelectsWrittenLine) {
    FunctionTable table = tableOf({record(QStringLiteral("y,1"), QStringLiteral("1")),
                                   record(QStringLiteral("y,2"), QStringLiteral("2"))});
    table.EditMode = 1;
    table.EditSlot = 2;
    // Committing an add asks to append one line and selects that slot's line: slot 2 becomes index
    // 1.
    CommitAction added = Commit(table);
    EXPECT_FALSE(added.redrawAll);
    EXPECT_TRUE(added.appendLine);
    EXPECT_EQ(added.slot, 2);
    EXPECT_EQ(table.SelectedIndex, 1);
    EXPECT_EQ(table.FunctionsDirty, 1);

    table.FunctionsDirty = 0;
    table.EditMode = 2;
    table.SelectedIndex = 0;
    table.EditSlot = 7;
    // Committing a modify takes its slot from the selection (index 0 becomes slot 1, replacing the
    // 7) and asks for a full redraw instead of an appended line.
    CommitAction modified = Commit(table);
    EXPECT_TRUE(modified.redrawAll);
    EXPECT_FALSE(modified.appendLine);
    EXPECT_EQ(modified.slot, 1);
    EXPECT_EQ(table.EditSlot, 1);
    EXPECT_EQ(table.FunctionsDirty, 1);
}

}  // namespace
