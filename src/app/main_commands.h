#pragma once

#include "app/app_state.h"
#include "document/document_io.h"

#include <QString>
#include <QStringList>

// The document commands of the main window without the window: the recently-used list,
// the save-before prompt, open, save and the questions of the closing sequence. Messages
// and file dialogs go through the message and dialog services.

// The recently-used files, most recent first, at most nine.
class RecentFileList {
public:
    static constexpr int MaxEntries = 9;

    // Ignores the system and startup module's files; moves a listed path to the top;
    // otherwise inserts it on top, the tenth entry dropping off.
    void add(const QString& path, const ModuleSlots& modules);
    const QStringList& paths() const { return m_paths; }
    int count() const { return int(m_paths.size()); }

private:
    QStringList m_paths;
};

// The menu caption of entry n (1-based): "&n. path".
QString RecentFileCaption(int n, const QString& path);

QString OpenFailedText();

enum class SaveBefore { Proceed, Cancelled, SaveFailed };

// "保存当前图像吗?" when the functions changed: Yes saves through the save dialog (a cancelled
// dialog cancels), No goes on, Cancel cancels.
SaveBefore SaveBeforePrompt(AppState& state, DocumentContext& context);

// The save dialog "函数文件另存为" and WriteDocument; DocumentPath becomes the chosen path
// on success. False when cancelled or not written.
bool SaveDocumentAs(AppState& state, DocumentContext& context);

// New: after the save-before prompt, an empty unnamed document: no functions, no custom
// functions of its own, nothing to save. The view and the external module stay as they
// are. False (and no change) when the prompt was cancelled or the save failed.
bool NewDocument(AppState& state, DocumentContext& context);

// The open dialog "打开函数文件"; an empty text when cancelled.
QString AskOpenPath(const AppState& state);

// Reads a functions document into the table (surrounding quotes removed). Success sets
// DocumentPath; failure shows "打开文件失败!". The caller redraws and reloads the list either way.
bool OpenDocumentPath(AppState& state, DocumentContext& context, const QString& path);

// Steps 1 to 3 of closing: the save-before prompt, the startup module written without a
// question (error 64502 when that fails) and the question about a changed external module.
// False keeps the window open.
bool ConfirmClose(AppState& state, DocumentContext& context);
