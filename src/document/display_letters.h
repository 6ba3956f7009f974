#pragma once

#include <QString>

// The letters the user sees and types for x, y, the constant a, ρ and θ. Definitions and
// list lines use them; documents always hold the canonical letters x, y, θ and ρ. The
// caller fills this from the settings.
struct DisplayLetters {
    QString LetterX = QStringLiteral("x");
    QString LetterY = QStringLiteral("y");
    QString LetterA = QStringLiteral("a");
    QString LetterRho = QStringLiteral("ρ");
    QString LetterTheta = QStringLiteral("θ");

    bool operator==(const DisplayLetters&) const = default;
};
