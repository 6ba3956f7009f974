#pragma once

#include <QStringList>

// The stored settings as curvista-cli shows and resets them.

// One line per setting of group A in schema order: the name, a tab, the type tag of the
// stored value, a tab and its data as the store file writes them ("GridSize\tsz\t\"600\"");
// "missing" and no data for a setting that is not stored; a stored value that the load
// would not take (it does not convert, breaks its setting's rule, or is a letter that
// clashes with another) is followed by a tab and "无效".
QStringList StoredSettingsListing();

// Stores the default of every setting (ShowTipsAtStartup keeps its stored value), with the
// same save as the options dialog. False after the save's error report.
bool StoreDefaultSettings();
