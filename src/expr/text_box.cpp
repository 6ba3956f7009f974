/*
 * Evaluates a number box's text and converts between label, value and box texts. EvaluateText
 * compiles the text with a copy of the caller's compiler state, then runs the resulting program
 * once. BoxCaption strips accelerator marks and trailing separators from a label. BoxText rewrites
 * exponent notation as a power of ten. The functions share no state beyond one compiled regular
 * expression each.
 */
#include "expr/text_box.h"

#include "core/number_text.h"
#include "expr/program.h"

#include <QRegularExpression>

namespace expr {

TextBoxValue EvaluateText(const QString& text, const CompilerState& inputs, double currentConstA) {
    // The copy lets the variable list be replaced and LastErrorText be filled without touching the
    // caller's state.
    CompilerState state = inputs;
    state.VariableNames = QStringList{QStringLiteral(" ")};  // a number box has no variable
    TextBoxValue result;
    QString code;
    // A position above 0 marks a failed check, and code is then left unused.
    result.LastErrorPosition = CheckAndCompile(text, code, state);
    if (result.failed()) {
        result.errorText = state.LastErrorText;
        return result;
    }
    const Program program = Program::fromCode(code);
    // The variable argument is 0.0 since no variable can be written; only the constant a comes
    // from the caller.
    result.value = program.evaluate(0.0, currentConstA);
    result.faultNumber = program.lastFault();
    return result;
}

QString BoxCaption(const QString& labelText) {
    // Only "(&" plus one non-& character and ")" is removed, so "(&&)" is left for the loop below.
    static const QRegularExpression bracketedAccelerator(QStringLiteral("\\(&[^&]\\)"));
    const QString text = QString(labelText).remove(bracketedAccelerator);
    QString caption;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Each '&' is skipped and the following character is kept, so "&N" gives "N"; a lone
        // trailing '&' is dropped.
        if (text[i] == u'&' && ++i >= text.size()) break;  // "&&" stands for "&"
        caption += text[i];
    }
    caption = caption.simplified();
    while (caption.endsWith(u':') || caption.endsWith(u'：') || caption.endsWith(u'='))
        caption = caption.chopped(1).trimmed();
    return caption;
}

QString BoxText(double value) {
    return BoxText(NumberText(value));
}

QString BoxText(const QString& numberText) {
    static const QRegularExpression exponent(
        QStringLiteral("^\\s*([+-]?[0-9.]+)[eE]([+-]?)0*([0-9]+)\\s*$"));
    const QRegularExpressionMatch match = exponent.match(numberText);
    if (!match.hasMatch()) return numberText;
    const QString power = QStringLiteral("10^") + match.captured(3);
    // For "1.5E-05" the captures are "1.5", "-" and "5", giving "1.5/10^5"; for "1E+20" they give
    // "1*10^20".
    return match.captured(1) + (match.captured(2) == u"-" ? u'/' : u'*') + power;
}

}  // namespace expr
