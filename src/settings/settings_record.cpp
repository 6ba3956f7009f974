/*
 * A new record takes every schema default; a letter setting takes a text's first character, or a
 * blank when the text is empty.
 */
#include "settings/settings_record.h"

#include "settings/settings_schema.h"

SettingsRecord::SettingsRecord() {
    for (const SettingDefinition& setting : SettingsSchema())
        ApplyDefault(setting, *this);
}

QChar LetterFromText(QStringView text) {
    return text.isEmpty() ? QChar(u' ') : text.front();
}
