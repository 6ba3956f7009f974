/*
 * Turns settings into exact text for comparison and builds a test record full of non-default
 * values. SettingText reads one setting through SettingValue and picks a format by the value's
 * type. RecordDump applies it to each group-A setting in schema order, one "name, tab, text" line
 * each. NonDefaultRecord walks the schema once and fills each field according to its
 * member-pointer type.
 */
#include "setting_text.h"

#include "core/number_text.h"
#include "settings/registry_text_format.h"

QString SettingText(const SettingDefinition& setting, const SettingsRecord& record) {
    const QVariant value = SettingValue(setting, record);
    if (value.metaType().id() == QMetaType::Double)
        return QString::number(value.toDouble(), 'g', 17);
    if (value.metaType().id() == QMetaType::Int) return QString::number(value.toInt());
    // QChar, QString and any other type go through RegistryDataText as a registry string value, so
    // they come out in the store's text form.
    return RegistryDataText(RegistryValue::string(value.toString()));
}

QStringList RecordDump(const SettingsRecord& record) {
    QStringList lines;
    for (const SettingDefinition& setting : SettingsSchema()) {
        if (setting.group == SettingGroup::A) {
            lines.append(QLatin1StringView(setting.name) + u'\t' + SettingText(setting, record));
        }
    }
    return lines;
}

SettingsRecord NonDefaultRecord() {
    SettingsRecord record;
    const SettingsRecord defaults;
    const QString letters = QStringLiteral("φtψéж");
    const QString units[] = {QStringLiteral("m/s²"), QStringLiteral("\t°C \"\\")};
    int letter = 0, unit = 0, index = 0;
    for (const SettingDefinition& setting : SettingsSchema()) {
        ++index;
        auto accepts = [&](double v) { return NumberFollowsRule(setting.rule, v); };
        if (auto field = std::get_if<int SettingsRecord::*>(&setting.field)) {
            const int current = defaults.**field;
            // Candidates are tried in order: index + 10 keeps int settings apart from one another,
            // then one above or below the default. The first that differs from the default and
            // passes the setting's rule is used. For example, index 3 with default 13 skips 13 and
            // takes 14. If none passes, the field keeps its default.
            for (int candidate : {index + 10, current + 1, current - 1}) {
                if (candidate != current && accepts(candidate)) {
                    record.** field = candidate;
                    break;
                }
            }
        } else if (auto field = std::get_if<double SettingsRecord::*>(&setting.field)) {
            record.** field = RoundTo15Digits(index * 1.2345678901234567);
        } else if (auto field = std::get_if<QChar SettingsRecord::*>(&setting.field)) {
            // Letters and units are handed out in schema order from five and two entries, so the
            // schema can hold at most that many QChar and QString settings.
            record.** field = letters[letter++];
        } else if (auto field = std::get_if<QString SettingsRecord::*>(&setting.field)) {
            record.** field = units[unit++];
        }
    }
    return record;
}
