/*
 * Exercises AddFunc, DeleteCustomFunction, module lookup, recompiling and the editor's module file
 * commands against a fresh ModuleSlots and FunctionTable per test. AddFunc is driven through the
 * fixture's add helper, and each test inspects the stored CustomFunction records, the result's
 * index and appended flags, and the outcome's error or question. Function indexes in results are
 * one-based, while module lists are read zero-based, so index 1 is element [0]. Dirty flags on
 * both containers show which module kinds count as document changes.
 */
#include "document/add_func.h"
#include "core/error_table.h"
#include "document/record_builder.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Builds the record a stored function is expected to equal, deriving its head from the name and
// parameter count the same way for every expected value.
CustomFunction function(const QString& name, int paramCount, const QString& body,
                        const QString& code) {
    return CustomFunction{name, FunctionHead(name, paramCount), paramCount, body, code};
}

// Each test starts with empty modules and an empty table; add supplies the common request: startup
// module, edit mode 1, nothing selected, no redefinition.
struct AddFuncFixture : ::testing::Test {
    AddFuncResult add(const QString& name, const QString& letters, const QString& body,
                      int module = StartupModule, int editMode = 1, int selected = 0,
                      bool redefine = false) {
        // Default DisplayLetters, so typed parameter letters are mapped onto the standard x, y
        // letters.
        return AddFunc(AddFuncRequest{module, editMode, selected, name, letters, body, redefine},
                       modules, table, DisplayLetters{});
    }

    ModuleSlots modules;
    FunctionTable table;
};

// The name is lowercased and the typed letters u, v are replaced by x, y in both the body and the
// compiled postfix code, so "u*v+1" is stored as "x*y+1" with code "x,y,*,1,+".
TEST_F(AddFuncFixture, TypedLettersBecomeCanonical) {
    const AddFuncResult result =
        add(QStringLiteral("G"), QStringLiteral("u, v"), QStringLiteral("u*v+1"));
    ASSERT_TRUE(result.stored());
    EXPECT_TRUE(result.appended);
    // The first function appended to an empty module gets index 1.
    EXPECT_EQ(result.index, 1);
    EXPECT_EQ(
        modules.module(StartupModule).first(),
        function(QStringLiteral("g"), 2, QStringLiteral("x*y+1"), QStringLiteral("x,y,*,1,+")));
    EXPECT_TRUE(result.outcome.error.isEmpty());
    EXPECT_FALSE(result.outcome.question);
    // Adding to the startup module leaves ModuleDirty at 0, unlike the external and embedded
    // modules in the dirty-flag test.
    EXPECT_EQ(modules.ModuleDirty, 0);
}

// The system module is given an f first, so that "F", after lowercasing, collides with a name
// already defined elsewhere.
TEST_F(AddFuncFixture, RefusalsSayWhyAndStoreNothing) {
    modules.module(SystemModule)
        .append(function(QStringLiteral("f"), 1, QStringLiteral("x"), QStringLiteral("x")));
    const struct {
        const char* name;
        const char* letters;
        const char* body;
        const char* message;  // a warning of its own, or the text of error `number`
        int position;
        // Only the parameter-count case carries an error number; every other refusal is a warning
        // with its own text and number 0.
        int number = 0;
    } cases[] = {
        {"2f", "x", "x", "函数名称有误!", 0},
        {"", "x", "x", "函数名称有误!", 0},
        {"PI", "x", "x", "函数名称有误!", 0},  // constants and the constant letter win
        {"e", "x", "x", "函数名称有误!", 0},
        {"rnd", "x", "x", "函数名称有误!", 0},
        {"a", "x", "x", "函数名称有误!", 0},
        {"g", "x", "x+$", "函数体有误!", 3},
        {"g", "x", "", "函数体有误!", 1},
        {"g", "a,b,c,d", "a", "自定义函数最多只能有3个参数!", 0, ErrorNumber::TooManyParameters},
        {"sin", "x", "x", "函数已定义!", 0},
        {"F", "x", "x", "函数已定义!", 0},  // the system module's f
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const AddFuncResult result =
            add(QString::fromUtf8(c.name), QString::fromUtf8(c.letters), QString::fromUtf8(c.body));
        EXPECT_FALSE(result.stored());
        // The position is one-based within the body: "x+$" fails at 3, the '$', and an empty body
        // fails at 1; name refusals report 0.
        EXPECT_EQ(result.bodyErrorPosition, c.position);
        EXPECT_EQ(result.outcome.error, (DocumentMessage{DocumentMessage::Form::Warning, c.number,
                                                         QString::fromUtf8(c.message), QString()}));
        // A refusal must store nothing in the startup module.
        EXPECT_TRUE(modules.module(StartupModule).isEmpty());
    }
}

// f lands at index 1 and h at index 2, so the later checks can tell an in-place replacement from
// an append.
TEST_F(AddFuncFixture, ExistingNameAsksBeforeRedefiningInPlace) {
    ASSERT_TRUE(add(QStringLiteral("f"), QStringLiteral("x"), QStringLiteral("x")).stored());
    ASSERT_TRUE(add(QStringLiteral("h"), QStringLiteral("x"), QStringLiteral("2x")).stored());

    const AddFuncResult asking =
        add(QStringLiteral("f"), QStringLiteral("x"), QStringLiteral("x+1"));
    EXPECT_FALSE(asking.stored());
    // Re-adding an existing name in edit mode 1 without redefine stores nothing and returns the
    // confirmation question instead of an error.
    EXPECT_EQ(asking.outcome.question, RedefineConfirmation);
    EXPECT_EQ(RedefineConfirmation.message.text, QStringLiteral("函数已存在,重新定义?"));
    EXPECT_TRUE(asking.outcome.error.isEmpty());
    EXPECT_EQ(modules.module(StartupModule)[0].Body, QStringLiteral("x"));

    const AddFuncResult redefined = add(QStringLiteral("f"), QStringLiteral("x"),
                                        QStringLiteral("x+1"), StartupModule, 1, 0, true);
    EXPECT_TRUE(redefined.stored());
    EXPECT_FALSE(redefined.appended);
    EXPECT_EQ(redefined.index, 1);
    EXPECT_EQ(modules.module(StartupModule).size(), 2);
    EXPECT_EQ(modules.module(StartupModule)[0].Body, QStringLiteral("x+1"));

    // Modifying the selected function itself asks nothing.
    const AddFuncResult modified =
        add(QStringLiteral("f"), QStringLiteral("x"), QStringLiteral("x+2"), StartupModule, 2, 1);
    EXPECT_TRUE(modified.stored());
    EXPECT_FALSE(modified.outcome.question);
    // Modifying under a new name renames the selected function.
    EXPECT_TRUE(
        add(QStringLiteral("k"), QStringLiteral("x"), QStringLiteral("x"), StartupModule, 2, 2)
            .stored());
    // Selected 2 is h, so renaming it to k rewrites element [1].
    EXPECT_EQ(modules.module(StartupModule)[1].Name, QStringLiteral("k"));
}

// The external module marks only the modules dirty; the embedded module marks both the modules and
// the function table, because it lives inside the document.
TEST_F(AddFuncFixture, ChangesToDocumentModulesMarkThemDirty) {
    ASSERT_TRUE(add(QStringLiteral("e1"), QStringLiteral("x"), QStringLiteral("x"), ExternalModule)
                    .stored());
    EXPECT_EQ(modules.ModuleDirty, 1);
    EXPECT_EQ(table.FunctionsDirty, 0);
    // Reset so the next check sees only the embedded add's effect.
    modules.ModuleDirty = 0;
    ASSERT_TRUE(add(QStringLiteral("m1"), QStringLiteral("x"), QStringLiteral("x"), EmbeddedModule)
                    .stored());
    EXPECT_EQ(modules.ModuleDirty, 1);
    EXPECT_EQ(table.FunctionsDirty, 1);

    // The external module holds one function, so index 2 is refused and index 1 deletes it.
    EXPECT_FALSE(DeleteCustomFunction(ExternalModule, 2, modules, table));
    EXPECT_TRUE(DeleteCustomFunction(ExternalModule, 1, modules, table));
    EXPECT_TRUE(modules.module(ExternalModule).isEmpty());
}

TEST_F(AddFuncFixture, FullModuleAcceptsNoMore) {
    // Filling the module directly bypasses AddFunc's checks, reaching exactly MaxFunctions
    // entries.
    for (int i = 0; i < ModuleSlots::MaxFunctions; ++i)
        modules.module(ExternalModule)
            .append(function(QStringLiteral("f%1").arg(i), 1, QStringLiteral("x"),
                             QStringLiteral("x")));
    const AddFuncResult result =
        add(QStringLiteral("g"), QStringLiteral("x"), QStringLiteral("x"), ExternalModule);
    EXPECT_FALSE(result.stored());
    EXPECT_EQ(result.outcome.error.text, QStringLiteral("自定义函数已满!"));
    // The refused add must not grow the module past its limit.
    EXPECT_EQ(modules.module(ExternalModule).size(), ModuleSlots::MaxFunctions);
}

// The same name sits in the external and startup modules; the lookup returns the startup one, so
// the startup module is searched before the external module.
TEST_F(AddFuncFixture, CompilerFindsModulesInOrderFirstMatchWins) {
    modules.module(ExternalModule)
        .append(function(QStringLiteral("f"), 1, QStringLiteral("3x"), QStringLiteral("3,x,*")));
    modules.module(StartupModule)
        .append(function(QStringLiteral("f"), 1, QStringLiteral("2x"), QStringLiteral("2,x,*")));
    const auto found = modules.findCustomFunction(u"f");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->module, StartupModule);
    // The found index is one-based, like AddFunc's result index.
    EXPECT_EQ(found->index, 1);
    EXPECT_EQ(found->code, QStringLiteral("2,x,*"));
    EXPECT_FALSE(modules.findCustomFunction(u"g"));
}

TEST_F(AddFuncFixture, RecompilingStopsAtTheFirstRecordThatNoLongerCompiles) {
    modules.module(ExternalModule)
        .append(function(QStringLiteral("f"), 1, QStringLiteral("2x"), QStringLiteral("2,x,*")));
    // Table slots are addressed from 1, and FunctionCount 3 makes slots 1 to 3 the records to
    // recompile.
    table.FunctionCount = 3;
    table[1].Code = QStringLiteral("y,x,f");
    table[1].Definition = QStringLiteral("f[x]");
    table[2].Code = QStringLiteral("x,old");
    table[2].Definition = QStringLiteral("g[y]");
    table[3].Code = QStringLiteral("y,old");
    table[3].Definition = QStringLiteral("f[x]");

    // Record 1 recompiles "f[x]" to "y,2,x,*" by expanding f's code inline; record 2 references
    // the undefined g and fails, so record 3 is never reached and keeps its old code even though
    // it would compile.
    const DocumentOutcome outcome = RecompileExpressionRecords(table, modules, DisplayLetters{});
    EXPECT_FALSE(outcome);
    EXPECT_EQ(table[1].Code, QStringLiteral("y,2,x,*"));
    // Three tokens: the expansion 2, x, * after the leading y.
    EXPECT_EQ(table[1].TokenCount, 3);
    EXPECT_EQ(table[2].Code, QStringLiteral("x,old"));
    EXPECT_EQ(table[3].Code, QStringLiteral("y,old"));
    EXPECT_EQ(outcome.error,
              DocumentMessage::plain(
                  DocumentMessage::Form::Information,
                  QStringLiteral("您的函数需要修改,因为您引用的那些自定义函数已不存在!")));
}

TEST_F(AddFuncFixture, EditorFileCommandsTakeOnlyModuleFiles) {
    QTemporaryDir dir;
    DocumentContext context{table, modules};
    // Placing the startup module path in the temporary folder lets the third refused case collide
    // with it.
    modules.StartupModulePath = dir.filePath(QStringLiteral("startup.krmx"));
    modules.module(ExternalModule)
        .append(function(QStringLiteral("e"), 1, QStringLiteral("x"), QStringLiteral("x")));
    const struct {
        const char* file;
        const char* message;
    } refused[] = {
        {"doc.krx", "函数模板只能保存为 .krmx 或 .krm 文件!"},
        {"doc.kr", "函数模板只能保存为 .krmx 或 .krm 文件!"},
        {"startup.krmx", "这是系统或启动函数模板的文件,不能用来保存外部函数模板!"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.file);
        const QString path = dir.filePath(QString::fromUtf8(c.file));
        // Every refusal here happens before anything is written, so no file appears at the path.
        const DocumentOutcome outcome = WriteExternalModule(path, context);
        EXPECT_FALSE(outcome);
        EXPECT_EQ(outcome.error, DocumentMessage::plain(DocumentMessage::Form::Warning,
                                                        QString::fromUtf8(c.message)));
        EXPECT_FALSE(QFile::exists(path));
    }

    // A functions document chosen in the editor's Open must not replace the table.
    const QString document = dir.filePath(QStringLiteral("doc.krx"));
    // A one-record document is written so that the editor's Open has a functions document to
    // reject.
    table.FunctionCount = 1;
    table[1].Definition = QStringLiteral("x");
    table[1].Code = QStringLiteral("y,x");
    ASSERT_TRUE(WriteDocument(document, context));
    // Zeroing the count makes any wrong load of the document visible as a nonzero count.
    table.FunctionCount = 0;
    const DocumentOutcome notAModule = ReadExternalModule(document, context);
    EXPECT_FALSE(notAModule);
    EXPECT_EQ(table.FunctionCount, 0);
    // The refusal is an error report with no accompanying warnings, and the table is left as it
    // was.
    EXPECT_EQ(notAModule.error, DocumentMessage::report(ErrorNumber::NotAModule));
    EXPECT_TRUE(notAModule.warnings.isEmpty());

    const QString module = dir.filePath(QStringLiteral("m.krm"));
    // A successful write also records the file as the external module's path.
    ASSERT_TRUE(WriteExternalModule(module, context));
    EXPECT_EQ(modules.ExternalModulePath, module);
    // Clearing both the module and its path makes the read responsible for restoring them and for
    // switching UseExternalModule on.
    modules.module(ExternalModule).clear();
    modules.ExternalModulePath.clear();
    ASSERT_TRUE(ReadExternalModule(module, context));
    EXPECT_EQ(modules.ExternalModulePath, module);
    EXPECT_EQ(modules.UseExternalModule, 1);
    EXPECT_EQ(modules.module(ExternalModule).size(), 1);
}

}  // namespace
