#pragma once

#include "core/constants.h"
#include "expr/compiler.h"

#include <QString>

// The non-visual core of reading a number box: check, compile and evaluate its text with
// no variable accepted. The dialog shows the failure message and selects the character.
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
        return errorText + QStringLiteral("在") + QString::number(LastErrorPosition);
    }
};

// What a box whose text has no value shows, naming the box by its caption ("x最小值").
inline QString UndefinedBoxMessage(const QString& caption) {
    return QStringLiteral("“") + caption + QStringLiteral("”的值无定义!");
}

// inputs gives LetterA and the custom functions; its variables are not used.
TextBoxValue EvaluateText(const QString& text, const CompilerState& inputs, double currentConstA);

}  // namespace expr
