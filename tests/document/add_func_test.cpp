#include "document/add_func.h"
#include "document/record_builder.h"
#include "support/scripted_message_service.h"

#include <gtest/gtest.h>

namespace {

CustomFunction function(const QString& name, int paramCount, const QString& body,
                        const QString& code) {
    return CustomFunction{name, FunctionHead(name, paramCount), paramCount, body, code};
}

struct AddFuncFixture : ::testing::Test {
    AddFuncResult add(const QString& name, const QString& letters, const QString& body,
                      int module = StartupModule, int editMode = 1, int selected = 0) {
        return AddFunc(AddFuncRequest{module, editMode, selected, name, letters, body}, modules,
                       table, DisplayLetters{});
    }

    ScriptedMessageService messages;
    ModuleSlots modules;
    FunctionTable table;
};

TEST_F(AddFuncFixture, TypedLettersBecomeCanonical) {
    const AddFuncResult result =
        add(QStringLiteral("G"), QStringLiteral("u, v"), QStringLiteral("u*v+1"));
    ASSERT_TRUE(result.stored);
    EXPECT_TRUE(result.appended);
    EXPECT_EQ(result.index, 1);
    EXPECT_EQ(
        modules.module(StartupModule).first(),
        function(QStringLiteral("g"), 2, QStringLiteral("x*y+1"), QStringLiteral("x,y,*,1,+")));
    EXPECT_TRUE(messages.texts().isEmpty());
    EXPECT_EQ(modules.ModuleDirty, 0);
}

TEST_F(AddFuncFixture, RefusalsShowTheirMessageAndStoreNothing) {
    modules.module(SystemModule)
        .append(function(QStringLiteral("f"), 1, QStringLiteral("x"), QStringLiteral("x")));
    const struct {
        const char* name;
        const char* letters;
        const char* body;
        const char* message;
        int position;
    } cases[] = {
        {"2f", "x", "x", "函数名称有误!", 0},
        {"", "x", "x", "函数名称有误!", 0},
        {"g", "x", "x+$", "函数体有误!", 3},
        {"g", "x", "", "函数体有误!", 1},
        {"g", "a,b,c,d", "a", "自定义函数最多只能有3个参数!", 0},
        {"sin", "x", "x", "函数已定义!", 0},
        {"F", "x", "x", "函数已定义!", 0},  // the system module's f
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        const AddFuncResult result =
            add(QString::fromUtf8(c.name), QString::fromUtf8(c.letters), QString::fromUtf8(c.body));
        EXPECT_FALSE(result.stored);
        EXPECT_EQ(result.bodyErrorPosition, c.position);
        EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8(c.message)});
        EXPECT_TRUE(modules.module(StartupModule).isEmpty());
    }
}

TEST_F(AddFuncFixture, ExistingNameAsksBeforeRedefiningInPlace) {
    ASSERT_TRUE(add(QStringLiteral("f"), QStringLiteral("x"), QStringLiteral("x")).stored);
    ASSERT_TRUE(add(QStringLiteral("h"), QStringLiteral("x"), QStringLiteral("2x")).stored);

    messages.queueAnswer(MessageAnswer::No);
    EXPECT_FALSE(add(QStringLiteral("f"), QStringLiteral("x"), QStringLiteral("x+1")).stored);
    EXPECT_EQ(modules.module(StartupModule)[0].Body, QStringLiteral("x"));

    messages.queueAnswer(MessageAnswer::Yes);
    const AddFuncResult redefined =
        add(QStringLiteral("f"), QStringLiteral("x"), QStringLiteral("x+1"));
    EXPECT_TRUE(redefined.stored);
    EXPECT_FALSE(redefined.appended);
    EXPECT_EQ(redefined.index, 1);
    EXPECT_EQ(modules.module(StartupModule).size(), 2);
    EXPECT_EQ(modules.module(StartupModule)[0].Body, QStringLiteral("x+1"));
    EXPECT_EQ(messages.texts(), (QStringList{QStringLiteral("函数已存在,重新定义?"),
                                             QStringLiteral("函数已存在,重新定义?")}));

    // Modifying the selected function itself asks nothing.
    messages.clear();
    const AddFuncResult modified =
        add(QStringLiteral("f"), QStringLiteral("x"), QStringLiteral("x+2"), StartupModule, 2, 1);
    EXPECT_TRUE(modified.stored);
    EXPECT_TRUE(messages.texts().isEmpty());
    // Modifying under a new name renames the selected function.
    EXPECT_TRUE(
        add(QStringLiteral("k"), QStringLiteral("x"), QStringLiteral("x"), StartupModule, 2, 2)
            .stored);
    EXPECT_EQ(modules.module(StartupModule)[1].Name, QStringLiteral("k"));
}

TEST_F(AddFuncFixture, ChangesToDocumentModulesMarkThemDirty) {
    ASSERT_TRUE(
        add(QStringLiteral("e1"), QStringLiteral("x"), QStringLiteral("x"), ExternalModule).stored);
    EXPECT_EQ(modules.ModuleDirty, 1);
    EXPECT_EQ(table.FunctionsDirty, 0);
    modules.ModuleDirty = 0;
    ASSERT_TRUE(
        add(QStringLiteral("m1"), QStringLiteral("x"), QStringLiteral("x"), EmbeddedModule).stored);
    EXPECT_EQ(modules.ModuleDirty, 1);
    EXPECT_EQ(table.FunctionsDirty, 1);

    messages.queueAnswer(MessageAnswer::Yes);
    EXPECT_TRUE(DeleteCustomFunction(ExternalModule, 1, modules, table));
    EXPECT_TRUE(modules.module(ExternalModule).isEmpty());
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("确定删除?")});
}

TEST_F(AddFuncFixture, FullModuleAcceptsNoMore) {
    for (int i = 0; i < ModuleSlots::MaxFunctions; ++i)
        modules.module(ExternalModule)
            .append(function(QStringLiteral("f%1").arg(i), 1, QStringLiteral("x"),
                             QStringLiteral("x")));
    EXPECT_FALSE(
        add(QStringLiteral("g"), QStringLiteral("x"), QStringLiteral("x"), ExternalModule).stored);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("自定义函数已满!")});
    EXPECT_EQ(modules.module(ExternalModule).size(), ModuleSlots::MaxFunctions);
}

TEST_F(AddFuncFixture, CompilerFindsModulesInOrderFirstMatchWins) {
    modules.module(ExternalModule)
        .append(function(QStringLiteral("f"), 1, QStringLiteral("3x"), QStringLiteral("3,x,*")));
    modules.module(StartupModule)
        .append(function(QStringLiteral("f"), 1, QStringLiteral("2x"), QStringLiteral("2,x,*")));
    const auto found = modules.findCustomFunction(u"f");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->module, StartupModule);
    EXPECT_EQ(found->index, 1);
    EXPECT_EQ(found->code, QStringLiteral("2,x,*"));
    EXPECT_FALSE(modules.findCustomFunction(u"g"));
}

TEST_F(AddFuncFixture, RecompilingStopsAtTheFirstRecordThatNoLongerCompiles) {
    modules.module(ExternalModule)
        .append(function(QStringLiteral("f"), 1, QStringLiteral("2x"), QStringLiteral("2,x,*")));
    table.FunctionCount = 3;
    table[1].Code = QStringLiteral("y,x,f");
    table[1].Definition = QStringLiteral("f[x]");
    table[2].Code = QStringLiteral("x,old");
    table[2].Definition = QStringLiteral("g[y]");
    table[3].Code = QStringLiteral("y,old");
    table[3].Definition = QStringLiteral("f[x]");

    EXPECT_FALSE(RecompileExpressionRecords(table, modules, DisplayLetters{}));
    EXPECT_EQ(table[1].Code, QStringLiteral("y,2,x,*"));
    EXPECT_EQ(table[1].TokenCount, 3);
    EXPECT_EQ(table[2].Code, QStringLiteral("x,old"));
    EXPECT_EQ(table[3].Code, QStringLiteral("y,old"));
    EXPECT_EQ(messages.texts(),
              QStringList{QStringLiteral("您的函数需要修改,因为您引用的那些自定义函数已不存在!")});
}

}  // namespace
