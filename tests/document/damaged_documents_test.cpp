/*
 * Feeds damaged documents and modules to the readers and checks that each is refused with its
 * expected error number and leaves the whole document state unchanged. Two fixtures are filled
 * identically by fillState; one reads the bad file and expectUnchanged compares it with the other,
 * field by field. The files come from the damaged corpus, from every module slot, or from bytes
 * written on the fly to probe count parsing, parameter counts and size limits.
 */
#include "document_test_support.h"

#include "core/error_table.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

using namespace ErrorNumber;

// A state with something in every part, so that a failed read can be seen to leave it alone.
void fillState(DocumentFixture& f) {
    // The embedded functions document fills the table and embedded module, and module.krmx fills
    // the startup slot.
    ASSERT_TRUE(f.read(DataPath(QStringLiteral("embedded.krx"))));
    ASSERT_TRUE(f.read(DataPath(QStringLiteral("module.krmx")), ReadStartup));
    // Both dirty flags are set, so a reader that cleared them on failure would show up.
    f.table.FunctionsDirty = 1;
    f.modules.ModuleDirty = 1;
}

void expectUnchanged(const DocumentFixture& before, const DocumentFixture& after) {
    EXPECT_EQ(after.table.FunctionCount, before.table.FunctionCount);
    // Slot 0 through Capacity inclusive are all compared, not only the counted ones, so stray
    // writes beyond FunctionCount are caught too.
    for (int slot = 0; slot <= FunctionTable::Capacity; ++slot)
        EXPECT_EQ(after.table[slot], before.table[slot]) << "slot " << slot;
    EXPECT_EQ(after.table.FunctionsDirty, before.table.FunctionsDirty);
    for (int m = 0; m < ModuleSlots::ModuleCount; ++m)
        EXPECT_EQ(after.modules.module(m), before.modules.module(m)) << "module " << m;
    EXPECT_EQ(after.modules.UseExternalModule, before.modules.UseExternalModule);
    EXPECT_EQ(after.modules.ExternalModulePath, before.modules.ExternalModulePath);
    EXPECT_EQ(after.modules.ModuleDirty, before.modules.ModuleDirty);
}

// The error each damaged file gets (0: refused without a message of its own).
const struct {
    const char* file;
    // An ErrorNumber value, compared against DocumentMessage::report of the same number.
    int error;
} expectedErrors[] = {
    {"truncated.kr", PastEndOfFile},
    {"truncated_record.kr", PastEndOfFile},
    {"header_only.kr", PastEndOfFile},
    {"empty.kr", NotCurvistaFile},
    {"count_over.kr", FunctionCountInvalid},
    {"count_negative.kr", FunctionCountInvalid},
    {"text_for_number.kr", TypeMismatch},
    {"number_too_large.kr", Overflow},
    {"unknown_kind.kr", UnknownRecord},
    {"empty_expression.kr", 0},
    {"parametric_incomplete.kr", UnknownRecord},
    {"polygon_odd.kr", PolygonInvalid},
    {"polygon_one_point.kr", PolygonInvalid},
    {"polygon_text.kr", PolygonInvalid},
    {"unpaired_brackets.kr", UnpairedBrackets},
    {"illegal_character.kr", IllegalCharacter},
    {"version_too_high.kr", VersionTooHigh},
    {"not_curvista.kr", NotCurvistaFile},
    {"missing_module.kr", PlainModuleMissing},
    {"invalid_gbk.kr", BadEncoding},
    {"truncated_gbk.kr", BadEncoding},
    {"module_count_over.krm", ModuleCountInvalid},
    {"module_version_too_high.krm", VersionTooHigh},
    {"module_no_equals.krm", CustomFunctionInvalid},
    {"module_no_bracket.krm", CustomFunctionInvalid},
    {"module_v1_bracket_name.krm", CustomFunctionInvalid},
    {"module_four_parameters.krm", TooManyParameters},
    {"module_wrong_letters.krm", IllegalCharacter},
    {"module_truncated.krm", PastEndOfFile},
    {"count_over.krx", FunctionCountInvalid},
    {"count_negative.krx", FunctionCountInvalid},
    {"fewer_records.krx", Damaged},
    {"unknown_kind.krx", UnknownRecord},
    {"polygon_odd.krx", PolygonInvalid},
    {"polygon_too_many.krx", PolygonInvalid},
    {"conic_short.krx", ConicInvalid},
    {"conic_unknown.krx", UnknownRecord},
    {"version_too_high.krx", VersionTooHigh},
    {"version_overflow.krx", VersionTooHigh},
    {"compat_too_high.krx", VersionTooHigh},
    {"unclosed_root.krx", Damaged},
    {"unclosed_func.krx", Damaged},
    {"deep_nesting.krx", Damaged},
    {"not_curvista.krx", NotCurvistaFile},
    {"missing_module.krx", MarkupModuleMissing},
    {"self_reference.krx", MarkupModuleMissing},
    {"circle_a.krx", MarkupModuleMissing},
    {"empty_expression.krx", 0},
    {"invalid_utf8.krx", BadEncoding},
    {"module_count_over.krmx", ModuleCountInvalid},
    {"module_fewer.krmx", Damaged},
    {"module_parameters.krmx", TooManyParameters},
    {"module_huge_parameters.krmx", TooManyParameters},
    {"module_no_name.krmx", CustomFunctionInvalid},
    {"module_bracket_name.krmx", CustomFunctionInvalid},
    {"module_version_too_high.krmx", VersionTooHigh},
    {"module_unclosed.krmx", Damaged},
};

TEST(DamagedDocuments, EachGetsItsErrorAndChangesNothing) {
    for (const auto& c : expectedErrors) {
        SCOPED_TRACE(c.file);
        // Two fixtures are filled the same way; before is never read into and serves as the
        // reference.
        DocumentFixture before, f;
        fillState(before);
        fillState(f);
        EXPECT_FALSE(f.read(DataPath(QStringLiteral("damaged/") + QString::fromUtf8(c.file))));
        // A module reference gives the module's own reason as a warning before the error.
        if (c.error == 0)
            EXPECT_TRUE(f.last.error.isEmpty()) << ::testing::PrintToString(f.last);
        else
            EXPECT_EQ(f.last.error, DocumentMessage::report(c.error));
        // Even when the read fails partway through, nothing of the already-loaded state may
        // change.
        expectUnchanged(before, f);
    }
}

// Every file of the corpus, in every module slot: refused, nothing changed. CI runs this
// under AddressSanitizer.
TEST(DamagedDocuments, WholeCorpusIsRefusedInEverySlot) {
    const QDir corpus(DataPath(QStringLiteral("damaged")));
    const QStringList files = corpus.entryList(QDir::Files);
    // The directory must hold at least as many files as the table names, so a lost fixture file
    // fails here.
    ASSERT_GE(files.size(), int(std::size(expectedErrors)));
    for (const QString& file : files) {
        // Each file is tried as an external, system and startup module as well, including the
        // document files, which must be refused there too.
        for (int slot : {ReadExternal, ReadSystem, ReadStartup}) {
            SCOPED_TRACE(file.toStdString() + " slot " + std::to_string(slot));
            DocumentFixture before, f;
            fillState(before);
            fillState(f);
            EXPECT_FALSE(f.read(corpus.filePath(file), slot));
            expectUnchanged(before, f);
        }
    }
}

// A count that is not a whole number in range: the markup reader refuses it with the same
// error as the plain reader refuses its twin, instead of reading an empty document.
struct CountCase {
    const char* text;
    int documentError;
    int moduleError;
};

// Lets gtest print a case as its count text in failure output.
void PrintTo(const CountCase& c, std::ostream* out) {
    *out << '"' << c.text << '"';
}

class DamagedCount : public ::testing::TestWithParam<CountCase> {};

// Four minimal files share the count: plain and markup documents, and plain and markup modules,
// each with a header and nothing after the count.
TEST_P(DamagedCount, BothFormsRefuseItAlike) {
    const CountCase& c = GetParam();
    const QByteArray count(c.text);
    const struct {
        const char* file;
        QByteArray bytes;
        int error;
    } twins[] = {
        {"count.kr", "VQKR8\r\n\"\"\r\n" + count + "\r\n", c.documentError},
        {"count.krx", "<KR>\r\n<version/9>\r\n<template/>\r\n<count/" + count + ">\r\n</KR>\r\n",
         c.documentError},
        {"count.krm", "KRM2\r\n" + count + "\r\n", c.moduleError},
        {"count.krmx", "<KRM>\r\n<version/2>\r\n<count/" + count + ">\r\n</KRM>\r\n",
         c.moduleError},
    };
    for (const auto& twin : twins) {
        SCOPED_TRACE(twin.file);
        DocumentFixture before, f;
        fillState(before);
        fillState(f);
        // The path is inside the fixture's temporary folder, so the written file does not outlive
        // the test.
        const QString path = f.temp(QString::fromUtf8(twin.file));
        WriteFile(path, twin.bytes);
        EXPECT_FALSE(f.read(path));
        // Only the error number is compared here, not the message text.
        EXPECT_EQ(f.last.errorNumber(), twin.error);
        expectUnchanged(before, f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Counts, DamagedCount,
    ::testing::Values(CountCase{"1e308", Overflow, Overflow},
                      CountCase{"1e400", Overflow, Overflow},
                      CountCase{"0x10", TypeMismatch, TypeMismatch},
                      CountCase{"3abc", TypeMismatch, TypeMismatch},
                      CountCase{"-1", FunctionCountInvalid, ModuleCountInvalid},
                      CountCase{"2000", FunctionCountInvalid, ModuleCountInvalid}));

// A negative parameter count is reported as TooManyParameters rather than with an error of its
// own.
TEST(DamagedDocuments, ParameterCountMustBeAWholeNumberInRange) {
    const struct {
        const char* text;
        int error;
    } cases[] = {{"1e308", Overflow},
                 {"0x10", TypeMismatch},
                 {"2abc", TypeMismatch},
                 {"-1", TooManyParameters}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        DocumentFixture f;
        const QString path = f.temp(QStringLiteral("p.krmx"));
        WriteFile(path, "<KRM><version/2><count/1><func><name/f><paramcount/" + QByteArray(c.text) +
                            "><def/1></func></KRM>");
        EXPECT_FALSE(f.read(path));
        EXPECT_EQ(f.last.errorNumber(), c.error);
        // The refused module must leave the external slot empty.
        EXPECT_TRUE(f.modules.module(ExternalModule).isEmpty());
    }
}

TEST(DamagedDocuments, EnormousInputsAreRefused) {
    DocumentFixture f;
    // A 70000-character expression inside an otherwise valid record is refused as
    // ExpressionTooLong.
    const QByteArray longExpression(70000, 'x');
    WriteFile(f.temp(QStringLiteral("long.kr")),
              "VQKR8\r\n\"\"\r\n1\r\n\"x=" + longExpression + "\",-1,1,0,255,1,1,1\r\n");
    EXPECT_FALSE(f.read(f.temp(QStringLiteral("long.kr"))));
    EXPECT_EQ(f.last.errorNumber(), ExpressionTooLong);

    QByteArray huge = "<KR>";
    // About 17 MiB of spaces after the opening tag is refused as FileTooLarge rather than Damaged.
    huge += QByteArray(17 * 1024 * 1024, ' ');
    WriteFile(f.temp(QStringLiteral("huge.krx")), huge);
    EXPECT_FALSE(f.read(f.temp(QStringLiteral("huge.krx"))));
    EXPECT_EQ(f.last.errorNumber(), FileTooLarge);

    // Exponential expansion through custom functions stops at the compiler's limit.
    QByteArray module = "KRM2\r\n40\r\nf0[x]=x+x\r\n";
    for (int i = 1; i < 40; ++i)
        module += "f" + QByteArray::number(i) + "[x]=f" + QByteArray::number(i - 1) + "[x]+f" +
                  QByteArray::number(i - 1) + "[x]\r\n";
    WriteFile(f.temp(QStringLiteral("explode.krm")), module);
    EXPECT_FALSE(f.read(f.temp(QStringLiteral("explode.krm"))));
    // The expansion fails at the compiler's limit with IllegalCharacter, and the whole module is
    // refused rather than its first functions being kept.
    EXPECT_EQ(f.last.errorNumber(), IllegalCharacter);
    EXPECT_TRUE(f.modules.module(ExternalModule).isEmpty());
}

}  // namespace
