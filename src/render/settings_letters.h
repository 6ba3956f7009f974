#pragma once

#include "document/display_letters.h"
#include "settings/settings_record.h"

// The display letters the settings hold (x, y, a, ρ, θ as the user chose them), in the
// form the document layer, the function list and the calculators take.
DisplayLetters LettersOf(const SettingsRecord& settings);
