#include "expr/text_box.h"

#include "expr/program.h"

namespace expr {

TextBoxValue EvaluateText(const QString& text, const CompilerState& inputs, double currentConstA) {
    CompilerState state = inputs;
    state.VariableNames = QStringList{QStringLiteral(" ")};  // a number box has no variable
    TextBoxValue result;
    QString code;
    result.LastErrorPosition = CheckAndCompile(text, code, state);
    if (result.failed()) {
        result.errorText = state.LastErrorText;
        return result;
    }
    const Program program = Program::fromCode(code);
    result.value = program.evaluate(0.0, currentConstA);
    result.faultNumber = program.lastFault();
    return result;
}

}  // namespace expr
