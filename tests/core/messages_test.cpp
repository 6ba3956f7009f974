/*
 * Checks the string table and the errors raised from it. It also checks the layout and buttons of
 * error reports through the scripted message service. The remaining checks cover the default
 * answer of a button set, that ShellOpen goes through whatever ShellService is installed, and the
 * numbers and texts that checked arithmetic raises.
 */
#include "core/messages.h"
#include "core/checked_arithmetic.h"
#include "core/program_error.h"
#include "core/shell_service.h"
#include "core/string_table.h"
#include "support/scripted_message_service.h"

#include <gtest/gtest.h>

TEST(Messages, StringTableAndRaisedErrors) {
    EXPECT_EQ(StringTableText(64002), QStringLiteral("打开文件时发生未知错误"));
    // A number missing from the table gives an empty text rather than an error.
    EXPECT_TRUE(StringTableText(12345).isEmpty());
    try {
        // RaiseStringError throws a ProgramError that carries the number and that number's table
        // text.
        RaiseStringError(61103);
        FAIL() << "no error raised";
    } catch (const ProgramError& error) {
        EXPECT_EQ(error.number(), 61103);
        EXPECT_EQ(error.description(), QStringLiteral("非法字符"));
    }
}

TEST(Messages, ErrorReportTextAndButtons) {
    // The scripted service answers from its queue and records each message it is asked to show.
    ScriptedMessageService messages;
    messages.queueAnswer(MessageAnswer::Retry);
    // The report returns the answer of the shown message, here the queued Retry.
    EXPECT_EQ(ShowErrorReport(ProgramError(64002, StringTableText(64002)), 50,
                              QStringLiteral("文件: a.krx")),
              MessageAnswer::Retry);
    ShowErrorReport(ProgramError(0, QStringLiteral("x")), 50);
    ASSERT_EQ(messages.shown().size(), 2);
    // The text is the number line, a blank line, the description, then CRLF CRLF and the extra
    // text.
    EXPECT_EQ(messages.shown()[0].text,
              QStringLiteral("运行时错误 '64002':\n\n打开文件时发生未知错误\r\n\r\n文件: a.krx"));
    // For a nonzero number the caller's flags pass through unchanged.
    EXPECT_EQ(messages.shown()[0].flags, 50);
    EXPECT_EQ(messages.shown()[1].flags, 48);  // number 0: only an OK button
}

TEST(Messages, DefaultAnswers) {
    EXPECT_EQ(DefaultAnswer(MessageFlags::YesNo), MessageAnswer::Yes);
    // The answer follows the default button: the first unless DefaultButton2 or DefaultButton3
    // picks another. Flags of 0 mean a lone OK.
    EXPECT_EQ(DefaultAnswer(MessageFlags::YesNo | MessageFlags::DefaultButton2), MessageAnswer::No);
    EXPECT_EQ(DefaultAnswer(MessageFlags::YesNoCancel | MessageFlags::DefaultButton3),
              MessageAnswer::Cancel);
    EXPECT_EQ(DefaultAnswer(0), MessageAnswer::Ok);
}

TEST(Messages, ShellOpenGoesThroughTheInstalledService) {
    struct Recorder : ShellService {
        QStringList targets;
        bool open(const QString& target) override {
            targets.append(target);
            return target.startsWith(QStringLiteral("https:"));
        }
    } recorder;
    // The recorder is a local, so it is uninstalled again before it leaves scope.
    InstallShellService(&recorder);
    // ShellOpen returns whatever the installed service returns.
    EXPECT_TRUE(ShellOpen(QStringLiteral("https://example.org/")));
    EXPECT_FALSE(ShellOpen(QStringLiteral("/nonexistent/help.html")));
    InstallShellService(nullptr);
    EXPECT_EQ(recorder.targets.size(), 2);
}

TEST(Messages, CheckedArithmeticRaisesTheFaultTheUserSees) {
    // Returns (0, empty) when the operation raised nothing.
    const auto faultOf = [](auto operation) {
        try {
            operation();
        } catch (const ProgramError& error) {
            return std::make_pair(error.number(), error.description());
        }
        return std::make_pair(0, QString());
    };
    EXPECT_EQ(faultOf([] { Checked::Divide(1, 0); }),
              std::make_pair(11, QStringLiteral("除数为零")));
    // 0/0 raises 6, the same number as the overflowing product below, and not 11.
    EXPECT_EQ(faultOf([] { Checked::Divide(0, 0); }).first, 6);
    EXPECT_EQ(faultOf([] { Checked::Sqrt(-1); }),
              std::make_pair(5, QStringLiteral("无效的过程调用或参数")));
    EXPECT_EQ(faultOf([] { Checked::Multiply(1e200, 1e200); }),
              std::make_pair(6, QStringLiteral("溢出")));
    EXPECT_EQ(faultOf([] { Checked::Divide(6, 3); }).first, 0);
    EXPECT_EQ(Checked::Sqrt(4), 2);
    EXPECT_EQ(FaultDescription(11), QStringLiteral("除数为零"));
}
