/*
 * Builds RegistryValue objects that fill only the member matching their type code, and compares
 * two values by that member alone. Each factory leaves the other members at their defaults.
 * Because operator== picks the member from the shared type, two values of one type that differ
 * only in unused members compare equal.
 */
#include "settings/registry_value.h"

#include <cstring>

RegistryValue RegistryValue::string(const QString& text, int type) {
    RegistryValue value;
    value.type = type;
    value.text = text;
    return value;
}

RegistryValue RegistryValue::dword(std::int32_t number, int type) {
    RegistryValue value;
    value.type = type;
    value.number = number;
    return value;
}

RegistryValue RegistryValue::qword(double real) {
    RegistryValue value;
    value.type = RegistryType::Qword;
    value.real = real;
    return value;
}

RegistryValue RegistryValue::raw(const QByteArray& bytes, int type) {
    RegistryValue value;
    value.type = type;
    value.bytes = bytes;
    return value;
}

bool RegistryValue::holdsText() const {
    return type == RegistryType::String || type == RegistryType::ExpandString ||
           type == RegistryType::MultiString;
}

bool RegistryValue::holdsNumber() const {
    return type == RegistryType::Dword || type == RegistryType::DwordBigEndian;
}

// The types must match first. Any type outside the text, dword and Qword groups (Binary or any
// other code) compares its raw bytes.
bool operator==(const RegistryValue& a, const RegistryValue& b) {
    if (a.type != b.type) return false;
    if (a.holdsText()) return a.text == b.text;
    if (a.holdsNumber()) return a.number == b.number;
    // The stored eight bytes are what counts, so NaN equals itself and 0 differs from -0.
    if (a.type == RegistryType::Qword) return std::memcmp(&a.real, &b.real, sizeof a.real) == 0;
    return a.bytes == b.bytes;
}
