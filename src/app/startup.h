#pragma once

#include "app/app_state.h"

#include <QStringList>

class frmMain;

// The entry point's steps before the window exists: the folders, the command-line
// argument, the built-in function table, the system and the startup modules, and the reset
// program state. arguments are the program's (arguments[0] its path).
void RunEntryPoint(AppState& state, const QStringList& arguments);

// The window's first activation: settings (a first run takes the defaults), the
// recently-used list, the command-line document, the list and the layout. Returns false
// when the command-line document could not be read (after the reports); the program then
// ends. Later calls do nothing and return true.
bool RunFirstActivation(frmMain& window, AppState& state);

// The start-up steps that ask the user something, run once the window shows its first
// picture so that none of them delays it, in their start-up order: the file-type check,
// a first run's storing of its settings and its options dialog, and the tips.
void RunAfterFirstPicture(frmMain& window, AppState& state);

// The command-line document's path: every leading and trailing quote character removed.
QString StripQuotes(const QString& text);
