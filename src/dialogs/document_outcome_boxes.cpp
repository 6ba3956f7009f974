/*
 * Connects the document library's commands to message boxes and the module save dialog. Each
 * *Shown function runs its command through runShown, which gives the command a copy of the context
 * whose answers come from a WindowAnswers. That object shows warnings just before the question
 * they precede and the rest with the final outcome; m_shown counts how many were already shown, so
 * each appears once. Reports go to the error report box with their number, and every other message
 * goes to a plain box whose icon follows its form.
 */
#include "dialogs/document_outcome_boxes.h"

#include "core/dialog_service.h"
#include "core/messages.h"
#include "document/add_func.h"

#include <QCoreApplication>

namespace {

// The document library's fixed texts are Chinese, as the command line prints them; the
// window shows them in the interface's language. Texts built with a file name or a position
// have no translation and stay as they are.
QString shown(const QString& text) {
    return QCoreApplication::translate("Document", text.toUtf8().constData());
}

// Note messages get no icon: the switch breaks out, and 0 adds no flag.
int iconFlags(DocumentMessage::Form form) {
    switch (form) {
        case DocumentMessage::Form::Report:
        case DocumentMessage::Form::Warning:
            return MessageFlags::IconExclamation;
        case DocumentMessage::Form::Information:
            return MessageFlags::IconInformation;
        case DocumentMessage::Form::Question:
            return MessageFlags::IconQuestion;
        case DocumentMessage::Form::Note:
            break;
    }
    return 0;
}

// Reports keep their number and their untranslated text for the error report box; every other form
// is translated through shown. The box's answer is returned, and only questions use it.
int showMessage(const DocumentMessage& message, int buttons = MessageFlags::Ok) {
    const int flags = buttons | iconFlags(message.form);
    if (message.form == DocumentMessage::Form::Report)
        return ShowErrorReport(ProgramError(message.number, message.text), flags, message.context);
    return ShowMessage(shown(message.text), flags);
}

void showAll(const QList<DocumentMessage>& messages, qsizetype from = 0) {
    for (qsizetype i = from; i < messages.size(); ++i)
        showMessage(messages[i]);
}

// The answers of one command. Warnings shown before a question are not shown again with the
// outcome.
class WindowAnswers {
public:
    DocumentAnswers answers() {
        DocumentAnswers answers;
        answers.confirm = [this](const DocumentQuestion& question,
                                 const QList<DocumentMessage>& before) {
            // before holds every message raised so far, and only those past m_shown are new.
            // Example: a first question after 2 warnings shows indexes 0 and 1 and sets m_shown to
            // 2; a second question after 3 warnings shows only index 2.
            showAll(before, m_shown);
            m_shown = before.size();
            return AskDocumentQuestion(question);
        };
        answers.modulePath = [](const DocumentMessage& reason, const QString& current) {
            showMessage(reason);
            return AskModuleSavePath(current);
        };
        return answers;
    }

    bool show(const DocumentOutcome& outcome) const {
        // The outcome's warnings are taken to begin with those already shown, so starting at
        // m_shown shows each warning once.
        showAll(outcome.warnings, m_shown);
        if (!outcome.error.isEmpty()) showMessage(outcome.error);
        return bool(outcome);
    }

private:
    qsizetype m_shown = 0;
};

template <typename Command>
bool runShown(DocumentContext& context, Command command) {
    // window must outlive the command, because the answers capture its this pointer; it stays on
    // this stack frame until show returns.
    WindowAnswers window;
    DocumentContext asking = context;
    asking.answers = window.answers();
    return window.show(command(asking));
}

}  // namespace

bool ShowDocumentOutcome(const DocumentOutcome& outcome) {
    return WindowAnswers().show(outcome);
}

bool AskDocumentQuestion(const DocumentQuestion& question) {
    int buttons = MessageFlags::YesNo;
    // DefaultButton2 makes No the default answer.
    if (question.defaultNo) buttons |= MessageFlags::DefaultButton2;
    return showMessage(question.message, buttons) == MessageAnswer::Yes;
}

QString AskModuleSavePath(const QString& current) {
    return CurrentDialogService().saveFileName(shown(ModuleSaveTitle), shown(ModuleFileFilter),
                                               current);
}

bool ReadDocumentShown(const QString& path, int moduleSlot, DocumentContext& context) {
    return runShown(context, [&](DocumentContext& c) { return ReadDocument(path, moduleSlot, c); });
}

bool WriteDocumentShown(const QString& path, DocumentContext& context) {
    return runShown(context, [&](DocumentContext& c) { return WriteDocument(path, c); });
}

bool ReadExternalModuleShown(const QString& path, DocumentContext& context) {
    return runShown(context, [&](DocumentContext& c) { return ReadExternalModule(path, c); });
}

bool WriteExternalModuleShown(const QString& path, DocumentContext& context) {
    return runShown(context, [&](DocumentContext& c) { return WriteExternalModule(path, c); });
}
