#pragma once

#include "app/app_state.h"

#include <QStringList>

class frmMain;

// The entry point's steps before the window exists: the folders, the command-line
// argument, the built-in function table, the file-type check, the system and the startup
// modules, and the reset program state. arguments are the program's (arguments[0] its path).
void RunEntryPoint(AppState& state, const QStringList& arguments);

// The window's first activation: settings (a first run stores the defaults and opens the
// options dialog), the recently-used list, the tips, the command-line document, the list
// and the layout. Returns false when the command-line document could not be read (after
// the reports); the program then ends. Later calls do nothing and return true.
bool RunFirstActivation(frmMain& window, AppState& state);

// The command-line document's path: every leading and trailing quote character removed.
QString StripQuotes(const QString& text);
