/*
 * Holds one row per curve kind and finds rows by predicate: each lookup scans the rows in order
 * and returns the first match, or nullptr. IsExpressionKind builds on the letter lookup.
 */
#include "document/curve_kinds.h"

#include <array>

namespace {

using L = DisplayLetters;

// y and x, like P and B, swap defined and variable. L, Q and C leave the member pointers null, so
// isFunction is false for them.
const std::array<CurveKind, 7> Kinds = {{
    {u'y', 1, true, u'y', u'x', &L::LetterY, &L::LetterX},
    {u'x', 2, true, u'x', u'y', &L::LetterX, &L::LetterY},
    {u'L', 3, false, {}, {}},
    {u'Q', 4, false, {}, {}},
    {u'C', 5, true, {}, {}},
    {u'P', 6, true, u'ρ', u'θ', &L::LetterRho, &L::LetterTheta},
    {u'B', 7, true, u'θ', u'ρ', &L::LetterTheta, &L::LetterRho},
}};

// The returned pointer points into the static array, so it stays valid for the whole run.
template <typename Matches>
const CurveKind* find(Matches matches) {
    for (const CurveKind& kind : Kinds)
        if (matches(kind)) return &kind;
    return nullptr;
}

}  // namespace

const CurveKind* CurveKindOf(QChar letter) {
    return find([letter](const CurveKind& k) { return k.letter == letter; });
}

const CurveKind* CurveKindOfMode(int entryMode) {
    return find([entryMode](const CurveKind& k) { return k.entryMode == entryMode; });
}

const CurveKind* FunctionKindDefining(QChar defined) {
    return find([defined](const CurveKind& k) { return k.isFunction() && k.defined == defined; });
}

// False for an unknown letter and for L and Q; C counts, though it is no function kind.
bool IsExpressionKind(QChar letter) {
    const CurveKind* kind = CurveKindOf(letter);
    return kind && kind->compiled;
}
