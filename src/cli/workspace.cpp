/*
 * Connects the document commands to stderr. StderrMessages serves messages for as long as it
 * exists. DocumentPrinter prints warnings without repeats and answers questions without asking
 * anyone. Workspace loads the system and startup modules in its constructor, then clears the dirty
 * flags. read and write put the printer's answers into the context only for the length of one
 * ReadDocument or WriteDocument call.
 */
#include "cli/workspace.h"

#include "cli/commands.h"
#include "core/program_error.h"
#include "document/folders.h"

namespace cli {

StderrMessages::StderrMessages() {
    InstallMessageService(this);
}

StderrMessages::~StderrMessages() {
    InstallMessageService(nullptr);
}

int StderrMessages::showMessage(const QString& text, int flags, const QString& caption) {
    printError(caption.isEmpty() ? text : caption + QStringLiteral(": ") + text);
    // No one is asked; the answer DefaultAnswer derives from the flags is returned.
    return DefaultAnswer(flags);
}

namespace {

QString lineOf(const DocumentMessage& message) {
    // Only reports are formatted with their error number and context; any other message is printed
    // as its plain text.
    if (message.form != DocumentMessage::Form::Report) return message.text;
    return ErrorReportText(ProgramError(message.number, message.text), message.context);
}

}  // namespace

void DocumentPrinter::printFrom(const QList<DocumentMessage>& messages) {
    // m_printed is kept between calls, so a later call with a longer list prints only the new
    // messages. This is why confirm's "before" list and the outcome's warnings do not print twice.
    for (; m_printed < messages.size(); ++m_printed)
        printError(lineOf(messages[m_printed]));
}

DocumentAnswers DocumentPrinter::answers() {
    DocumentAnswers answers;
    answers.confirm = [this](const DocumentQuestion& question,
                             const QList<DocumentMessage>& before) {
        printFrom(before);
        // A forced overwrite is answered yes without printing the question.
        if (question == OverwriteQuestion && m_forceOverwrite) return true;
        printError(lineOf(question.message));
        // An unforced overwrite gets false; any other question gets true unless its default is no.
        return question != OverwriteQuestion && !question.defaultNo;
    };
    answers.modulePath = [](const DocumentMessage& reason, const QString&) {
        printError(lineOf(reason));
        // Returning an empty path means that no module path was chosen.
        return QString();
    };
    return answers;
}

bool DocumentPrinter::print(const DocumentOutcome& outcome) {
    printFrom(outcome.warnings);
    if (!outcome.error.isEmpty()) printError(lineOf(outcome.error));
    // The outcome's own truth value decides success; warnings alone do not make it fail.
    return bool(outcome);
}

SettingsRecord StoredSettings(const SettingsHooks& hooks) {
    SettingsRecord settings;
    LoadSettings(settings, hooks, true);
    return settings;
}

Workspace::Workspace() {
    modules.SystemModulePath = SystemModulePath(AppFolder());
    modules.StartupModulePath = StartupModulePath(UserDataFolder());
    // Each module read gets a fresh printer. Its success is not checked, so a failed module is
    // reported but does not stop construction.
    DocumentPrinter().print(ReadDocument(modules.SystemModulePath, ReadSystem, context));
    DocumentPrinter().print(ReadDocument(modules.StartupModulePath, ReadStartup, context));
    // Cleared after both reads, so the workspace starts with nothing marked changed.
    modules.UseExternalModule = 0;
    modules.ModuleDirty = 0;
    table.FunctionsDirty = 0;
}

bool Workspace::read(const QString& path) {
    DocumentPrinter printer;
    context.answers = printer.answers();
    const bool read = printer.print(ReadDocument(path, ReadExternal, context));
    // The answers capture this printer, which dies when the function returns, so they are removed
    // right after use.
    context.answers = {};
    if (read) return true;
    // Printed after the printer's own warnings and error.
    printError(QStringLiteral("打开文件失败!"));
    return false;
}

bool Workspace::write(const QString& path, bool forceOverwrite) {
    DocumentPrinter printer(forceOverwrite);
    context.answers = printer.answers();
    const bool written = printer.print(WriteDocument(path, context));
    context.answers = {};
    return written;
}

}  // namespace cli
