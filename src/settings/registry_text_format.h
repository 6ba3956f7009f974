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

QByteArray RegistryText(const RegistryHive& hive);

// nullopt when the text is not in this form; errorLine then receives the 1-based line at fault.
std::optional<RegistryHive> ParseRegistryText(const QByteArray& text, int* errorLine = nullptr);

// The type tag and the data of one value as the text form writes them ("dword", "1").
QString RegistryTypeTag(int type);
QString RegistryDataText(const RegistryValue& value);
