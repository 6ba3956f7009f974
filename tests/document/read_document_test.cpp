/*
 * Tests ReadDocument through DocumentFixture. It covers every record kind in both document forms,
 * older versions, the module slots, external and embedded modules, and how warnings, questions and
 * errors are reported. A read fills the table or one module slot, posts statuses and recent files
 * to RecordingEvents, and returns an outcome whose warnings keep the order in which they arose.
 * Questions go to ScriptedAnswers, so each test queues its confirmations before reading and checks
 * what was asked afterwards.
 */
#include "document_test_support.h"

#include "core/constants.h"
#include "core/error_table.h"
#include "document/function_list.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

// Holds only the fields that differ between record kinds; the first and fifth records are checked
// in full further down.
struct ExpectedRecord {
    const char* code;
    const char* definition;
    int tokenCount;
    int tokenCount2;
    int showAsymptotes;
    int showDirectrix;
};

// For expression records TokenCount matches the code tokens after the kind marker; for example,
// y,x,2,^,x,sin,3,/,- has 8. A parametric record splits its count between its two parts, 2 and 4.
// Among the conics, QE and QP show the directrix, QH the asymptotes and Quad both.
const ExpectedRecord allKinds[] = {
    {"y,x,2,^,x,sin,3,/,-", "x^2-sin[x]/3", 8, 0, 0, 0},
    {"x,x,2,^,a,+", "y^2+a", 5, 0, 0, 0},
    {"P,2,3,x,*,cos,*", "2cos[3θ]", 6, 0, 0, 0},
    {"B,x,2,/", "ρ/2", 3, 0, 0, 0},
    {"C;t;x,cos;2,x,*,sin", "cos[t];sin[2t]", 2, 4, 0, 0},
    {"Line,0,0,1,2,3,-4.5,", "Line,0,0,1,2,3,-4.5,", 2, 0, 0, 0},
    {"QC,1,-2,3", "QC,1,-2,3", 0, 0, 0, 0},
    {"QE,3,2,0,0,1", "QE,3,2,0,0,1", 0, 0, 0, 1},
    {"QH,1,1,0,0,2,1,0", "QH,1,1,0,0,2,1,0", 0, 0, 1, 0},
    {"QP,2,1,0,0,1", "QP,2,1,0,0,1", 0, 0, 0, 1},
    {"Quad,1,0,-1,0,0,-1,1,1", "Quad,1,0,-1,0,0,-1,1,1", 0, 0, 1, 1},
};

class AllKindsTest : public ::testing::TestWithParam<const char*> {};

TEST_P(AllKindsTest, EveryKindAndFieldIsRead) {
    DocumentFixture f;
    ASSERT_TRUE(f.read(DataPath(QString::fromUtf8(GetParam()))));
    EXPECT_TRUE(f.last.warnings.isEmpty()) << ::testing::PrintToString(f.last);
    ASSERT_EQ(f.table.FunctionCount, int(std::size(allKinds)));
    for (int slot = 1; slot <= f.table.FunctionCount; ++slot) {
        const ExpectedRecord& e = allKinds[slot - 1];
        const FunctionRecord& r = f.table[slot];
        SCOPED_TRACE(e.code);
        EXPECT_EQ(r.Code, QString::fromUtf8(e.code));
        EXPECT_EQ(r.Definition, QString::fromUtf8(e.definition));
        EXPECT_EQ(r.TokenCount, e.tokenCount);
        EXPECT_EQ(r.TokenCount2, e.tokenCount2);
        EXPECT_EQ(r.ShowAsymptotes, e.showAsymptotes);
        EXPECT_EQ(r.ShowDirectrix, e.showDirectrix);
    }
    const FunctionRecord& y = f.table[1];
    // An unbounded range is read as ±NoBound.
    EXPECT_EQ(y.RangeBegin, -NoBound);
    EXPECT_EQ(y.RangeEnd, NoBound);
    EXPECT_EQ(y.ConstA, 0.5);
    EXPECT_EQ((std::array{y.D1Show, y.D1Colour, y.D1Width, y.D2Show, y.D2Colour, y.D2Width}),
              (std::array{1, 255, 2, 0, 65280, 1}));
    EXPECT_EQ((std::array{y.IntShow, y.IntColour, y.IntWidth}), (std::array{1, 16711680, 3}));
    EXPECT_EQ(y.IntStartX, -1.5);
    EXPECT_EQ(y.IntStartY, 2.25);
    EXPECT_EQ((std::array{y.Colour, y.Width, y.Visible, y.DrawLines}),
              (std::array{8421504, 2, 1, 1}));
    const FunctionRecord& parametric = f.table[5];
    EXPECT_EQ(parametric.RangeBegin, -3.14159265358979);
    EXPECT_EQ(
        (std::array{parametric.Colour, parametric.Width, parametric.Visible, parametric.DrawLines}),
        (std::array{12345, 2, 1, 0}));
    EXPECT_EQ(f.table[4].Visible, 0);
    // Reading a document clears the dirty mark and drops any use of an external module.
    EXPECT_EQ(f.table.FunctionsDirty, 0);
    EXPECT_EQ(f.modules.UseExternalModule, 0);
    EXPECT_EQ(f.events.statuses.first(), QStringLiteral("正在读取文件..."));
    // The document's path is added to the recent files; reading a module, as tested below, adds
    // none.
    EXPECT_EQ(f.events.recentFiles, QStringList{DataPath(QString::fromUtf8(GetParam()))});
}

INSTANTIATE_TEST_SUITE_P(BothForms, AllKindsTest,
                         ::testing::Values("all_kinds.kr", "all_kinds.krx"));

TEST(ReadDocument, DisplayLettersReplaceCanonicalOnes) {
    DocumentFixture f;
    f.context.letters.LetterX = QStringLiteral("t");
    f.context.letters.LetterY = QStringLiteral("u");
    f.context.letters.LetterRho = QStringLiteral("r");
    f.context.letters.LetterTheta = QStringLiteral("s");
    ASSERT_TRUE(f.read(DataPath(QStringLiteral("all_kinds.kr"))));
    const QStringList lines = LoadFuncList(f.table, f.context.letters);
    // The parametric line keeps the literal x and y while the other lines take the display
    // letters.
    EXPECT_EQ(lines.mid(0, 5),
              (QStringList{QStringLiteral("u=t^2-sin[t]/3"), QStringLiteral("t=u^2+a"),
                           QStringLiteral("r=2cos[3s]"), QStringLiteral("s=r/2"),
                           QStringLiteral("x=cos[t];y=sin[2t]")}));
    // The code does not depend on the display letters.
    EXPECT_EQ(f.table[1].Code, QString::fromUtf8(allKinds[0].code));
}

TEST(ReadDocument, OlderVersionsGetDefaultsForMissingItems) {
    DocumentFixture f;
    f.modules.UseExternalModule = 1;
    f.modules.ExternalModulePath = QStringLiteral("/old/m.krm");
    // The module use set beforehand is cleared, because this document names no module. Items
    // missing from the old version take defaults, such as DrawLines 1.
    ASSERT_TRUE(f.read(DataPath(QStringLiteral("version1.kr"))));
    ASSERT_EQ(f.table.FunctionCount, 2);
    EXPECT_EQ(f.table[1].DrawLines, 1);
    EXPECT_EQ(f.table[2].DrawLines, 1);
    EXPECT_EQ(f.table[1].D1Show, 0);
    EXPECT_EQ(f.table[2].Visible, 0);
    EXPECT_EQ(f.table[2].TokenCount, 1);
    EXPECT_EQ(f.modules.UseExternalModule, 0);
    EXPECT_TRUE(f.modules.ExternalModulePath.isEmpty());

    // A later version carries the derivative and integral settings, which are read, while other
    // items still take defaults.
    ASSERT_TRUE(f.read(DataPath(QStringLiteral("version5.kr"))));
    ASSERT_EQ(f.table.FunctionCount, 1);
    EXPECT_EQ(f.table[1].D1Show, 1);
    EXPECT_EQ(f.table[1].IntShow, 1);
    EXPECT_EQ(f.table[1].IntStartX, 0.5);
    EXPECT_EQ(f.table[1].DrawLines, 1);
    EXPECT_EQ(f.table[1].Visible, 1);
}

TEST(ReadDocument, ModulesGoIntoTheirSlots) {
    const struct {
        const char* file;
        int slot;
        int module;
    } cases[] = {
        {"module.krm", ReadExternal, ExternalModule}, {"module.krmx", ReadExternal, ExternalModule},
        {"module.krm", ReadSystem, SystemModule},     {"module.krmx", ReadStartup, StartupModule},
        {"module.krm", ReadStartup, StartupModule},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " slot " + std::to_string(c.slot));
        DocumentFixture f;
        f.modules.ModuleDirty = 1;
        ASSERT_TRUE(f.read(DataPath(QString::fromUtf8(c.file)), c.slot));
        // dist is stored with its head, its parameter count 2, its body and its compiled body
        // code.
        const QList<CustomFunction>& functions = f.modules.module(c.module);
        ASSERT_EQ(functions.size(), 3);
        EXPECT_EQ(functions[1], (CustomFunction{QStringLiteral("dist"), QStringLiteral("dist[x,y]"),
                                                2, QStringLiteral("sqrt[x^2+y^2]"),
                                                QStringLiteral("x,2,^,y,2,^,+,sqrt")}));
        // Function names may use non-Latin letters.
        EXPECT_EQ(functions[2].Name, QStringLiteral("ρ2"));
        EXPECT_EQ(f.modules.ModuleDirty, 0);
        EXPECT_EQ(f.modules.UseExternalModule, c.slot == ReadExternal ? 1 : 0);
        // A module read posts one status and adds no recent file.
        EXPECT_EQ(f.events.statuses, QStringList{QStringLiteral("正在加载函数模块...")});
        EXPECT_TRUE(f.events.recentFiles.isEmpty());
    }
}

TEST(ReadDocument, VersionOneModuleHeadsHaveOneParameter) {
    DocumentFixture f;
    ASSERT_TRUE(f.read(DataPath(QStringLiteral("module_v1.krm"))));
    // In a version-one module each head is given a single parameter.
    EXPECT_EQ(f.modules.module(ExternalModule).first(),
              (CustomFunction{QStringLiteral("half"), QStringLiteral("half[x]"), 1,
                              QStringLiteral("x/2"), QStringLiteral("x,2,/")}));
}

TEST(ReadDocument, ExternalModuleIsReadRelativeToTheDocument) {
    for (const char* name : {"uses_module.kr", "uses_module.krx"}) {
        SCOPED_TRACE(name);
        DocumentFixture f;
        // The copy puts the modules folder next to the document, so its relative module path
        // resolves inside the temporary folder.
        const QString path = f.copyOfFixture(QString::fromUtf8(name));
        ASSERT_TRUE(f.read(path));
        EXPECT_EQ(f.modules.UseExternalModule, 1);
        const QString module = QString::fromUtf8(name).endsWith(u'x')
                                   ? QStringLiteral("modules/ext.krmx")
                                   : QStringLiteral("modules/ext.krm");
        // The stored relative path comes back as the absolute path of the copy.
        EXPECT_EQ(f.modules.ExternalModulePath, f.temp(module));
        EXPECT_EQ(f.modules.module(ExternalModule).size(), 2);
        // The variable y compiles to the first placeholder, x.
        EXPECT_EQ(f.table[1].Code, QStringLiteral("x,2,x,*,1,2,x,*,+,+"));
    }
}

TEST(ReadDocument, EmbeddedModuleComesWithItsDocument) {
    DocumentFixture f;
    ASSERT_TRUE(f.read(DataPath(QStringLiteral("embedded.krx"))));
    EXPECT_EQ(f.modules.module(EmbeddedModule).size(), 2);
    EXPECT_EQ(f.table[1].Code, QStringLiteral("y,x,2,^,x,2,^,1,2,^,+,sqrt,+"));
    // An embedded module adds its own loading statuses between reading the file and loading the
    // functions.
    EXPECT_EQ(f.events.statuses,
              (QStringList{QStringLiteral("正在读取文件..."), QStringLiteral("正在加载函数模块..."),
                           QStringLiteral("正在加载函数...")}));
    // A plain document carries none: reading one drops the embedded functions.
    ASSERT_TRUE(f.read(DataPath(QStringLiteral("all_kinds.kr"))));
    EXPECT_TRUE(f.modules.module(EmbeddedModule).isEmpty());
}

TEST(ReadDocument, ByteOrderMarkAndNewerCompatibleVersion) {
    DocumentFixture f;
    ASSERT_TRUE(f.read(DataPath(QStringLiteral("bom.krx"))));
    EXPECT_EQ(f.table.FunctionCount, 1);
    EXPECT_TRUE(f.last.warnings.isEmpty());
    ASSERT_TRUE(f.read(DataPath(QStringLiteral("newer_compatible.krx"))));
    EXPECT_EQ(f.last.warnings, QList{DocumentMessage::numbered(DocumentMessage::Form::Information,
                                                               ErrorNumber::NewerVersionNotice)});
    EXPECT_TRUE(f.scripted.asked.isEmpty());
}

TEST(ReadDocument, IllegalCharacterInDocumentAsksWhetherToGoOn) {
    const QString path = DataPath(QStringLiteral("bad_expression.krx"));
    const QString detail =
        QStringLiteral("文件: ") + path + QStringLiteral("\r\n表达式 x+$ 中的第 3 个字符 $");
    const DocumentQuestion goOn{DocumentMessage::report(ErrorNumber::AskContinue, detail), true};
    {
        DocumentFixture f;
        f.scripted.confirmations = {false};
        EXPECT_FALSE(f.read(path));
        // Declining is the end of it: no error follows.
        EXPECT_TRUE(f.last.error.isEmpty()) << ::testing::PrintToString(f.last);
        // Declining leaves the table empty.
        EXPECT_EQ(f.table.FunctionCount, 0);
        EXPECT_EQ(f.scripted.asked, QList{goOn});
    }
    {
        DocumentFixture f;
        f.scripted.confirmations = {true};
        EXPECT_TRUE(f.read(path));
        EXPECT_EQ(f.scripted.asked, QList{goOn});
        EXPECT_EQ(f.table.FunctionCount, 2);
        // Going on keeps the faulty definition as written, and the following record still
        // compiles.
        EXPECT_EQ(f.table[1].Definition, QStringLiteral("x+$"));
        EXPECT_EQ(f.table[2].Code, QStringLiteral("y,x"));
    }
}

TEST(ReadDocument, IllegalCharacterInModuleIsReportedOnceAndReadingGoesOn) {
    DocumentFixture f;
    ASSERT_TRUE(f.read(DataPath(QStringLiteral("bad_functions.krmx")), ReadStartup));
    EXPECT_EQ(f.modules.module(StartupModule).size(), 3);
    EXPECT_EQ(f.modules.module(StartupModule)[2].BodyCode, QStringLiteral("x,1,+"));
    // Each faulty function is not asked about separately: one report is added and names the file,
    // and the other functions are kept.
    EXPECT_EQ(Numbers(f.last.warnings), QList{ErrorNumber::CleanUpModule});
    EXPECT_EQ(f.last.warnings.first().form, DocumentMessage::Form::Report);
    EXPECT_TRUE(f.last.warnings.first().context.startsWith(QStringLiteral("文件: ")));
    EXPECT_TRUE(f.scripted.asked.isEmpty());
}

// The warnings of a read, in the order they arose: those before a question are handed to it
// so that the user sees them first; a module's own failure comes before the document's.
TEST(ReadDocument, WarningsKeepTheirOrderAroundQuestionsAndErrors) {
    DocumentFixture f;
    const QString newer = f.temp(QStringLiteral("newer.krx"));
    QByteArray bytes = FileBytes(DataPath(QStringLiteral("newer_compatible.krx")));
    // The edited bytes add an illegal character and a range bound of 1e400, which overflows a
    // double.
    bytes.replace("<def/y=x>", "<def/y=x+$>").replace("<begin/-1>", "<begin/1e400>");
    WriteFile(newer, bytes);
    f.scripted.confirmations = {true};
    ASSERT_TRUE(f.read(newer)) << ::testing::PrintToString(f.last);
    EXPECT_EQ(Numbers(f.last.warnings),
              (QList{ErrorNumber::NewerVersionNotice, ErrorNumber::Overflow}));
    EXPECT_EQ(Numbers({f.scripted.asked.first().message}), QList{ErrorNumber::AskContinue});
    // The range is read before the expression is compiled.
    EXPECT_EQ(f.scripted.warningsBefore, QList<qsizetype>{2});
    // The overflowing bound is read as 0.
    EXPECT_EQ(f.table[1].RangeBegin, 0);

    EXPECT_FALSE(f.read(DataPath(QStringLiteral("damaged/self_reference.krx"))));
    // The module's failure arrives as a warning, and the document then fails with its own error.
    EXPECT_EQ(f.last.warnings, QList{DocumentMessage::report(ErrorNumber::NotAModule)});
    EXPECT_EQ(f.last.error, DocumentMessage::report(ErrorNumber::MarkupModuleMissing));
}

TEST(ReadDocument, MissingFileFailsSilently) {
    DocumentFixture f;
    // Both a missing file and a folder fail with no error and no warning.
    for (const QString& path : {f.temp(QStringLiteral("nothing.krx")), f.dir.path()}) {
        EXPECT_FALSE(f.read(path));
        EXPECT_TRUE(f.last.error.isEmpty()) << ::testing::PrintToString(f.last);
        EXPECT_TRUE(f.last.warnings.isEmpty());
    }
}

TEST(ReadDocument, ModuleSlotsRefuseFunctionsDocuments) {
    DocumentFixture f;
    // Read into a module slot, a functions document fails with an error and leaves the table
    // untouched.
    EXPECT_FALSE(f.read(DataPath(QStringLiteral("all_kinds.krx")), ReadSystem));
    EXPECT_EQ(f.last.error, DocumentMessage::report(ErrorNumber::NotAModule));
    EXPECT_TRUE(f.last.warnings.isEmpty());
    EXPECT_EQ(f.table.FunctionCount, 0);
}

}  // namespace

namespace {

TEST(ReadDocument, ShippedSystemModuleCompiles) {
    DocumentFixture f;
    // The shipped system module lies outside the test data folder and is reached by a path
    // relative to it; it must read without warnings.
    ASSERT_TRUE(f.read(QStringLiteral(CURVISTA_TEST_DATA_DIR "/../../../resources/system.krmx"),
                       ReadSystem));
    EXPECT_TRUE(f.last.warnings.isEmpty());
    EXPECT_EQ(f.modules.module(SystemModule).size(), 8);
}

}  // namespace
