#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

// Checking and compiling expression text into the comma-separated postfix code that the
// evaluator runs. Calls of built-in and custom functions are expanded into the code.
namespace expr {

// A custom function as the compiler sees it: where it lives (module 0 system, 1 startup,
// 2 document-embedded, 3 external; its index there) and what a call expands to.
struct CustomFunctionRef {
    int module = 0;
    int index = 0;
    int paramCount = 0;
    QString code;  // the compiled body, parameters as placeholders x, y, z
};

// Finds custom functions by lower-case name, modules searched in their order, first match.
class CustomFunctionLookup {
public:
    virtual ~CustomFunctionLookup() = default;
    virtual std::optional<CustomFunctionRef> findCustomFunction(QStringView name) const = 0;
};

// The caller's inputs to a compile, and the text of the last failure.
struct CompilerState {
    QStringList VariableNames;  // one-character names; slot k compiles to placeholder k
    QString LetterA = QStringLiteral("a");
    const CustomFunctionLookup* customFunctions = nullptr;
    QString LastErrorText;  // "括号不配对" or "非法字符" after a failure, unchanged on success
};

// Lower-cases text in place and checks that brackets pair up (at most 1024 open at once).
// Returns 0, or the 1-based position of the offending character (length + 1 when an
// opener stays open).
int CheckBrackets(QString& text, CompilerState& state);

// Compiles well-bracketed text into code. Returns 0, or the 1-based position of the
// character where the grammar was violated (length + 1 when the text ends too early).
int CompileExpression(QStringView text, QString& code, CompilerState& state);

// Both steps as the dialogs and readers run them: CheckBrackets, then CompileExpression.
int CheckAndCompile(const QString& text, QString& code, CompilerState& state);

// True for the names that always read as constants (e, pi, π, rnd, °), whatever else is
// defined: no function can be called by one of them.
bool IsConstantName(QStringView name);
// A letter that can stand for a variable or the constant: one character that starts a name,
// lower-case (expressions are read lower-cased, so an upper-case letter could never be
// typed) and not a constant's name (e, π, °).
bool IsUsableLetter(QStringView letter);

// "1,k" for built-in slot k, "2,m,i" / "3,m,i" for function i of module m of the first
// (system, startup) or second (document-embedded, external) pair, "0" otherwise.
// Lower-cases the name in place.
QString ClassifyName(QString& name, const CustomFunctionLookup* customFunctions);

}  // namespace expr
