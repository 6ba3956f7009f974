/*
 * Tests reading and writing documents through DocumentFixture, in the plain forms (.kr, .krm) and
 * the markup forms (.krx, .krmx). The first group reads a document and writes it back, then
 * compares bytes or records; one conversion goes from plain to markup and back and must reproduce
 * the stored fixtures exactly. The WriteDocument tests cover the rules around saving: when an
 * overwrite question is asked, when embedded functions are refused, saving a dirty external module
 * before the document, and failures that must leave the old file and the dirty flag in place. Each
 * fixture holds scripted answers (confirmations, modulePaths) that write uses instead of dialogs,
 * and f.last keeps the error and warnings of the most recent operation.
 */
#include "document_test_support.h"

#include "core/constants.h"
#include "core/error_table.h"
#include "document/curve_kinds.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

// A document read and written back in its own form gives the same bytes.
class SameBytesTest : public ::testing::TestWithParam<const char*> {};

TEST_P(SameBytesTest, ReadThenWriteGivesTheSameBytes) {
    DocumentFixture f;
    const QString name = QString::fromUtf8(GetParam());
    const QString original = f.copyOfFixture(name);
    ASSERT_TRUE(f.read(original));
    // The copy keeps the fixture's suffix, so "module.krmx" gives "copy.krmx" and the write uses
    // the same form that was read.
    const QString copy = f.temp(QStringLiteral("copy.") + QFileInfo(name).suffix());
    ASSERT_TRUE(f.write(copy));
    EXPECT_TRUE(f.last.warnings.isEmpty()) << ::testing::PrintToString(f.last);
    // The copy goes to a new temp path, so no overwrite question or module dialog may be raised.
    EXPECT_TRUE(f.scripted.asked.isEmpty());
    EXPECT_EQ(FileBytes(copy), FileBytes(original));
}

// Covers plain and markup documents, a document with embedded functions (markup only, since a
// plain document refuses them), documents that refer to a module, and module files in both forms.
INSTANTIATE_TEST_SUITE_P(Fixtures, SameBytesTest,
                         ::testing::Values("all_kinds.kr", "all_kinds.krx", "embedded.krx",
                                           "uses_module.kr", "uses_module.krx", "module.krm",
                                           "module.krmx"));

// Both document forms hold every field of every kind: a table written in one form reads
// back equal, with display letters that differ from the canonical ones.
class FormRoundTripTest : public ::testing::TestWithParam<const char*> {};

TEST_P(FormRoundTripTest, EveryFieldSurvives) {
    // The target gets the same letters as the source; definitions are written in canonical letters
    // (see DocumentsHoldCanonicalLetters), so they must read back into the same display letters.
    DisplayLetters letters;
    letters.LetterX = QStringLiteral("t");
    letters.LetterY = QStringLiteral("u");
    letters.LetterRho = QStringLiteral("r");
    letters.LetterTheta = QStringLiteral("s");
    DocumentFixture source;
    source.context.letters = letters;
    ASSERT_TRUE(source.read(DataPath(QStringLiteral("all_kinds.krx"))));
    // Every integer field gets its own value, counting up from 3, so a pair of fields swapped on
    // write or read shows up: slot 1 gets Colour 3, Width 4, Visible 5 and DrawLines 6.
    int value = 3;
    for (int slot = 1; slot <= source.table.FunctionCount; ++slot) {
        FunctionRecord& r = source.table[slot];
        for (int* field : {&r.Colour, &r.Width, &r.Visible, &r.DrawLines})
            *field = value++;
        // The D1, D2 and Int fields are set only on records of kind u'y'.
        if (r.kind() == u'y') {
            for (int* field : {&r.D1Colour, &r.D1Width, &r.D1Show, &r.D2Colour, &r.D2Width,
                               &r.D2Show, &r.IntColour, &r.IntWidth, &r.IntShow})
                *field = value++;
            // A tiny negative value and a 15-digit integer check that the number text written
            // keeps full precision.
            r.IntStartX = -1e-300;
            r.IntStartY = 123456789012345.0;
        }
        if (IsExpressionKind(r.kind())) {
            r.RangeBegin = -0.25 * slot;  // values that 15 digits hold exactly
            r.RangeEnd = 2.5e10;
            r.ConstA = -7.25;
        }
    }
    // GetParam is "kr" or "krx", so the path is doc.kr or doc.krx, and the suffix picks the form
    // written.
    const QString path = source.temp(QStringLiteral("doc.") + QString::fromUtf8(GetParam()));
    ASSERT_TRUE(source.write(path));

    DocumentFixture target;
    target.context.letters = letters;
    ASSERT_TRUE(target.read(path));
    // An ASSERT, so a lost or extra record stops the test before the slot loop compares mismatched
    // tables.
    ASSERT_EQ(target.table.FunctionCount, source.table.FunctionCount);
    for (int slot = 1; slot <= source.table.FunctionCount; ++slot)
        EXPECT_EQ(target.table[slot], source.table[slot]) << "slot " << slot;
}

INSTANTIATE_TEST_SUITE_P(Forms, FormRoundTripTest, ::testing::Values("kr", "krx"));

// module.krm is read once, then written in each module form and read back by a new fixture; only
// the ExternalModule slots of the two fixtures are compared.
TEST(RoundTrip, ModulesSurviveBothForms) {
    DocumentFixture source;
    ASSERT_TRUE(source.read(DataPath(QStringLiteral("module.krm"))));
    for (const char* suffix : {"krm", "krmx"}) {
        SCOPED_TRACE(suffix);
        const QString path = source.temp(QStringLiteral("m.") + QString::fromUtf8(suffix));
        ASSERT_TRUE(source.write(path));
        DocumentFixture target;
        ASSERT_TRUE(target.read(path));
        EXPECT_EQ(target.modules.module(ExternalModule), source.modules.module(ExternalModule));
    }
}

// Goes .kr to .krx and back; a second fixture reads the intermediate file, so nothing left in f
// can help the second conversion.
TEST(RoundTrip, ConvertingBetweenFormsAndBackGivesTheSameBytes) {
    DocumentFixture f;
    ASSERT_TRUE(f.read(DataPath(QStringLiteral("all_kinds.kr"))));
    ASSERT_TRUE(f.write(f.temp(QStringLiteral("a.krx"))));
    EXPECT_EQ(FileBytes(f.temp(QStringLiteral("a.krx"))),
              FileBytes(DataPath(QStringLiteral("all_kinds.krx"))));
    DocumentFixture g;
    ASSERT_TRUE(g.read(f.temp(QStringLiteral("a.krx"))));
    ASSERT_TRUE(g.write(g.temp(QStringLiteral("b.kr"))));
    EXPECT_EQ(FileBytes(g.temp(QStringLiteral("b.kr"))),
              FileBytes(DataPath(QStringLiteral("all_kinds.kr"))));
}

// Definition "t^2" uses the display letter t for x; with the kind from Code "y,..." both forms
// must hold "y=x^2".
TEST(WriteDocument, DocumentsHoldCanonicalLetters) {
    DocumentFixture f;
    f.context.letters.LetterX = QStringLiteral("t");
    f.table.FunctionCount = 1;
    f.table[1].Code = QStringLiteral("y,x,2,^");
    f.table[1].Definition = QStringLiteral("t^2");
    ASSERT_TRUE(f.write(f.temp(QStringLiteral("t.kr"))));
    EXPECT_TRUE(FileBytes(f.temp(QStringLiteral("t.kr"))).contains("\"y=x^2\","));
    ASSERT_TRUE(f.write(f.temp(QStringLiteral("t.krx"))));
    EXPECT_TRUE(FileBytes(f.temp(QStringLiteral("t.krx"))).contains("<def/y=x^2>"));
    // A successful write clears FunctionsDirty.
    EXPECT_EQ(f.table.FunctionsDirty, 0);
    // Each of the two successful writes adds one recent-file entry.
    EXPECT_EQ(f.events.recentFiles.size(), 2);
}

TEST(WriteDocument, AsksBeforeReplacingAFile) {
    DocumentFixture f;
    const QString plain = f.temp(QStringLiteral("old.kr"));
    WriteFile(plain, "old");
    // One scripted "no": write returns false with no error, the file keeps "old", and exactly one
    // OverwriteQuestion was asked.
    f.scripted.confirmations = {false};
    EXPECT_FALSE(f.write(plain));
    EXPECT_TRUE(f.last.error.isEmpty()) << ::testing::PrintToString(f.last);
    EXPECT_EQ(FileBytes(plain), QByteArray("old"));
    EXPECT_EQ(f.scripted.asked, QList{OverwriteQuestion});
    EXPECT_EQ(OverwriteQuestion.message.form, DocumentMessage::Form::Question);
    f.scripted.confirmations = {true};
    EXPECT_TRUE(f.write(plain));
    // After a "yes" the file is replaced by a real plain document.
    EXPECT_TRUE(FileBytes(plain).startsWith("VQKR8"));

    // An empty plain file is replaced without asking; so is the startup module.
    f.scripted.asked.clear();
    const QString empty = f.temp(QStringLiteral("empty.kr"));
    WriteFile(empty, "");
    EXPECT_TRUE(f.write(empty));
    // The startup module path points at an existing file holding "old"; writing to exactly that
    // path must not ask.
    f.modules.StartupModulePath = f.temp(QStringLiteral("startup.krmx"));
    WriteFile(f.modules.StartupModulePath, "old");
    // A function is added to the startup module so that "<name/f>" in the written file proves its
    // contents were saved.
    f.modules.module(StartupModule)
        .append(CustomFunction{QStringLiteral("f"), QStringLiteral("f[x]"), 1, QStringLiteral("x"),
                               QStringLiteral("x")});
    EXPECT_TRUE(f.write(f.modules.StartupModulePath));
    EXPECT_TRUE(FileBytes(f.modules.StartupModulePath).contains("<name/f>"));
    // asked was cleared before the empty-file write, so this covers both that write and the
    // startup-module write.
    EXPECT_TRUE(f.scripted.asked.isEmpty());
}

TEST(WriteDocument, EmbeddedFunctionsCannotGoIntoAPlainDocument) {
    DocumentFixture f;
    ASSERT_TRUE(f.read(DataPath(QStringLiteral("embedded.krx"))));
    // The refusal happens before any file is created, and the same loaded state still writes as
    // markup.
    EXPECT_FALSE(f.write(f.temp(QStringLiteral("e.kr"))));
    EXPECT_FALSE(QFileInfo::exists(f.temp(QStringLiteral("e.kr"))));
    EXPECT_EQ(f.last.error, DocumentMessage::report(ErrorNumber::EmbeddedInPlain));
    EXPECT_TRUE(f.write(f.temp(QStringLiteral("e.krx"))));
}

TEST(WriteDocument, ChangedExternalModuleIsSavedFirst) {
    DocumentFixture f;
    const QString document = f.copyOfFixture(QStringLiteral("uses_module.krx"));
    ASSERT_TRUE(f.read(document));
    // A dirty external module must be saved before the document can be.
    f.modules.ModuleDirty = 1;

    // Cancelled module dialog: nothing written, nothing more to say.
    const QString out = f.temp(QStringLiteral("out/doc.krx"));
    // modulePaths is still empty here, so the module dialog is cancelled.
    EXPECT_FALSE(f.write(out));
    EXPECT_TRUE(f.last.error.isEmpty()) << ::testing::PrintToString(f.last);
    EXPECT_FALSE(QFileInfo::exists(out));
    // The dialog was opened once, with a single Information-form message as its reason.
    EXPECT_EQ(
        f.scripted.moduleReasons,
        QList{DocumentMessage::plain(DocumentMessage::Form::Information,
                                     QStringLiteral("若要保存文件,先要保存自定义函数模板。"))});

    // A document name for the module is refused.
    f.scripted.modulePaths = {f.temp(QStringLiteral("wrong.krx"))};
    EXPECT_FALSE(f.write(out));
    EXPECT_EQ(f.last.error.text, QStringLiteral("保存文件失败!"));
    // The refused module name is never created.
    EXPECT_FALSE(QFileInfo::exists(f.temp(QStringLiteral("wrong.krx"))));

    // A module that cannot be written: its failure comes first, then the document's.
    f.scripted.modulePaths = {f.temp(QStringLiteral("no/such/folder/new.krm"))};
    EXPECT_FALSE(f.write(out));
    // The module failure comes back as the single warning and the document failure as the error;
    // the module is plain (.krm), so it gets the plain-form message.
    ASSERT_EQ(f.last.warnings.size(), 1);
    EXPECT_EQ(f.last.warnings.first().text, QStringLiteral("保存文件失败,请尝试保存为XML格式"));
    EXPECT_EQ(f.last.error.text, QStringLiteral("保存文件失败!"));

    // A module name: module first, then the document referring to it.
    QDir().mkpath(f.temp(QStringLiteral("out")));
    f.scripted.modulePaths = {f.temp(QStringLiteral("lib/new.krm"))};
    QDir().mkpath(f.temp(QStringLiteral("lib")));
    ASSERT_TRUE(f.write(out)) << ::testing::PrintToString(f.last);
    // A successful module save takes the chosen path as ExternalModulePath and clears ModuleDirty.
    EXPECT_EQ(f.modules.ExternalModulePath, f.temp(QStringLiteral("lib/new.krm")));
    EXPECT_EQ(f.modules.ModuleDirty, 0);
    EXPECT_TRUE(FileBytes(f.temp(QStringLiteral("lib/new.krm"))).startsWith("KRM2\r\n2\r\n"));
    // The document refers to the module by a path relative to its own folder, with backslashes:
    // out/doc.krx to lib/new.krm gives ..\lib\new.krm.
    EXPECT_TRUE(FileBytes(out).contains("<template/..\\lib\\new.krm>"));
}

TEST(WriteDocument, NoExternalModuleWritesAnEmptyReference) {
    DocumentFixture f;
    ASSERT_TRUE(f.read(f.copyOfFixture(QStringLiteral("uses_module.kr"))));
    f.modules.UseExternalModule = 0;
    ASSERT_TRUE(f.write(f.temp(QStringLiteral("plain.kr"))));
    EXPECT_TRUE(FileBytes(f.temp(QStringLiteral("plain.kr"))).startsWith("VQKR8\r\n\"\"\r\n1\r\n"));
    // Turning off the external module empties its path on write and the file gets an empty quoted
    // reference.
    EXPECT_TRUE(f.modules.ExternalModulePath.isEmpty());
    EXPECT_EQ(f.modules.module(ExternalModule).size(), 2);  // still loaded
}

TEST(WriteDocument, FailedWritesReportAndKeepThePreviousFile) {
    DocumentFixture f;
    f.table.FunctionCount = 1;
    f.table[1].Code = QStringLiteral("y,x");
    f.table[1].Definition = QStringLiteral("x");
    const QString plain = f.temp(QStringLiteral("keep.kr"));
    const QString markup = f.temp(QStringLiteral("keep.krx"));
    WriteFile(plain, "previous");
    WriteFile(markup, "previous");

    // The expected messages split by target: the .krx paths get the short message, and the .kr
    // path, the .txt path and the missing folder get the message that suggests XML.
    const struct {
        const char* name;
        QString path;
        QString definition;  // "" keeps the record as it is
        const char* message;
    } cases[] = {
        // GBK has no form for this character.
        {"UnencodableInPlain", plain, QStringLiteral("x+\U0001F600"),
         "保存文件失败,请尝试保存为XML格式"},
        // A ">" would end the value early.
        {"AngleBracketInMarkup", markup, QStringLiteral("x>1"), "保存文件失败!"},
        {"PathIsAFolder", f.dir.path() + QStringLiteral("/folder.krx"), QString(), "保存文件失败!"},
        {"FolderMissing", f.temp(QStringLiteral("no/such/doc.kr")), QString(),
         "保存文件失败,请尝试保存为XML格式"},
        {"UnknownExtension", f.temp(QStringLiteral("doc.txt")), QString(),
         "保存文件失败,请尝试保存为XML格式"},
    };
    // A folder named folder.krx exists, so that path cannot be opened as a file.
    QDir().mkpath(f.dir.path() + QStringLiteral("/folder.krx"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The definition is reset each case, so a bad definition from an earlier case does not
        // carry into the next.
        f.table[1].Definition = c.definition.isEmpty() ? QStringLiteral("x") : c.definition;
        // Set before each write; staying 1 shows a failed write never marks the table saved.
        f.table.FunctionsDirty = 1;
        // A fresh "yes" for each case, so the failure comes from writing and not from a declined
        // overwrite.
        f.scripted.confirmations = {true};  // replace the existing file
        EXPECT_FALSE(f.write(c.path));
        EXPECT_EQ(f.last.error, DocumentMessage::plain(DocumentMessage::Form::Warning,
                                                       QString::fromUtf8(c.message)));
        EXPECT_EQ(f.table.FunctionsDirty, 1);
    }
    // Both existing files keep "previous" even with the overwrite confirmed.
    EXPECT_EQ(FileBytes(plain), QByteArray("previous"));
    EXPECT_EQ(FileBytes(markup), QByteArray("previous"));
    EXPECT_FALSE(QFileInfo::exists(f.temp(QStringLiteral("doc.txt"))));
}

}  // namespace
