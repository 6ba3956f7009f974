/*
 * Builds the slot-ordered table of built-in names and argument counts once, from a fixed list of
 * name and count pairs, and finds names in it by linear search.
 */
#include "expr/builtin_table.h"

namespace expr {

namespace {

struct Pair {
    const char16_t* name;
    int argCount;
};

// Pair 0 is empty and a further empty name ends the list.
constexpr Pair kPairs[] = {
    {u"", 0},         {u"abs", 1},      {u"arccos", 1},   {u"arccsc", 1},     {u"arcctg", 1},
    {u"arch", 1},     {u"arcsec", 1},   {u"arcsh", 1},    {u"arcsin", 1},     {u"arctg", 1},
    {u"arcth", 1},    {u"arseh", 1},    {u"arsh", 1},     {u"arth", 1},       {u"bc", 2},
    {u"beta", 2},     {u"beta2", 3},    {u"bp", 2},       {u"besseli0", 1},   {u"besseli1", 1},
    {u"besselj0", 1}, {u"besselj1", 1}, {u"besselk0", 1}, {u"besselk1", 1},   {u"bessely0", 1},
    {u"bessely1", 1}, {u"cbrt", 1},     {u"ch", 1},       {u"cos", 1},        {u"csc", 1},
    {u"csh", 1},      {u"ctg", 1},      {u"cth", 1},      {u"erf", 1},        {u"erfc", 1},
    {u"exp", 1},      {u"expm1", 1},    {u"fix", 1},      {u"gamma", 1},      {u"gamma2", 2},
    {u"int", 1},      {u"lg", 1},       {u"lgamma", 1},   {u"ln", 1},         {u"log1p", 1},
    {u"loggamma", 1}, {u"max", 1},      {u"min", 1},      {u"productlog", 1}, {u"round", 1},
    {u"sec", 1},      {u"seh", 1},      {u"sgn", 1},      {u"sh", 1},         {u"sin", 1},
    {u"sqrt", 1},     {u"tg", 1},       {u"th", 1},       {u"zeta", 1},       {u"", 0},
};

std::array<BuiltinFunction, BuiltinFunctionCount + 1> buildTable() {
    std::array<BuiltinFunction, BuiltinFunctionCount + 1> table;
    // The loop stops at slot BuiltinFunctionCount or at the first empty name, and a slot the list
    // does not reach keeps an empty Name and ArgCount 0; the list holds 58 names, which fill every
    // slot.
    for (int k = 1; k <= BuiltinFunctionCount && kPairs[k].name[0] != u'\0'; ++k)
        table[k] = {QString::fromUtf16(kPairs[k].name), kPairs[k].argCount};
    return table;
}

}  // namespace

const std::array<BuiltinFunction, BuiltinFunctionCount + 1>& BuiltinFunctionTable() {
    // Built on the first call and returned by reference afterwards.
    static const auto table = buildTable();
    return table;
}

int FindBuiltinFunction(QStringView name) {
    const auto& table = BuiltinFunctionTable();
    // An exact, case-sensitive comparison, which is why callers lower-case the name first; no
    // match gives 0, the empty slot.
    for (int k = 1; k <= BuiltinFunctionCount; ++k)
        if (table[k].Name == name) return k;
    return 0;
}

}  // namespace expr
