#pragma once

#include <functional>

class QApplication;
struct AppState;

// The window program from its application object on: style, translations, the Qt
// services, the entry point, the main window and the event loop; returns the exit code.
// `beforeStart`, when given, runs with the program's state just before the entry point (the
// start-up benchmark installs its probe there).
int RunProgram(QApplication& app, const std::function<void(const AppState&)>& beforeStart = {});
