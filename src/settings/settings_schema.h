#pragma once

#include "settings/setting_rules.h"
#include "settings/settings_record.h"

#include <QString>
#include <QStringView>
#include <QVariant>

#include <span>
#include <string_view>
#include <variant>
#include <vector>

// The one table of the stored settings: registry name, stored type, group, field of the
// record, default and rule of valid values. Load, reset, save, the options dialog and the
// listing of curvista-cli all walk it, so a setting is named and given its default and its
// rule in this table only.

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
    SettingRule rule;  // the values the setting may hold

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
// Puts a number into a number setting when its rule allows it; a whole-number setting
// takes it rounded half to even, and a setting stored as text must also allow the value as
// its text reads back. False, with the record unchanged, otherwise.
bool AssignNumber(const SettingDefinition& setting, SettingsRecord& record, double value);
// Puts a text into a letter setting (its first character, a blank for an empty text) or a
// unit setting when the setting's rule allows it. False, with the record unchanged, otherwise.
bool AssignText(const SettingDefinition& setting, SettingsRecord& record, const QString& text);
// Puts a value read from the store into the record through AssignNumber or AssignText.
// False, with the record unchanged, when the value does not convert to the setting's type
// or is not one of its valid values.
bool AssignStoredValue(const SettingDefinition& setting, SettingsRecord& record,
                       const QVariant& value);
// The value to store and the RegWrite type code to store it with (dword settings as dwords,
// numbers as text, letters and units as whatever type their value chooses: strings).
QVariant SettingValue(const SettingDefinition& setting, const SettingsRecord& record);
int SettingWriteType(const SettingDefinition& setting);
