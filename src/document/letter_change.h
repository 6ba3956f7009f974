#pragma once

#include "document/display_letters.h"
#include "document/function_table.h"

#include <optional>

// Changing the display letters under an existing function table. A record's Definition
// holds two of them: the letter of its own variable (x for y=f(x), y for x=f(y), θ for
// ρ=f(θ), ρ for θ=f(ρ)) and the constant letter a. A parametric curve's parameter lives in
// its Code and follows no display letter; polygons and conics hold numbers only.

enum class LetterRole { X, Y, A, Rho, Theta };

// The role whose new letter cannot be taken, or nullopt when the whole set can. Refused:
// a letter that is not one lower-case character reading as a name (expressions are read
// lower-cased); a constant's name (e, π, °); two roles sharing a letter (the
// role whose letter changed is named); and a changed letter that already stands as a
// one-character name in any definition where it means something else (a parametric
// parameter, another role's letter, a one-letter custom function), unless that record's
// own renaming moves it away (a swap): once renamed, the two could no longer be told apart.
std::optional<LetterRole> RefusedLetter(const FunctionTable& table, const DisplayLetters& current,
                                        const DisplayLetters& next);

// Rewrites the Definition of records 1..FunctionCount from the current to the next
// letters, each record only its own variable's letter and the constant letter. Code is
// left alone. For a set that RefusedLetter accepts, renaming back restores every
// Definition byte for byte.
void RenameDisplayLetters(FunctionTable& table, const DisplayLetters& current,
                          const DisplayLetters& next);
