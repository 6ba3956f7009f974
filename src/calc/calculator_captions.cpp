/*
 * Builds the set of calculator labels for a mode from the user's display letters: the expression
 * label, the labels of the two number boxes and the two result boxes, and a hint. Empty strings
 * hide the second boxes and the hint. Integral and Limit use both number boxes, and only Limit
 * uses two results. Any unlisted mode falls back to the default layout.
 */
#include "calc/calculator_captions.h"

#include "calc/function_calculator.h"

#include <QCoreApplication>

namespace calc {

ModeCaptions CaptionsFor(int mode, const DisplayLetters& l) {
    const QString eq = QStringLiteral("=");
    switch (mode) {
        case ValueX:
            // One number box and one result box, with no second boxes and no hint.
            return {l.LetterX + eq, l.LetterY + eq, {}, l.LetterX + eq, {}, {}};
        case ValueRho:
            return {l.LetterRho + eq, l.LetterTheta + eq, {}, l.LetterRho + eq, {}, {}};
        case ValueTheta:
            return {l.LetterTheta + eq, l.LetterRho + eq, {}, l.LetterTheta + eq, {}, {}};
        case Derivative:
            return {l.LetterY + eq,
                    l.LetterX + eq,
                    {},
                    l.LetterY + QStringLiteral("'="),
                    {},
                    QCoreApplication::translate("Calculator", "注意:这里微分精度有限")};
        case Integral:
            return {l.LetterY + eq,
                    l.LetterX + QCoreApplication::translate("Calculator", "从"),
                    QCoreApplication::translate("Calculator", "到"),
                    QStringLiteral("∫="),
                    {},
                    QCoreApplication::translate("Calculator", "注意:这里积分精度为0.0001")};
        case Limit:
            // The second result box holds the right-hand limit, and the hint tells the user to
            // type a large number such as 10^100 in place of infinity.
            return {l.LetterY + eq,
                    l.LetterX + QStringLiteral("→"),
                    QCoreApplication::translate("Calculator", "精度"),
                    QCoreApplication::translate("Calculator", "左极限="),
                    QCoreApplication::translate("Calculator", "右极限="),
                    QCoreApplication::translate(
                        "Calculator", "若要输入“无穷大”,请输入一个足够大的数字,如10^100")};
        // The layout for any other mode value: y given x.
        default:
            return {l.LetterY + eq, l.LetterX + eq, {}, l.LetterY + eq, {}, {}};
    }
}

QString ConstantCaption(const DisplayLetters& letters) {
    // The letter followed by a single "=" character.
    return letters.LetterA + u'=';
}

}  // namespace calc
