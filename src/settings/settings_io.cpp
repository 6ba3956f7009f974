/*
 * Reads group A settings from a registry hive into the record, refusing values that fail
 * conversion or their rule, then sets the start-up view and hands on the window settings. When
 * anything was refused and resets are allowed, the reset runs. A reset puts in the defaults and
 * loads the per-user store again over them. It then saves the record and asks for the options
 * dialog. Saving writes every setting, in save order, inside one batch.
 */
#include "settings/settings_io.h"

#include "core/messages.h"
#include "settings/registry_access.h"
#include "settings/registry_store.h"
#include "settings/settings_schema.h"
#include "settings/startup_view.h"

#include <algorithm>

bool LoadSettings(SettingsRecord& settings, const SettingsHooks& hooks, bool noReset) {
    return LoadSettings(settings, hooks, noReset, RegistryStore::userSnapshot());
}

std::vector<const SettingDefinition*> ReadStoredSettings(SettingsRecord& settings,
                                                         const RegistryHive& hive) {
    std::vector<const SettingDefinition*> refused;
    // The record as it was before this read, so clashing letters can be put back.
    const SettingsRecord before = settings;
    for (const SettingDefinition& setting : SettingsSchema()) {
        if (setting.group != SettingGroup::A) continue;
        bool loaded = false;
        try {
            loaded = AssignStoredValue(setting, settings, RegRead(hive, SettingPath(setting)));
        } catch (const ProgramError&) {
            loaded = false;
        }
        // A refused setting keeps its earlier value, since AssignStoredValue leaves the record
        // alone when it returns false.
        if (!loaded) refused.push_back(&setting);
    }
    // Each letter may be valid alone while two of them clash: then none of the five is
    // taken, since which one the user meant to change cannot be told.
    if (!LettersDiffer(settings)) {
        for (const SettingDefinition& setting : SettingsSchema()) {
            if (setting.rule != SettingRule::Letter) continue;
            // std::get cannot fail here: schemaIsConsistent ties the Letter rule to a QChar field.
            const auto field = std::get<QChar SettingsRecord::*>(setting.field);
            settings.*field = before.*field;
            // A letter that was already refused on its own is listed only once.
            if (std::find(refused.begin(), refused.end(), &setting) == refused.end())
                refused.push_back(&setting);
        }
    }
    return refused;
}

bool LoadSettings(SettingsRecord& settings, const SettingsHooks& hooks, bool noReset,
                  const RegistryHive& hive) {
    const bool missing = !ReadStoredSettings(settings, hive).empty();

    // Runs after the read, so the view uses the GridSize just loaded. With no surfaceSize hook the
    // view is 0 by 0.
    SetStartupView(settings, hooks.surfaceSize ? hooks.surfaceSize() : QSizeF(0, 0));
    const WindowSettings window = ReadWindowSettings(hive);
    if (hooks.applyWindowSettings) hooks.applyWindowSettings(window);

    // ResetSettings calls LoadSettings with noReset true, so a store that still fails cannot start
    // another reset.
    if (!noReset && missing) ResetSettings(settings, hooks);
    // False whenever something was refused, even if a reset then ran.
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
    // Loading over the defaults lets each stored value that passes win; a value that fails keeps
    // its default.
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
        // Any ProgramError thrown inside the batch ends all remaining writes.
        ShowErrorReport(error, MessageFlags::IconExclamation);
        return false;
    }
    return true;
}
