#pragma once

#include <QChar>
#include <QStringView>

struct SettingsRecord;

// The values each stored setting may hold. The schema gives every setting one rule; the
// load refuses a stored value outside it (the setting counts as missing, so the reset
// repairs it), the options dialog refuses an entry outside it and curvista-cli marks it.
// So every value the dialog stores loads again, and every value that loads is one the
// dialog shows and accepts unchanged.
enum class SettingRule {
    AnyNumber,    // any finite number
    Flag,         // 0 or 1
    Colour,       // 24-bit RGB, red in the low byte
    Choice3,      // an option index 0, 1 or 2
    Digit,        // 0 to 9: the dialog's box holds one character
    PenWidth,     // whole pixels, at least 1
    Precision,    // at least 1: the polar sampling step is divided by it
    Positive,     // greater than 0 (scales, angles, tick units, whose logarithm is taken)
    AboveOne,     // greater than 1: a tick multiplier, whose logarithm divides
    NotNegative,  // 0 or more: the plotting step (0 has a meaning in the plot driver)
    Letter,       // one visible character; the five letters differ from each other
    Unit,         // at most UnitMaxLength characters
    Language,     // an InterfaceLanguage value
};

// The interface's languages; Chinese is the source language and the default.
enum InterfaceLanguage { InterfaceChinese = 0, InterfaceEnglish = 1 };

inline constexpr qsizetype UnitMaxLength = 6;

constexpr bool IsNumberRule(SettingRule rule) {
    return rule != SettingRule::Letter && rule != SettingRule::Unit;
}

// Whether a number follows a number rule: finite, and inside the rule's range.
bool NumberFollowsRule(SettingRule rule, double value);
// Whether a text follows a text rule (Letter: the one character a letter setting holds, a
// letter the expressions can use: expr::IsUsableLetter).
bool LetterFollowsRule(QChar letter);
bool UnitFollowsRule(QStringView unit);

// True when the five letters x, y, a, ρ and θ of the record are all different (exact,
// case-sensitive comparison): expressions could not tell two equal letters apart.
bool LettersDiffer(const SettingsRecord& record);
