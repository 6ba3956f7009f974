#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// Small routines over expression text. Positions are 1-based, counted in UTF-16 units.
namespace expr {

// 1 for "A"-"Z", "a"-"z" and "_"; 2 for "0"-"9"; 3 for codes above 160; 0 otherwise.
int CharClass(char16_t code);

// True for a character that may continue a name: class 1, 2 or 3, except the operator
// characters "×", "÷", "∕", "−" and the blanks above code 160, which end a name.
bool IsNameChar(char16_t code);

// The name starting at position `start`: a class 1 or 3 character followed by name
// characters; "" when the character there cannot start a name.
QString ReadIdentifier(QStringView text, qsizetype start);

// ReadIdentifier at a class 1 or 3 character, else that single character.
QString TokenAt(QStringView text, qsizetype position);

// True when the text is empty or one name (ReadIdentifier would read all of it).
bool IsIdentifier(QStringView text);

// Number of (possibly overlapping) exact occurrences of pattern in text.
int CountOccurrences(QStringView text, QStringView pattern);

// The text with every one-character name equal to sources[i] (first match) replaced by
// replacements[i]; longer names and other characters are copied, inserted text is not
// scanned again (so swapping x and y works in one call).
QString RenameLetters(QStringView text, const QStringList& sources,
                      const QStringList& replacements);

// Lower-cases each UTF-16 unit on its own, so that positions keep their meaning.
QString LowerCaseExpression(QStringView text);

}  // namespace expr
