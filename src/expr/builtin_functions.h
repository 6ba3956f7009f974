#pragma once

// The routine behind each built-in function slot, for the evaluator.
namespace expr {

using Function1 = double (*)(double);
using Function2 = double (*)(double, double);
using Function3 = double (*)(double, double, double);

struct BuiltinRoutine {
    enum class Kind { Unary, Binary, Ternary, ListMax, ListMin } kind;
    Function1 unary = nullptr;
    Function2 binary = nullptr;
    Function3 ternary = nullptr;
};

// The routine of built-in slot 1..BuiltinFunctionCount.
const BuiltinRoutine& RoutineOfBuiltin(int slot);

}  // namespace expr
