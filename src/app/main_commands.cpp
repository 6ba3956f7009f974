/*
 * Implements the main window's document commands as free functions over AppState and a
 * DocumentContext: the recently-used list, the save-before question, saving under a new name, a
 * new document, opening a file and the closing questions. Questions and messages go through
 * ShowMessage, and file names come from CurrentDialogService(), so nothing here needs the window
 * itself. SaveBeforePrompt is the shared gate: NewDocument and ConfirmClose go on only when it
 * returns Proceed. DocumentPath changes only after a read or write reports success.
 */
#include "app/main_commands.h"

#include "app/startup.h"
#include "core/dialog_service.h"
#include "core/error_table.h"
#include "core/messages.h"
#include "core/program_error.h"
#include "core/string_table.h"
#include "dialogs/document_outcome_boxes.h"

#include <QCoreApplication>

namespace {

QString DocumentSaveTitle() {
    return QCoreApplication::translate("frmMain", "函数文件另存为");
}
QString DocumentSaveFilter() {
    return QCoreApplication::translate("frmMain",
                                       "XML 函数文件 (*.krx);;函数文件 (*.kr);;所有文件 (*)");
}
QString DocumentOpenTitle() {
    return QCoreApplication::translate("frmMain", "打开函数文件");
}
QString DocumentOpenFilter() {
    return QCoreApplication::translate("frmMain", "函数文件 (*.kr *.krx);;所有文件 (*)");
}

int AskYesNoCancel(const QString& question) {
    return ShowMessage(question, MessageFlags::YesNoCancel | MessageFlags::IconQuestion);
}

}  // namespace

// A path matching either module file, as SameFilePath compares them, never enters the list.
void RecentFileList::add(const QString& path, const ModuleSlots& modules) {
    if (SameFilePath(path, modules.SystemModulePath) ||
        SameFilePath(path, modules.StartupModulePath))
        return;
    // The duplicate check uses exact QString equality, not SameFilePath.
    const qsizetype at = m_paths.indexOf(path);
    if (at >= 0) m_paths.removeAt(at);
    m_paths.prepend(path);
    // Example: with nine entries and a new path, prepend makes ten and this loop drops the oldest.
    while (m_paths.size() > MaxEntries)
        m_paths.removeLast();
}

QString RecentFileCaption(int n, const QString& path) {
    QString shown = path;
    // Doubling every '&' keeps the path's ampersands from acting as mnemonics, so only the leading
    // "&n" gives the shortcut; for example, n = 3 and "a&b.kr" give "&3. a&&b.kr".
    shown.replace(u'&', QStringLiteral("&&"));
    return QStringLiteral("&%1. ").arg(n) + shown;
}

QString OpenFailedText() {
    return QCoreApplication::translate("frmMain", "打开文件失败!");
}

SaveBefore SaveBeforePrompt(AppState& state, DocumentContext& context) {
    // Only the value 1 counts as changed; any other value goes on without asking.
    if (state.table.FunctionsDirty != 1) return SaveBefore::Proceed;
    // Any answer other than Yes or No, including a box closed without choosing, cancels.
    switch (AskYesNoCancel(QCoreApplication::translate("frmMain", "保存当前图像吗?"))) {
        case MessageAnswer::Yes: {
            const QString path = CurrentDialogService().saveFileName(
                DocumentSaveTitle(), DocumentSaveFilter(), state.DocumentPath);
            // Unlike SaveDocumentAs, a save made here leaves DocumentPath as it was.
            if (path.isEmpty()) return SaveBefore::Cancelled;
            // Callers test only for Proceed, so SaveFailed stops them just as Cancelled does.
            return WriteDocumentShown(path, context) ? SaveBefore::Proceed : SaveBefore::SaveFailed;
        }
        case MessageAnswer::No:
            return SaveBefore::Proceed;
        default:
            return SaveBefore::Cancelled;
    }
}

bool SaveDocumentAs(AppState& state, DocumentContext& context) {
    const QString path = CurrentDialogService().saveFileName(
        DocumentSaveTitle(), DocumentSaveFilter(), state.DocumentPath);
    if (path.isEmpty()) return false;
    if (!WriteDocumentShown(path, context)) return false;
    // Set only after a successful write, so a failed save keeps the old name as the next dialog's
    // default.
    state.DocumentPath = path;
    return true;
}

bool NewDocument(AppState& state, DocumentContext& context) {
    if (SaveBeforePrompt(state, context) != SaveBefore::Proceed) return false;
    // The dirty flag is cleared as well, so the emptied document is not offered for saving.
    state.table.FunctionCount = 0;
    state.table.SelectedIndex = 0;
    state.table.FunctionsDirty = 0;
    state.modules.module(EmbeddedModule).clear();
    state.DocumentPath.clear();
    return true;
}

QString AskOpenPath(const AppState& state) {
    return CurrentDialogService().openFileName(DocumentOpenTitle(), DocumentOpenFilter(),
                                               state.DocumentPath);
}

bool OpenDocumentPath(AppState& state, DocumentContext& context, const QString& path) {
    const QString cleaned = StripQuotes(path);
    // A path that is empty after quote removal skips the read and falls through to the failure
    // message.
    if (!cleaned.isEmpty() && ReadDocumentShown(cleaned, ReadExternal, context)) {
        state.DocumentPath = cleaned;
        return true;
    }
    // On failure DocumentPath keeps its previous value.
    ShowMessage(OpenFailedText(), MessageFlags::IconExclamation);
    return false;
}

bool ConfirmClose(AppState& state, DocumentContext& context) {
    // A cancel or a failed save here stops closing before the startup module is written.
    if (SaveBeforePrompt(state, context) != SaveBefore::Proceed) return false;
    // Writing the startup module clears the flag of changed modules; the question about the
    // external module must still be asked, or its changes would be lost without a word.
    const bool moduleChanged = state.modules.ModuleDirty == 1;
    // The startup module is written on every close that gets this far, without a question.
    if (!WriteDocumentShown(state.modules.StartupModulePath, context)) {
        const int number = ErrorNumber::StartupModuleNotSaved;
        // The same number serves as the error number and as the key of its string-table text.
        ShowErrorReport(ProgramError(number, StringTableText(number)), MessageFlags::ErrorReport);
        return false;
    }
    if (moduleChanged) {
        switch (AskYesNoCancel(QCoreApplication::translate("frmMain", "保存当前用户模板吗?"))) {
            case MessageAnswer::Yes: {
                const QString path = AskModuleSavePath(state.modules.ExternalModulePath);
                // An empty path or a failed write keeps the window open, as Cancel does.
                if (path.isEmpty() || !WriteExternalModuleShown(path, context)) return false;
                break;
            }
            case MessageAnswer::No:
                break;
            default:
                return false;
        }
    }
    return true;
}
