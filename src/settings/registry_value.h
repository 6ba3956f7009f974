#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

// The Windows registry value type codes, which stored values and RegWrite's callers use.
namespace RegistryType {
inline constexpr int ChooseFromValue = -1;  // RegWrite only: pick the type from the value
inline constexpr int None = 0, String = 1, ExpandString = 2, Binary = 3, Dword = 4,
                     DwordBigEndian = 5, MultiString = 7, Qword = 11;
}  // namespace RegistryType

// One stored value: its type code and its data in the form that code implies. Strings are
// kept without their terminating NULs (inner NULs stay), dwords as their numeric value (a
// big-endian dword too), an 8-byte value as the double its bytes hold; every other type,
// binary included, as raw bytes.
struct RegistryValue {
    int type = RegistryType::None;
    QString text;             // String, ExpandString, MultiString
    std::int32_t number = 0;  // Dword, DwordBigEndian
    double real = 0;          // Qword
    QByteArray bytes;         // Binary and every other type

    static RegistryValue string(const QString& text, int type = RegistryType::String);
    static RegistryValue dword(std::int32_t number, int type = RegistryType::Dword);
    static RegistryValue qword(double real);
    static RegistryValue raw(const QByteArray& bytes, int type = RegistryType::Binary);

    bool holdsText() const;
    bool holdsNumber() const;

    friend bool operator==(const RegistryValue& a, const RegistryValue& b);
};
