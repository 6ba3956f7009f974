#pragma once

#include "document/display_letters.h"

#include <QChar>
#include <QString>

// The kinds of curve, one row each, found by the letter that starts a record's Code: the
// one place that ties a kind to the entry mode that makes it and, for the kinds that one
// expression defines, to the quantity it defines, its variable and their display letters.
struct CurveKind {
    QChar letter;   // Code's first character: y, x, L, Q, C, P, B
    int entryMode;  // the add command mnFuncAdd<n> and the entry dialog's mode
    bool compiled;  // Code holds compiled expressions
    // The functions of one variable (null for the other kinds): the defined quantity and the
    // variable as documents write them (y and x for y=f(x), ρ and θ for ρ=f(θ) ...), and the
    // display letters that stand for them.
    QChar defined;
    QChar variable;
    QString DisplayLetters::*definedLetter = nullptr;
    QString DisplayLetters::*variableLetter = nullptr;

    bool isFunction() const { return variableLetter != nullptr; }
};

// nullptr for a letter, mode or quantity no kind has.
const CurveKind* CurveKindOf(QChar letter);
const CurveKind* CurveKindOfMode(int entryMode);
const CurveKind* FunctionKindDefining(QChar defined);

// True for the kinds whose Code holds compiled expressions (y, x, P, B, C).
bool IsExpressionKind(QChar letter);
