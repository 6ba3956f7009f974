#pragma once

#include "core/program_error.h"

#include <QString>

// Flag and answer values of the message routines (the Windows message box values, which
// stored behaviour and callers rely on).
namespace MessageFlags {
inline constexpr int Ok = 0, OkCancel = 1, AbortRetryIgnore = 2, YesNoCancel = 3, YesNo = 4,
                     RetryCancel = 5;
inline constexpr int IconCritical = 16, IconQuestion = 32, IconExclamation = 48,
                     IconInformation = 64;
inline constexpr int DefaultButton2 = 256, DefaultButton3 = 512;
inline constexpr int ButtonMask = 0x0F, IconMask = 0xF0;
// How commands report an error they ran into: Abort/Retry/Ignore with the exclamation icon.
inline constexpr int ErrorReport = AbortRetryIgnore | IconExclamation;
}  // namespace MessageFlags

namespace MessageAnswer {
inline constexpr int Ok = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7;
}

// Where user messages go: a message box in the window program, stderr in curvista-cli,
// a scripted queue of answers in tests. Returns the answer code of the button pressed.
class MessageService {
public:
    virtual ~MessageService() = default;
    virtual int showMessage(const QString& text, int flags, const QString& caption) = 0;
};

// Writes every message to stderr and answers with the box's default button.
class ConsoleMessageService : public MessageService {
public:
    int showMessage(const QString& text, int flags, const QString& caption) override;
};

// The service every message routine uses; a ConsoleMessageService until one is installed.
// The installer keeps ownership and reinstalls nullptr (back to the console) before it dies.
void InstallMessageService(MessageService* service);
MessageService& CurrentMessageService();

// The answer a box with these flags gives when it is simply confirmed (its default button).
int DefaultAnswer(int flags);

int ShowMessage(const QString& text, int flags = 0, const QString& caption = QString());
int ShowStringMessage(int number, int flags, const QString& caption = QString());
int ShowStringInfo(int number);
// The report text: "运行时错误 '<n>':", two line feeds, the description, and the context
// after two CR LF pairs when there is one.
QString ErrorReportText(const ProgramError& error, const QString& context = QString());
int ShowErrorReport(const ProgramError& error, int flags, const QString& context = QString());
