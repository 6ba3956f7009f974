/*
 * Copies the settings' five display letters, each converted to a QString, into one DisplayLetters
 * value.
 */
#include "render/settings_letters.h"

DisplayLetters LettersOf(const SettingsRecord& settings) {
    return DisplayLetters{QString(settings.LetterX), QString(settings.LetterY),
                          QString(settings.LetterA), QString(settings.LetterRho),
                          QString(settings.LetterTheta)};
}
