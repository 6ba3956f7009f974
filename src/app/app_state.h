#pragma once

#include "document/function_table.h"
#include "document/module_slots.h"
#include "settings/settings_record.h"

#include <QString>

#include <optional>

// The program state that the main window and its commands share: the function table with
// its editing state, the module slots, the settings record with the view, and the program's
// paths. Owned by main() (or a test) and passed by reference.
struct AppState {
    FunctionTable table;
    ModuleSlots modules;
    SettingsRecord settings;

    QString ProgramPath;
    QString AppFolder;
    QString UserDataFolder;
    QString CommandLineArgument;
    QString DocumentPath;
    // 0 before the window's first activation, 2 while it runs, 1 afterwards.
    int StartupState = 0;
    // A first run stores these settings and opens the options dialog once the window shows
    // its first picture: writing the store waits for the disk, and the dialog for the user.
    std::optional<SettingsRecord> FirstRunSettings;
};
