#pragma once

#include "settings/settings_record.h"

#include <QString>
#include <QStringView>
#include <QVariant>

#include <span>
#include <string_view>
#include <variant>
#include <vector>

// The one table of the stored settings: registry name, stored type, group, field of the
// record, default and valid values. Load, reset, save and the listing of curvista-cli all
// walk it, so a setting is named and given its default in this table only.

enum class StoredType { Dword, Text };

// Group A is loaded (a value that fails leads to the reset), reset and saved. SavedOnly
// (DontCheckFileAssoc) is reset and saved, and read only by the file-type check.
enum class SettingGroup { A, SavedOnly };

using SettingField = std::variant<int SettingsRecord::*, double SettingsRecord::*,
                                  QChar SettingsRecord::*, QString SettingsRecord::*>;
// Of the same alternative as the field: int, double, one character, text.
using SettingDefault = std::variant<int, double, char16_t, std::u16string_view>;

struct SettingDefinition {
    const char* name;  // the registry value name, also the record's field name
    StoredType stored;
    SettingGroup group;
    SettingField field;
    SettingDefault defaultValue;
    // For numbers: whether a loaded value is one the setting can hold (nullptr: any; doubles
    // must be finite in any case). A value outside counts as missing, so the reset repairs it.
    bool (*valid)(double value);
    bool hasResetValue;  // false: the reset keeps the value in the record
};

// "HKCU\Software\VQSoft\Curvista\Settings\"
QString SettingsKeyPath();
QString SettingPath(const SettingDefinition& setting);

// In the order of loading.
std::span<const SettingDefinition> SettingsSchema();
// The order of saving: the load order with LetterY before LetterX and UnitY before UnitX.
std::vector<const SettingDefinition*> SettingsSaveOrder();
const SettingDefinition* FindSetting(QStringView name);

void ApplyDefault(const SettingDefinition& setting, SettingsRecord& record);
// Puts a value read from the store into the record. False, with the record unchanged, when
// the value does not convert to the setting's type or is not one of its valid values.
bool AssignStoredValue(const SettingDefinition& setting, SettingsRecord& record,
                       const QVariant& value);
// The value to store and the RegWrite type code to store it with (dword settings as dwords,
// numbers as text, letters and units as whatever type their value chooses: strings).
QVariant SettingValue(const SettingDefinition& setting, const SettingsRecord& record);
int SettingWriteType(const SettingDefinition& setting);
