/*
 * Routes every user message through one replaceable MessageService. Until another service is
 * installed, the fallback is a console service that prints to stderr and returns the default
 * button's answer. ShowMessage, ShowStringMessage, ShowStringInfo and ShowErrorReport all end in
 * CurrentMessageService().showMessage, so installing one service redirects all of them at once.
 * Error reports are first turned into text by ErrorReportText.
 */
#include "core/messages.h"

#include "core/program_error.h"
#include "core/string_table.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

// The installed service, not owned here; nullptr selects the console fallback.
MessageService* g_installed = nullptr;

}  // namespace

int DefaultAnswer(int flags) {
    using namespace MessageFlags;
    // Rows are the button sets (flags & ButtonMask, 0 to 5) and columns the default button. For
    // example, YesNoCancel | DefaultButton2 = 3 | 256 gives row 3, column 1, answer No.
    static constexpr int answers[6][3] = {
        {MessageAnswer::Ok, MessageAnswer::Ok, MessageAnswer::Ok},
        {MessageAnswer::Ok, MessageAnswer::Cancel, MessageAnswer::Cancel},
        {MessageAnswer::Abort, MessageAnswer::Retry, MessageAnswer::Ignore},
        {MessageAnswer::Yes, MessageAnswer::No, MessageAnswer::Cancel},
        {MessageAnswer::Yes, MessageAnswer::No, MessageAnswer::No},
        {MessageAnswer::Retry, MessageAnswer::Cancel, MessageAnswer::Cancel},
    };
    const int buttons = flags & ButtonMask;
    // DefaultButton3 is tested first, so flags with both bits set (768) choose the third button.
    const int index = (flags & DefaultButton3) ? 2 : (flags & DefaultButton2) ? 1 : 0;
    // Button codes 6 to 15 have no row and answer Ok.
    return buttons < 6 ? answers[buttons][index] : MessageAnswer::Ok;
}

int ConsoleMessageService::showMessage(const QString& text, int flags, const QString& caption) {
    const QString line = caption.isEmpty() ? text : caption + QStringLiteral(": ") + text;
    std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
    return DefaultAnswer(flags);
}

void InstallMessageService(MessageService* service) {
    g_installed = service;
}

MessageService& CurrentMessageService() {
    // Built on first use and kept for the rest of the run, so a reference to it never dangles.
    static ConsoleMessageService console;
    return g_installed ? *g_installed : console;
}

int ShowMessage(const QString& text, int flags, const QString& caption) {
    return CurrentMessageService().showMessage(text, flags, caption);
}

int ShowStringMessage(int number, int flags, const QString& caption) {
    return ShowMessage(StringTableText(number), flags, caption);
}

int ShowStringInfo(int number) {
    return ShowStringMessage(number, MessageFlags::IconInformation);
}

QString ErrorReportText(const ProgramError& error, const QString& context) {
    QString text = QCoreApplication::translate("Messages", "运行时错误 '") +
                   QString::number(error.number()) + QStringLiteral("':\n\n") + error.description();
    // The context is separated by CR LF pairs, while the number line ends in plain line feeds.
    if (!context.isEmpty()) text += QStringLiteral("\r\n\r\n") + context;
    return text;
}

int ShowErrorReport(const ProgramError& error, int flags, const QString& context) {
    // Error number 0 clears only the button bits, so the box becomes a plain Ok box and keeps its
    // icon: ErrorReport (2 | 48) becomes 48.
    if (error.number() == 0) flags &= ~MessageFlags::ButtonMask;
    return ShowMessage(ErrorReportText(error, context), flags);
}
