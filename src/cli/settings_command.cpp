#include "cli/commands.h"
#include "settings/stored_settings.h"

namespace cli {

// settings          list every stored setting of the options: name, type, value
// settings --reset  store the defaults
int runSettings(const QStringList& args) {
    if (args == QStringList{QStringLiteral("--reset")}) {
        return StoreDefaultSettings() ? ExitOk : ExitUserError;
    }
    if (!args.isEmpty()) {
        printError(QStringLiteral("usage: curvista-cli settings [--reset]"));
        return ExitUsage;
    }
    for (const QString& line : StoredSettingsListing())
        printLine(line);
    return ExitOk;
}

}  // namespace cli
