/*
 * Checks a number, a letter or a unit against the setting rules, and checks that a record's five
 * letters all differ. NumberFollowsRule answers only for number rules; the two text rules have
 * their own functions.
 */
#include "settings/setting_rules.h"

#include "expr/compiler.h"
#include "settings/settings_record.h"

#include <cmath>

bool NumberFollowsRule(SettingRule rule, double v) {
    // NaN and the infinities fail every rule, AnyNumber included, before the switch is reached.
    if (!std::isfinite(v)) return false;
    switch (rule) {
        case SettingRule::AnyNumber:
            return true;
        case SettingRule::Flag:
            return v == 0 || v == 1;
        case SettingRule::Colour:
            return v >= 0 && v <= 0xFFFFFF;
        case SettingRule::Choice3:
            return v == 0 || v == 1 || v == 2;
        case SettingRule::Digit:
            return v >= 0 && v <= 9;
        case SettingRule::PenWidth:
        case SettingRule::Precision:
            // Only the range is checked here, so 1.5 passes; a whole-number field rounds it later.
            return v >= 1;
        case SettingRule::Positive:
            return v > 0;
        case SettingRule::AboveOne:
            return v > 1;
        case SettingRule::NotNegative:
            return v >= 0;
        case SettingRule::Language:
            return v == int(InterfaceChinese) || v == int(InterfaceEnglish);
        case SettingRule::Letter:
        case SettingRule::Unit:
            break;
    }
    // Letter and Unit are text rules, so no number follows them.
    return false;
}

bool LetterFollowsRule(QChar letter) {
    return expr::IsUsableLetter(QStringView(&letter, 1));
}

bool UnitFollowsRule(QStringView unit) {
    return unit.size() <= UnitMaxLength;
}

bool LettersDiffer(const SettingsRecord& r) {
    // Five letters give ten pairs (i < j), and each pair is compared once; the first equal pair
    // ends the check.
    const QChar letters[] = {r.LetterX, r.LetterY, r.LetterA, r.LetterRho, r.LetterTheta};
    for (std::size_t i = 0; i < std::size(letters); ++i)
        for (std::size_t j = i + 1; j < std::size(letters); ++j)
            if (letters[i] == letters[j]) return false;
    return true;
}
