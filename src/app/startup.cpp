/*
 * Runs start-up in three stages: RunEntryPoint before the window exists, RunFirstActivation when
 * the window is first activated, and RunAfterFirstPicture once the first picture is shown.
 * StartupState marks the activation stage: 0 not started, 2 running, 1 done. Only 0 lets it run. A
 * first run's settings pass from activation to the later stage through state.FirstRunSettings.
 */
#include "app/startup.h"

#include "app/frm_main.h"
#include "core/error_table.h"
#include "core/messages.h"
#include "core/program_error.h"
#include "dialogs/document_outcome_boxes.h"
#include "document/document_io.h"
#include "document/folders.h"
#include "expr/builtin_table.h"
#include "settings/recent_files_store.h"
#include "settings/registry_store.h"
#include "settings/settings_io.h"
#include "settings/startup_view.h"

#include "dialogs/frm_tip.h"
#include "platform/file_types.h"

#include <QFileInfo>

#include <utility>

QString StripQuotes(const QString& text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    const auto quote = [](QChar c) { return c == u'"' || c == u'\''; };
    // Both ends are stripped independently. Example: "'a.kr'" gives a.kr, an unbalanced "a.kr'
    // gives a.kr, and a text of quotes only gives an empty text.
    while (begin < end && quote(text[begin]))
        ++begin;
    while (end > begin && quote(text[end - 1]))
        --end;
    return text.mid(begin, end - begin);
}

void RunEntryPoint(AppState& state, const QStringList& arguments) {
    state.ProgramPath = arguments.value(0);
    state.AppFolder = AppFolder();
    // All arguments after the program path are joined with spaces, so an unquoted path split at
    // its spaces comes back as one text.
    state.CommandLineArgument = arguments.mid(1).join(u' ').trimmed();
    state.StartupState = 0;
    // The built-in table is a constant; touching it here builds it before the first use.
    (void)expr::BuiltinFunctionTable();
    state.UserDataFolder = UserDataFolder();

    state.modules.SystemModulePath = SystemModulePath(state.AppFolder);
    state.modules.StartupModulePath = StartupModulePath(state.UserDataFolder);
    DocumentContext context(state.table, state.modules);
    // The read results are not checked, so a missing module does not stop start-up.
    ReadDocumentShown(state.modules.SystemModulePath, ReadSystem, context);
    ReadDocumentShown(state.modules.StartupModulePath, ReadStartup, context);

    // Reset after the module reads, so loading them does not count as an unsaved change.
    state.DocumentPath.clear();
    state.table.FunctionsDirty = 0;
    state.modules.ModuleDirty = 0;
    state.modules.UseExternalModule = 0;
    state.modules.module(EmbeddedModule).clear();
    SetResetView(state.settings);
}

bool RunFirstActivation(frmMain& window, AppState& state) {
    // A nonzero state, whether done or still running (2), returns true without repeating the
    // stage.
    if (state.StartupState != 0) return true;
    state.StartupState = 2;

    // Settings read the surface's size, so the window is laid out first.
    window.layOut();
    SettingsHooks hooks;
    hooks.surfaceSize = [&window] { return window.surfaceTwips(); };
    hooks.applyWindowSettings = [&window](const WindowSettings& stored) {
        window.applyWindowSettings(stored);
    };
    // This only keeps the record; SaveSettings is deferred to RunAfterFirstPicture.
    hooks.saveSettings = [&state](const SettingsRecord& reset) { state.FirstRunSettings = reset; };
    // One read of the store for both.
    const RegistryHive stored = RegistryStore::userSnapshot();
    LoadSettings(state.settings, hooks, false, stored);

    const QStringList recent = ReadRecentFiles(stored);
    // AddRecentFile puts each path on top, so adding them last to first restores the stored order.
    for (qsizetype i = recent.size() - 1; i >= 0; --i)
        window.AddRecentFile(recent[i]);

    state.table.FunctionCount = 0;
    if (!state.CommandLineArgument.isEmpty()) {
        const QString path = StripQuotes(state.CommandLineArgument);
        DocumentContext context = window.documentContext();
        // The raised error is caught at once and shown as a report; StartupState stays at 2 on
        // this path.
        if (!ReadDocumentShown(path, ReadExternal, context)) {
            try {
                RaiseStringError(ErrorNumber::UnknownOpenError);
            } catch (const ProgramError& error) {
                ShowErrorReport(error, MessageFlags::IconCritical);
            }
            return false;
        }
        state.DocumentPath = path;
    }
    window.showDocumentState();
    window.LoadFuncList();
    window.ReArrange();
    state.StartupState = 1;
    return true;
}

void RunAfterFirstPicture(frmMain& window, AppState& state) {
    CheckFileTypeRegistration(QFileInfo(state.ProgramPath).absoluteFilePath());
    if (state.FirstRunSettings) {
        // exchange empties the optional, so a second call neither saves again nor reopens the
        // dialog.
        const SettingsRecord reset = *std::exchange(state.FirstRunSettings, std::nullopt);
        SaveSettings(reset);
        window.showOptionsDialog();
    }
    ShowStartupTips(state.settings, state.AppFolder, &window);
}
