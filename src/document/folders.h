#pragma once

#include <QString>

// The program's folders on this platform. Every folder name ends in "/".
//
// AppFolder holds the data files that ship with the program (system.krmx, the tips and
// help texts). Rule, first match wins:
//   1. <executable folder>/../share/curvista/   the installed layout (prefix/bin + prefix/share)
//   2. the build tree's share/curvista/          for a program run from inside its build tree
//   3. <executable folder>/
QString AppFolderFor(const QString& executableFolder);
QString AppFolder();  // for the running program

// UserDataFolder: the first ";"-separated entry of $AppData joined with VQSoft/Curvista/
// when that variable is set, else $XDG_DATA_HOME/VQSoft/Curvista/ (default
// ~/.local/share/...). Created with its parents; never the program folder, which may be
// read-only.
QString UserDataFolder();

// system.krmx in the AppFolder, or system.krm there when no system.krmx exists.
QString SystemModulePath(const QString& appFolder);
// startup.krmx in the user data folder.
QString StartupModulePath(const QString& userDataFolder);
