/*
 * Gives each built-in slot the routine the evaluator calls. A map pairs each built-in name with a
 * function pointer or a list kind. The map is read in the slot order of BuiltinFunctionTable, so
 * routine k and table entry k name the same function.
 */
#include "expr/builtin_functions.h"

#include "expr/builtin_table.h"
#include "expr/elementary.h"
#include "expr/higher_functions.h"

#include <array>
#include <unordered_map>

namespace expr {

namespace {

using Kind = BuiltinRoutine::Kind;

// Each helper sets the kind and the one pointer it matches, and leaves the other two null.
BuiltinRoutine unary(Function1 f) {
    return {Kind::Unary, f, nullptr, nullptr};
}
BuiltinRoutine binary(Function2 f) {
    return {Kind::Binary, nullptr, f, nullptr};
}
BuiltinRoutine ternary(Function3 f) {
    return {Kind::Ternary, nullptr, nullptr, f};
}

std::array<BuiltinRoutine, BuiltinFunctionCount + 1> buildRoutines() {
    // Keys are the lower-case names of the table; max and min carry only a list kind and no
    // pointer.
    const std::unordered_map<std::u16string, BuiltinRoutine> byName = {
        {u"abs", unary(Abs)},
        {u"arccos", unary(Arccos)},
        {u"arccsc", unary(Arccsc)},
        {u"arcctg", unary(Arcctg)},
        {u"arch", unary(Arch)},
        {u"arcsec", unary(Arcsec)},
        {u"arcsh", unary(Arcsh)},
        {u"arcsin", unary(Arcsin)},
        {u"arctg", unary(Arctg)},
        {u"arcth", unary(Arcth)},
        {u"arseh", unary(Arseh)},
        {u"arsh", unary(Arsh)},
        {u"arth", unary(Arth)},
        {u"bc", binary(Bc)},
        {u"beta", binary(Beta)},
        {u"beta2", ternary(Beta2)},
        {u"bp", binary(Bp)},
        {u"besseli0", unary(BesselI0)},
        {u"besseli1", unary(BesselI1)},
        {u"besselj0", unary(BesselJ0)},
        {u"besselj1", unary(BesselJ1)},
        {u"besselk0", unary(BesselK0)},
        {u"besselk1", unary(BesselK1)},
        {u"bessely0", unary(BesselY0)},
        {u"bessely1", unary(BesselY1)},
        {u"cbrt", unary(Cbrt)},
        {u"ch", unary(Ch)},
        {u"cos", unary(Cos)},
        {u"csc", unary(Csc)},
        {u"csh", unary(Csh)},
        {u"ctg", unary(Ctg)},
        {u"cth", unary(Cth)},
        {u"erf", unary(Erf)},
        {u"erfc", unary(Erfc)},
        {u"exp", unary(Exp)},
        {u"expm1", unary(Expm1)},
        {u"fix", unary(Fix)},
        {u"gamma", unary(Gamma)},
        {u"gamma2", binary(Gamma2)},
        {u"int", unary(Int)},
        {u"lg", unary(Lg)},
        {u"lgamma", unary(Lgamma)},
        {u"ln", unary(Ln)},
        {u"log1p", unary(Log1p)},
        {u"loggamma", unary(Loggamma)},
        {u"max", {Kind::ListMax}},
        {u"min", {Kind::ListMin}},
        {u"productlog", unary(Productlog)},
        {u"round", unary(Round)},
        {u"sec", unary(Sec)},
        {u"seh", unary(Seh)},
        {u"sgn", unary(Sgn)},
        {u"sh", unary(Sh)},
        {u"sin", unary(Sin)},
        {u"sqrt", unary(Sqrt)},
        {u"tg", unary(Tg)},
        {u"th", unary(Th)},
        {u"zeta", unary(Zeta)},
    };
    // Slot 0 stays value-initialized: kind Unary with all three pointers null.
    std::array<BuiltinRoutine, BuiltinFunctionCount + 1> routines{};
    const auto& table = BuiltinFunctionTable();
    for (int k = 1; k <= BuiltinFunctionCount; ++k)
        routines[k] = byName.at(table[k].Name.toStdU16String());
    return routines;
}

}  // namespace

const BuiltinRoutine& RoutineOfBuiltin(int slot) {
    // Built on the first call and shared afterwards; slot is not range-checked, so it must lie in
    // 0..BuiltinFunctionCount.
    static const auto routines = buildRoutines();
    return routines[slot];
}

}  // namespace expr
