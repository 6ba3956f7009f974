#include "document/letter_change.h"

#include "document/curve_kinds.h"
#include "expr/compiler.h"
#include "expr/text_routines.h"

#include <QList>
#include <QStringList>

#include <iterator>

namespace {

constexpr LetterRole allRoles[] = {LetterRole::X, LetterRole::Y, LetterRole::A, LetterRole::Rho,
                                   LetterRole::Theta};

// Each role's letter, in the order of LetterRole.
constexpr QString DisplayLetters::*roleLetters[] = {
    &DisplayLetters::LetterX, &DisplayLetters::LetterY, &DisplayLetters::LetterA,
    &DisplayLetters::LetterRho, &DisplayLetters::LetterTheta};

const QString& letterOf(const DisplayLetters& letters, LetterRole role) {
    return letters.*roleLetters[static_cast<int>(role)];
}

LetterRole roleOf(QString DisplayLetters::*letter) {
    for (LetterRole role : allRoles)
        if (roleLetters[static_cast<int>(role)] == letter) return role;
    return LetterRole::A;
}

// The roles whose letters a record's Definition is written with: a function's variable and
// the constant; the constant alone in a parametric curve, whose parameter follows no role.
QList<LetterRole> rolesIn(QChar kind) {
    const CurveKind* k = CurveKindOf(kind);
    if (!k || !k->compiled) return {};
    if (!k->isFunction()) return {LetterRole::A};
    return {roleOf(k->variableLetter), LetterRole::A};
}

QStringList lettersOf(const DisplayLetters& letters, const QList<LetterRole>& roles) {
    QStringList result;
    for (LetterRole role : roles)
        result.append(letterOf(letters, role));
    return result;
}

bool standsAsName(QStringView text, const QString& letter) {
    for (qsizetype p = 1; p <= text.size();) {
        const QString name = expr::ReadIdentifier(text, p);
        if (name == letter) return true;
        p += name.isEmpty() ? 1 : name.size();
    }
    return false;
}

}  // namespace

std::optional<LetterRole> RefusedLetter(const FunctionTable& table, const DisplayLetters& current,
                                        const DisplayLetters& next) {
    auto changed = [&](LetterRole role) { return letterOf(next, role) != letterOf(current, role); };
    for (LetterRole role : allRoles)
        if (!expr::IsUsableLetter(letterOf(next, role))) return role;

    for (std::size_t i = 0; i < std::size(allRoles); ++i) {
        for (std::size_t j = i + 1; j < std::size(allRoles); ++j) {
            const LetterRole first = allRoles[i], second = allRoles[j];
            if (letterOf(next, first) != letterOf(next, second)) continue;
            return changed(first) && !changed(second) ? first : second;
        }
    }

    // A new letter that already stands in a definition means something else there (a
    // parametric parameter, another role's letter, a one-letter function) unless that
    // record's own renaming moves it out of the way (a swap).
    for (int slot = 1; slot <= table.FunctionCount; ++slot) {
        const FunctionRecord& record = table[slot];
        const QStringList renamedAway = lettersOf(current, rolesIn(record.kind()));
        for (LetterRole role : allRoles) {
            const QString& letter = letterOf(next, role);
            if (changed(role) && !renamedAway.contains(letter) &&
                standsAsName(record.Definition, letter))
                return role;
        }
    }
    return std::nullopt;
}

void RenameDisplayLetters(FunctionTable& table, const DisplayLetters& current,
                          const DisplayLetters& next) {
    for (int slot = 1; slot <= table.FunctionCount; ++slot) {
        FunctionRecord& record = table[slot];
        const QList<LetterRole> roles = rolesIn(record.kind());
        const QStringList from = lettersOf(current, roles), to = lettersOf(next, roles);
        if (from != to) record.Definition = expr::RenameLetters(record.Definition, from, to);
    }
}
