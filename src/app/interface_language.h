#pragma once

#include "settings/setting_rules.h"

class QCoreApplication;

// The interface's language for this run: CURVISTA_LANG ("en" or "zh") when it is set to one
// of them, else the stored InterfaceLanguage setting, else Chinese. A missing or invalid
// stored value counts as Chinese; the settings' own load reports and repairs it later.
InterfaceLanguage ChosenInterfaceLanguage();

// Installs the translators of a language on the application, before any window exists:
// English loads the program's embedded English translation (Qt's own buttons stay in
// their English source texts); Chinese, the source language, loads only Qt's Chinese
// texts for its standard buttons ("是(&Y)", "取消"). The translators are children of app.
// False when a translation could not be loaded (the interface then stays in its sources).
bool InstallInterfaceTranslators(QCoreApplication& app, InterfaceLanguage language);
