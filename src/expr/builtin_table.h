#pragma once

#include <QString>
#include <QStringView>

#include <array>

// The built-in functions of the expression language in their fixed slot order. Slot 0 is
// empty; slots 1..BuiltinFunctionCount hold the names in lower case with the number of
// arguments written between the square brackets.
namespace expr {

struct BuiltinFunction {
    QString Name;
    int ArgCount = 0;
};

inline constexpr int BuiltinFunctionCount = 58;

const std::array<BuiltinFunction, BuiltinFunctionCount + 1>& BuiltinFunctionTable();

// The slot of the built-in whose name equals the given (already lower-case) name, 0 when
// there is none.
int FindBuiltinFunction(QStringView name);

}  // namespace expr
