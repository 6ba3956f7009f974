#pragma once

#include "settings/registry_hive.h"

#include <cstdint>
#include <optional>

// The main window's stored placement and toggles (in the settings key beside the options):
// read at every settings load, written by the window as it closes.

// As read: an item is present only when its value was stored and converts; the window
// applies those and keeps its designed state for the rest.
struct WindowSettings {
    std::optional<float> MainTop, MainLeft, MainHeight, MainWidth;  // twips
    std::optional<std::int16_t> MainState;                          // 0 normal, 2 maximised
    std::optional<bool> ShowToolbar, ShowStatusbar, ShowPanel;      // any non-zero is true
};

WindowSettings ReadWindowSettings(const RegistryHive& hive);

enum class WindowState { Normal, Minimised, Maximised };

struct WindowPlacement {
    WindowState state = WindowState::Normal;
    double top = 0, left = 0, height = 0, width = 0;  // twips, for the normal state
    bool showToolbar = true, showStatusbar = true, showPanel = true;
};

// Maximised stores only MainState 2; normal stores MainState 0 and the position and size
// rounded to whole twips; minimised stores no placement, so the previous one stays. Then
// ShowPanel, ShowToolbar and ShowStatusbar as -1 or 0. Throws the not-found program error
// when a write fails (the writes before it stay).
void SaveWindowSettings(const WindowPlacement& placement);
