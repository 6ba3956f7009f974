#pragma once

#include "settings/settings_record.h"
#include "settings/settings_schema.h"

#include <QString>
#include <QStringList>

// A setting's value in the record as one exact, single-line text (doubles with 17 digits,
// texts quoted), so that two processes can compare what they hold.
QString SettingText(const SettingDefinition& setting, const SettingsRecord& record);

// "Name\ttext" for every setting of group A.
QStringList RecordDump(const SettingsRecord& record);

// A record whose every setting differs from its default and from the other settings where
// its valid values allow, with texts that need escapes in the store.
SettingsRecord NonDefaultRecord();
