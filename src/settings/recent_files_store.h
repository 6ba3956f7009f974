#pragma once

#include "settings/registry_hive.h"

#include <QString>
#include <QStringList>

// The stored recently-used file list: the key "HKCU\Software\VQSoft\Curvista\MRU\" holds
// the count in its default value and the paths in the values "1", "2", ... ("1" the most
// recent). The menu and its list logic live with the main window.

QString RecentFilesKeyPath();

// The stored paths, most recent first, each cut at its first NUL. They are read from the
// oldest (entry count) towards entry 1, so that handing them to the list from the last to
// the first puts entry 1 on top; a value that cannot be read ends the reading there, and the
// result then holds only the older entries read before it. Never throws: a missing or
// unreadable list is empty.
QStringList ReadRecentFiles();
// The same from contents already read.
QStringList ReadRecentFiles(const RegistryHive& stored);

// Stores the count and entries 1..count as one store operation; values above the count
// are left as they are. Throws the not-found program error when the store cannot be saved.
void WriteRecentFiles(const QStringList& paths);
