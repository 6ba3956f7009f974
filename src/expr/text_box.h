#pragma once

#include "core/constants.h"
#include "expr/compiler.h"

#include <QCoreApplication>
#include <QString>

// The non-visual core of a number box: check, compile and evaluate its text with no
// variable accepted, name the box in messages, and write a value as text that reads back
// unchanged. The dialog shows the failure message and selects the character or the box.
namespace expr {

struct TextBoxValue {
    double value = 0.0;         // the value; UndefinedValue where the text is undefined
    int LastErrorPosition = 0;  // > 0 after a check failure (value is then 0)
    QString errorText;          // LastErrorText of that failure
    int faultNumber = 0;        // program error of a code that does not fit the value stack

    bool failed() const { return LastErrorPosition > 0; }
    // A text that checks but has no value (0/0, 1/0, sqrt[-1], ln[0]): no box accepts it.
    bool undefined() const { return !failed() && !(value > UndefinedValue && value < NoBound); }
    // "非法字符在4": the text a failure shows.
    QString message() const {
        return errorText + QCoreApplication::translate("Expression", "在") +
               QString::number(LastErrorPosition);
    }
};

// What a box whose text has no value shows, naming the box by its caption ("x最小值").
inline QString UndefinedBoxMessage(const QString& caption) {
    return QCoreApplication::translate("Expression", "“%1”的值无定义!").arg(caption);
}

// A box's caption as messages name it: its label's text without accelerators ("(&N)", "&")
// and without a trailing ":" or "=" ("x最小值(&N):" gives "x最小值", "a=" gives "a").
QString BoxCaption(const QString& labelText);

// The text a number box shows for a value: the general number text, with an exponent
// written as a power of ten ("1.5E-05" becomes "1.5/10^5", "1E+20" becomes "1*10^20"):
// expressions have no exponent notation, and "1E+20" would read back as 1·e+20.
QString BoxText(double value);
// The same rewriting for a number text taken from a record's Code.
QString BoxText(const QString& numberText);

// inputs gives LetterA and the custom functions; its variables are not used.
TextBoxValue EvaluateText(const QString& text, const CompilerState& inputs, double currentConstA);

}  // namespace expr
