#pragma once

#include "document/display_letters.h"

#include <QString>

// The labels of the function calculator that change with its mode (X, Y, ρ, θ written with
// the display letters). The dialog shows them, and the calculation names its number boxes
// by them when it refuses one.
namespace calc {

struct ModeCaptions {
    QString in;   // before the expression
    QString x;    // before the first number box
    QString x2;   // before the second number box; empty: the box is hidden
    QString y;    // before the first result box
    QString y2;   // before the second result box; empty: the box is hidden
    QString tip;  // the one-line hint
};

ModeCaptions CaptionsFor(int mode, const DisplayLetters& letters);

// Before the constant's box: letter a and "=".
QString ConstantCaption(const DisplayLetters& letters);

}  // namespace calc
