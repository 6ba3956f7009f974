/*
 * Picks the interface language from an environment variable or the stored setting, then installs
 * the matching translator on the application. The stored value is read through the settings
 * schema, without the full settings load.
 */
#include "app/interface_language.h"

#include "core/program_error.h"
#include "settings/registry_access.h"
#include "settings/settings_record.h"
#include "settings/settings_schema.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

InterfaceLanguage storedLanguage() {
    // FindSetting may yield null; then the read is skipped and Chinese is returned.
    const SettingDefinition* setting = FindSetting(u"InterfaceLanguage");
    SettingsRecord record;
    try {
        // Only a value that AssignStoredValue accepts is used; a rejected value falls through to
        // Chinese.
        if (setting && AssignStoredValue(*setting, record, RegRead(SettingPath(*setting))))
            return InterfaceLanguage(record.InterfaceLanguage);
    } catch (const ProgramError&) {
        // Not stored yet or unreadable: the default.
    }
    return InterfaceChinese;
}

}  // namespace

InterfaceLanguage ChosenInterfaceLanguage() {
    // Trimmed and lowercased, so " EN " counts as "en"; an unset or other value defers to the
    // stored setting.
    const QByteArray variable = qgetenv("CURVISTA_LANG").trimmed().toLower();
    if (variable == "en") return InterfaceEnglish;
    if (variable == "zh") return InterfaceChinese;
    return storedLanguage();
}

bool InstallInterfaceTranslators(QCoreApplication& app, InterfaceLanguage language) {
    // Parented to app so it lives as long as the application; it is deleted below when loading or
    // installing fails.
    auto* translator = new QTranslator(&app);
    const bool loaded = language == InterfaceEnglish
                            ? translator->load(QStringLiteral(":/translations/curvista_en.qm"))
                            : translator->load(QLocale(QLocale::Chinese, QLocale::China),
                                               QStringLiteral("qtbase"), QStringLiteral("_"),
                                               QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (loaded && QCoreApplication::installTranslator(translator)) return true;
    delete translator;
    return false;
}
