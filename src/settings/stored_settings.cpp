/*
 * Lists the stored values of the group A settings from a snapshot of the user store, and stores
 * the defaults through the usual load and save. The listing runs a full load into a throwaway
 * record only to learn which definitions that load refuses.
 */
#include "settings/stored_settings.h"

#include "settings/registry_store.h"
#include "settings/registry_text_format.h"
#include "settings/settings_io.h"
#include "settings/settings_schema.h"

#include <algorithm>

QStringList StoredSettingsListing() {
    const RegistryHive hive = RegistryStore::userSnapshot();
    SettingsRecord scratch;
    const std::vector<const SettingDefinition*> refused = ReadStoredSettings(scratch, hive);
    QStringList lines;
    for (const SettingDefinition& setting : SettingsSchema()) {
        if (setting.group != SettingGroup::A) continue;
        const QString name = QLatin1StringView(setting.name);
        const std::optional<RegistryPath> path = ParseRegistryPath(SettingPath(setting));
        const RegistryValue* value = path ? hive.value(*path) : nullptr;
        if (value) {
            // Refusals are matched by address against the schema entries this loop goes through.
            const bool unusable =
                std::find(refused.begin(), refused.end(), &setting) != refused.end();
            lines.append(name + u'\t' + RegistryTypeTag(value->type) + u'\t' +
                         RegistryDataText(*value) + (unusable ? u"\t无效" : u""));
        } else {
            lines.append(name + u"\tmissing\t");
        }
    }
    return lines;
}

bool StoreDefaultSettings() {
    SettingsRecord settings;
    // Loading first lets ApplyResetDefaults start from the stored values, so whatever it does not
    // reset is saved back unchanged.
    LoadSettings(settings, SettingsHooks(), true);
    ApplyResetDefaults(settings);
    return SaveSettings(settings);
}
