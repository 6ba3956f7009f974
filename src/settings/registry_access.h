#pragma once

#include "core/error_table.h"
#include "core/program_error.h"
#include "settings/registry_hive.h"
#include "settings/registry_value.h"

#include <QString>
#include <QVariant>

#include <functional>

// RegRead and RegWrite: every registry access of the program, with full paths in the syntax
// of registry_path.h ("HKCU\Software\VQSoft\Curvista\MRU\" is the MRU key's default value).
//
// RegRead returns a string (types 1 and 7, inner NULs kept; type 2 with %NAME% environment
// references expanded), an int (4, and 5 with its bytes in big-endian order), a double (11)
// or the bytes (every other type).
//
// RegWrite creates the key when needed and stores the value with the type given, or with a
// type chosen from the value for RegistryType::ChooseFromValue: none for an invalid or null
// variant, dword for integers and booleans (true stores -1), string for numbers, texts and
// dates, binary for anything else. A default value (empty value name) is always a string.
// Numbers convert to text with NumberText and texts to numbers when they are numeric.
//
// Both throw the not-found program error when the path is malformed, the value is missing,
// the value does not convert to the type, or the store cannot be read. A store that cannot
// be saved (a read-only folder, a full disk) throws RegistryNotSaved instead, which names
// the file and the reason; the stored file then stays as it was. The plain
// forms work on the per-user store (one file operation each); the forms that take a hive
// work on contents held in memory, to read or change many values in one operation.

inline constexpr int RegistryNotFoundError = ErrorNumber::FileNotFound;
ProgramError RegistryNotFound();
inline constexpr int RegistryNotSavedError = ErrorNumber::SettingsNotSaved;
ProgramError RegistryNotSaved(const QString& storePath, const QString& reason);

QVariant RegRead(const QString& path);
bool RegWrite(const QString& path, const QVariant& value, int type = RegistryType::ChooseFromValue);

QVariant RegRead(const RegistryHive& hive, const QString& path);
bool RegWrite(RegistryHive& hive, const QString& path, const QVariant& value,
              int type = RegistryType::ChooseFromValue);

// Runs writes (RegWrite on the hive given) as one operation on the per-user store. Writes
// made before one that throws are saved all the same, as separate writes would have been,
// and the error then passes on; RegistryNotSaved when the store cannot be saved.
void RegWriteBatch(const std::function<void(RegistryHive& hive)>& writes);

// Replaces each %NAME% whose variable is set by its value; other text stays as it is.
QString ExpandEnvironmentText(const QString& text);
