/*
 * Reads and writes the main window's placement and toggle values under the settings key, each
 * value by name through RegRead and RegWrite. Reading is per value: a read error, a failed
 * conversion or an out-of-range value leaves only that item empty and does not fail the whole
 * read. Saving runs all of its writes inside one RegWriteBatch.
 */
#include "settings/window_settings.h"

#include "settings/registry_access.h"
#include "settings/settings_schema.h"
#include "settings/variant_conversion.h"

#include <cmath>
#include <limits>

namespace {

constexpr char MainTop[] = "MainTop", MainLeft[] = "MainLeft", MainHeight[] = "MainHeight",
               MainWidth[] = "MainWidth", MainState[] = "MainState", ShowToolbar[] = "ShowToolbar",
               ShowStatusbar[] = "ShowStatusbar", ShowPanel[] = "ShowPanel";

QString pathOf(const char* name) {
    return SettingsKeyPath() + QLatin1StringView(name);
}

// Any ProgramError from the read becomes nullopt, so one failing value does not stop the other
// reads.
std::optional<QVariant> stored(const RegistryHive& hive, const char* name) {
    try {
        return RegRead(hive, pathOf(name));
    } catch (const ProgramError&) {
        return std::nullopt;
    }
}

std::optional<float> single(const RegistryHive& hive, const char* name) {
    const std::optional<QVariant> value = stored(hive, name);
    const std::optional<double> x = value ? VariantToDouble(*value) : std::nullopt;
    // The test is written as !(|x| <= max) so that NaN, which fails every comparison, is refused
    // along with values too large for a float, such as 1e39.
    if (!x || !(std::fabs(*x) <= std::numeric_limits<float>::max())) return std::nullopt;
    return static_cast<float>(*x);
}

std::optional<std::int16_t> int16(const RegistryHive& hive, const char* name) {
    const std::optional<QVariant> value = stored(hive, name);
    const std::optional<std::int32_t> n = value ? VariantToInt32(*value) : std::nullopt;
    // The 32-bit result is range-checked again for int16, so 40000 gives nullopt.
    if (!n || *n < INT16_MIN || *n > INT16_MAX) return std::nullopt;
    return static_cast<std::int16_t>(*n);
}

std::optional<bool> boolean(const RegistryHive& hive, const char* name) {
    const std::optional<QVariant> value = stored(hive, name);
    const std::optional<double> x = value ? VariantToDouble(*value) : std::nullopt;
    if (!x) return std::nullopt;
    // Any non-zero number counts as on, so -1, 1 and 0.5 are all true.
    return *x != 0;
}

}  // namespace

WindowSettings ReadWindowSettings(const RegistryHive& hive) {
    WindowSettings result;
    result.MainTop = single(hive, MainTop);
    result.MainLeft = single(hive, MainLeft);
    result.MainHeight = single(hive, MainHeight);
    result.MainWidth = single(hive, MainWidth);
    result.MainState = int16(hive, MainState);
    result.ShowToolbar = boolean(hive, ShowToolbar);
    result.ShowStatusbar = boolean(hive, ShowStatusbar);
    result.ShowPanel = boolean(hive, ShowPanel);
    return result;
}

void SaveWindowSettings(const WindowPlacement& placement) {
    RegWriteBatch([&](RegistryHive& hive) {
        auto write = [&](const char* name, const QVariant& value) {
            // Every value, the double position and size included, is written as a Dword.
            RegWrite(hive, pathOf(name), value, RegistryType::Dword);
        };
        // The toggles use the same -1 / 0 encoding that boolean() reads back as true and false.
        auto toggle = [](bool on) { return on ? -1 : 0; };
        if (placement.state == WindowState::Maximised) {
            write(MainState, 2);
        } else if (placement.state == WindowState::Normal) {
            write(MainState, 0);
            write(MainTop, placement.top);
            write(MainLeft, placement.left);
            write(MainHeight, placement.height);
            write(MainWidth, placement.width);
        }
        write(ShowPanel, toggle(placement.showPanel));
        write(ShowToolbar, toggle(placement.showToolbar));
        write(ShowStatusbar, toggle(placement.showStatusbar));
    });
}
