#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

enum class RegistryRoot { ClassesRoot, CurrentUser, LocalMachine, Users, CurrentConfig };

// A registry location in the program's path syntax: root, backslash, key path, backslash,
// value name, e.g. "HKCU\Software\VQSoft\Curvista\Settings\ShowGrid". The root is the text
// before the first backslash, the value name the text after the last one (empty, that is a
// trailing backslash, names the key's default value), the key path what lies between.
struct RegistryPath {
    RegistryRoot root = RegistryRoot::CurrentUser;
    QStringList keys;  // key names below the root, outermost first; empty for the root itself
    QString valueName;
};

// nullopt when the path has no backslash, an unknown root (compared exactly, case-sensitive),
// an empty key name inside the key path, or a key name that cannot be stored (a line break,
// a NUL or a lone surrogate).
std::optional<RegistryPath> ParseRegistryPath(QStringView path);

// "HKCR" and "HKEY_CLASSES_ROOT", "HKCU" and "HKEY_CURRENT_USER", "HKLM" and
// "HKEY_LOCAL_MACHINE", "HKU" and "HKEY_USERS", "HKEY_CURRENT_CONFIG"; exact comparison.
std::optional<RegistryRoot> RegistryRootFromName(QStringView name);
QString RegistryRootLongName(RegistryRoot root);

bool IsStorableKeyName(QStringView name);
