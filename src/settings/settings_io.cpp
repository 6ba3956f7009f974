#include "settings/settings_io.h"

#include "core/messages.h"
#include "settings/registry_access.h"
#include "settings/registry_store.h"
#include "settings/settings_schema.h"
#include "settings/startup_view.h"

bool LoadSettings(SettingsRecord& settings, const SettingsHooks& hooks, bool noReset) {
    return LoadSettings(settings, hooks, noReset, RegistryStore::userSnapshot());
}

bool LoadSettings(SettingsRecord& settings, const SettingsHooks& hooks, bool noReset,
                  const RegistryHive& hive) {
    bool missing = false;
    for (const SettingDefinition& setting : SettingsSchema()) {
        if (setting.group != SettingGroup::A) continue;
        bool loaded = false;
        try {
            loaded = AssignStoredValue(setting, settings, RegRead(hive, SettingPath(setting)));
        } catch (const ProgramError&) {
            loaded = false;
        }
        missing = missing || !loaded;
    }

    SetStartupView(settings, hooks.surfaceSize ? hooks.surfaceSize() : QSizeF(0, 0));
    const WindowSettings window = ReadWindowSettings(hive);
    if (hooks.applyWindowSettings) hooks.applyWindowSettings(window);

    if (!noReset && missing) ResetSettings(settings, hooks);
    return !missing;
}

void ApplyResetDefaults(SettingsRecord& settings) {
    for (const SettingDefinition& setting : SettingsSchema()) {
        if (setting.hasResetValue) ApplyDefault(setting, settings);
    }
}

void ResetSettings(SettingsRecord& settings, const SettingsHooks& hooks) {
    ApplyResetDefaults(settings);
    SetResetView(settings);
    LoadSettings(settings, hooks, true);
    if (hooks.saveSettings)
        hooks.saveSettings(settings);
    else
        SaveSettings(settings);
    if (hooks.showOptionsDialog) hooks.showOptionsDialog();
}

bool SaveSettings(const SettingsRecord& settings) {
    try {
        RegWriteBatch([&](RegistryHive& hive) {
            for (const SettingDefinition* setting : SettingsSaveOrder()) {
                RegWrite(hive, SettingPath(*setting), SettingValue(*setting, settings),
                         SettingWriteType(*setting));
            }
        });
    } catch (const ProgramError& error) {
        ShowErrorReport(error, MessageFlags::IconExclamation);
        return false;
    }
    return true;
}
