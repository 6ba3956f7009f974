#pragma once

#include "settings/registry_hive.h"
#include "settings/settings_record.h"
#include "settings/window_settings.h"

#include <QSizeF>

#include <functional>
#include <vector>

struct SettingDefinition;

// How the settings operations reach the window that owns the record. Any member may stay
// empty (curvista-cli, tests): the surface is then 0 x 0 twips and the others do nothing.
struct SettingsHooks {
    std::function<QSizeF()> surfaceSize;  // the drawing surface, twips
    std::function<void(const WindowSettings& stored)> applyWindowSettings;
    std::function<void()> showOptionsDialog;  // modal; the last step of ResetSettings
    // Stores the settings of a reset in place of SaveSettings, for a host that saves them
    // itself later (the window, once its first picture is on screen).
    std::function<void(const SettingsRecord& reset)> saveSettings;
};

// Reads every setting of group A from the stored contents into the record, in schema order,
// and returns those it could not take: missing, not converting, outside their rule, or
// letters that clash (then all five letters stay as they were). Those stay unchanged.
std::vector<const SettingDefinition*> ReadStoredSettings(SettingsRecord& settings,
                                                         const RegistryHive& stored);

// Reads every setting from the per-user store into the record, in schema order. A setting
// that is missing, does not convert or is not a valid value stays as it was and marks the
// load; the rest still load. Then the start-up view is set from the surface size, the
// window settings that could be read are handed to applyWindowSettings, and a marked load
// with noReset false runs ResetSettings. Returns true when nothing was marked.
bool LoadSettings(SettingsRecord& settings, const SettingsHooks& hooks, bool noReset);
// The same from contents already read (a reset still reads the store again).
bool LoadSettings(SettingsRecord& settings, const SettingsHooks& hooks, bool noReset,
                  const RegistryHive& stored);

// Puts every default into the record (ShowTipsAtStartup keeps its value, DontCheckFileAssoc
// becomes 0) and the view of a reset, loads again so that stored values win over defaults,
// saves (through saveSettings when set), and asks for the options dialog.
void ResetSettings(SettingsRecord& settings, const SettingsHooks& hooks);

// The first step of ResetSettings on its own: the record's settings back to their defaults.
void ApplyResetDefaults(SettingsRecord& settings);

// Writes every setting in save order as one store operation. On failure shows the error
// report (exclamation icon, no context) once and returns false; the writes before the one
// that failed are kept, the record is not touched.
bool SaveSettings(const SettingsRecord& settings);
