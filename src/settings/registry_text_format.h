#pragma once

#include "settings/registry_hive.h"

#include <QByteArray>
#include <QString>

#include <optional>

// The text form of the registry store, which a user can read and mend with any editor:
//
//   [HKEY_CURRENT_USER\Software\VQSoft\Curvista\Settings]
//   "GridSize" = sz:"600"
//   "ShowGrid" = dword:1
//
// UTF-8, one key header in brackets followed by one value a line, "@" naming a key's default
// value; blank lines and lines starting with ";" or "#" are skipped. Data by type tag: sz,
// expand_sz and multi_sz a quoted text with the escapes \\ \" \0 \n \r \t \uXXXX; dword and
// dword_be a whole number; qword a decimal number (or nan, inf, -inf); binary and hex(N) (any
// other type code N) bytes as comma-separated hex pairs.

// A store text is at most MaxRegistryTextSize bytes, read or written. The parser holds to
// what the writer can give back: it refuses a text whose contents would be written larger
// than that (a hand-edit's raw control characters take six bytes each once escaped, short
// root names grow to long ones), so that any store it accepts can be saved again.

inline constexpr qint64 MaxRegistryTextSize = 16 * 1024 * 1024;

QByteArray RegistryText(const RegistryHive& hive);

// nullopt when the text is not in this form; errorLine then receives the 1-based line at
// fault, or 0 when the text as a whole is too large (or would be once written back).
std::optional<RegistryHive> ParseRegistryText(const QByteArray& text, int* errorLine = nullptr);

// The type tag and the data of one value as the text form writes them ("dword", "1").
QString RegistryTypeTag(int type);
QString RegistryDataText(const RegistryValue& value);
