/*
 * Implements ReadSession's compile step and module-reference handling, plus the constructor of
 * named custom functions that the readers use.
 */
#include "document/document_formats.h"

#include "core/error_table.h"
#include "core/program_error.h"
#include "document/module_path.h"
#include "document/record_builder.h"
#include "expr/compiler.h"
#include "expr/text_routines.h"

namespace document_detail {

// Empty text abandons the read with ReadAbandoned instead of an error number. Bracket and compile
// errors are returned in the result with their position, not raised, and compilePlain raises them.
// Custom function names resolve through all four module slots as they are currently filled.
ReadSession::Compiled ReadSession::compile(const QString& text,
                                           const QStringList& variables) const {
    if (text.isEmpty()) throw ReadAbandoned{};
    if (text.size() > MaxExpressionLength) RaiseStringError(ErrorNumber::ExpressionTooLong);
    expr::CompilerState state;
    state.VariableNames = variables;
    state.LetterA = letters.LetterA;
    state.customFunctions = &modules;
    // Works on a copy so the caller's text is left as given.
    QString checked = text;
    Compiled result;
    result.position = expr::CheckBrackets(checked, state);
    if (result.position != 0) {
        result.error = ErrorNumber::UnpairedBrackets;
        return result;
    }
    result.position = expr::CompileExpression(checked, result.tokens, state);
    if (result.position != 0) result.error = ErrorNumber::IllegalCharacter;
    return result;
}

// On success the external module has been read and is recorded as in use with its resolved path.
// An empty reference, or a failed read, leaves no external module; a failure also raises
// missingError after showing any message of its own.
void ReadSession::followModuleReference(const QString& path, const QString& stored,
                                        int missingError) {
    const auto noModule = [this] {
        modules.UseExternalModule = 0;
        modules.ExternalModulePath.clear();
    };
    if (stored.isEmpty()) return noModule();
    const QString resolved = ResolveModulePath(path, stored);
    if (const auto failure = ReadInto(*this, resolved, ReadExternal, true)) {
        // The module's own reason first, then why the document cannot be read.
        if (!failure->isEmpty()) warn(*failure);
        noModule();
        RaiseStringError(missingError);
    }
    modules.UseExternalModule = 1;
    modules.ExternalModulePath = resolved;
}

// Head is built from the lower-cased name and the canonical letters, never from letters the user
// typed.
CustomFunction NamedFunction(const QString& name, int paramCount) {
    if (name.isEmpty() || !expr::IsIdentifier(name))
        RaiseStringError(ErrorNumber::CustomFunctionInvalid);
    CustomFunction function;
    function.Name = expr::LowerCaseExpression(name);
    function.Head = FunctionHead(function.Name, paramCount);
    function.ParamCount = paramCount;
    return function;
}

}  // namespace document_detail
