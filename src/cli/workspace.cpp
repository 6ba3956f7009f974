#include "cli/workspace.h"

#include "cli/commands.h"
#include "document/folders.h"

namespace cli {

StderrMessages::StderrMessages(bool forceOverwrite) : m_forceOverwrite(forceOverwrite) {
    InstallMessageService(this);
}

StderrMessages::~StderrMessages() {
    InstallMessageService(nullptr);
}

int StderrMessages::showMessage(const QString& text, int flags, const QString& caption) {
    if (text == OverwriteQuestion) {
        if (m_forceOverwrite) return MessageAnswer::Yes;
        printError(text);
        return MessageAnswer::No;
    }
    printError(caption.isEmpty() ? text : caption + QStringLiteral(": ") + text);
    return DefaultAnswer(flags);
}

SettingsRecord StoredSettings(const SettingsHooks& hooks) {
    SettingsRecord settings;
    LoadSettings(settings, hooks, true);
    return settings;
}

Workspace::Workspace() {
    modules.SystemModulePath = SystemModulePath(AppFolder());
    modules.StartupModulePath = StartupModulePath(UserDataFolder());
    ReadDocument(modules.SystemModulePath, ReadSystem, context);
    ReadDocument(modules.StartupModulePath, ReadStartup, context);
    modules.UseExternalModule = 0;
    modules.ModuleDirty = 0;
    table.FunctionsDirty = 0;
}

bool Workspace::read(const QString& path) {
    if (ReadDocument(path, ReadExternal, context)) return true;
    printError(QStringLiteral("打开文件失败!"));
    return false;
}

}  // namespace cli
