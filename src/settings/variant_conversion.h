#pragma once

#include <QString>
#include <QVariant>

#include <cstdint>
#include <optional>

// The conversions between stored values (what RegRead returns, what RegWrite takes) and the
// types the program keeps. A number stored as text converts when the whole text is a number
// (blanks around it allowed); fractions round half to even; a boolean counts as -1 or 0, the
// way the stored toggles hold it. nullopt when the value does not convert or does not fit.

std::optional<std::int32_t> VariantToInt32(const QVariant& value);
std::optional<double> VariantToDouble(const QVariant& value);
// Numbers as their general number text; booleans as "True" / "False"; bytes do not convert.
std::optional<QString> VariantToText(const QVariant& value);

bool IsIntegerVariant(const QVariant& value);
