/*
 * Validates custom function definitions, stores them in a module's list, and reads and writes the
 * external module file. AddFunc splits the typed parameter letters and renames them in the body to
 * the canonical letters. It then checks the name, the parameter count and the body's compilation,
 * in that order, and uses classify to choose between refusing, asking, replacing a line and
 * appending. AddFunc and DeleteCustomFunction share markChanged for the dirty flags. The read and
 * write entry points work on a DocumentContext and set ExternalModulePath only on success.
 */
#include "document/add_func.h"

#include "core/error_table.h"
#include "document/document_formats.h"
#include "expr/compiler.h"
#include "expr/text_routines.h"

#include <QCoreApplication>

namespace {

// Every refusal is a plain warning carrying the given text, with no error number.
DocumentOutcome refused(const QString& text) {
    return DocumentOutcome::failed(DocumentMessage::plain(DocumentMessage::Form::Warning, text));
}

// Changes to any other module set neither flag.
void markChanged(int module, ModuleSlots& modules, FunctionTable& table) {
    if (module == ExternalModule || module == EmbeddedModule) modules.ModuleDirty = 1;
    // The embedded functions are saved with the document.
    if (module == EmbeddedModule) table.FunctionsDirty = 1;
}

// The module that ClassifyName's answer names ("2,m,i" first pair, "3,m,i" second pair),
// with the 1-based index; -1 for a built-in; nullopt for a free name.
std::optional<std::pair<int, int>> classify(QString& name, const ModuleSlots& modules) {
    const QStringList parts = expr::ClassifyName(name, &modules).split(u',');
    // A first part that is not a number converts to 0, so it is treated as a free name.
    const int group = parts[0].toInt();
    if (group == 0) return std::nullopt;
    if (group == 1 || parts.size() < 3) return std::pair{-1, 0};
    const int module = (group == 2 ? SystemModule : EmbeddedModule) + parts[1].toInt();
    return std::pair{module, parts[2].toInt()};
}

}  // namespace

AddFuncResult AddFunc(const AddFuncRequest& request, ModuleSlots& modules, FunctionTable& table,
                      const DisplayLetters& letters) {
    AddFuncResult result;
    QStringList typed;
    // A blank letters box means zero parameters. Otherwise each comma-separated entry is trimmed,
    // so " a, b " gives two letters. An empty entry, as in "a,,b", still counts as a parameter.
    if (!request.letters.trimmed().isEmpty()) {
        for (const QString& letter : request.letters.split(u','))
            typed.append(letter.trimmed());
    }
    const int paramCount = int(typed.size());
    const QStringList canonical = ParameterLetters(paramCount);
    // The typed letters are replaced by ParameterLetters(paramCount), so the compiled and stored
    // body uses the canonical letters whatever the user typed.
    const QString body = expr::RenameLetters(request.body, typed, canonical);

    QString name = request.name.trimmed();
    // A constant's name or the constant letter would be stored but never called: the
    // expression reads the constant wherever the name stands.
    const QString lowered = name.toLower();
    // These checks run before the count and compile checks, so a bad name is reported first.
    if (name.isEmpty() || !expr::IsIdentifier(name) || expr::IsConstantName(lowered) ||
        lowered == letters.LetterA.toLower()) {
        result.outcome = refused(QCoreApplication::translate("Document", "函数名称有误!"));
        return result;
    }
    if (paramCount > ModuleSlots::MaxParameters) {
        result.outcome = DocumentOutcome::failed(DocumentMessage::numbered(
            DocumentMessage::Form::Warning, ErrorNumber::TooManyParameters));
        return result;
    }
    expr::CompilerState state;
    state.VariableNames = canonical;
    state.LetterA = letters.LetterA;
    state.customFunctions = &modules;
    QString code;
    // An empty body is treated as an error at character 1. Any nonzero position marks the
    // character where compilation failed.
    const int position = body.isEmpty() ? 1 : expr::CheckAndCompile(body, code, state);
    if (position != 0) {
        result.outcome = refused(QCoreApplication::translate("Document", "函数体有误!"));
        result.bodyErrorPosition = position;
        return result;
    }

    QList<CustomFunction>& functions = modules.module(request.module);
    int target = 0;
    bool append = false;
    if (const auto found = classify(name, modules)) {
        // A built-in classifies as module -1, which never equals a real module, so built-in names
        // are refused here along with names from other modules.
        if (found->first != request.module) {
            result.outcome = refused(QCoreApplication::translate("Document", "函数已定义!"));
            return result;
        }
        target = found->second;
        const bool replacesAnother = target != request.selectedIndex || request.editMode == 1;
        if (replacesAnother && !request.redefine) {
            result.outcome = DocumentOutcome::asking(RedefineConfirmation);
            return result;
        }
    } else if (request.editMode == 2 && request.selectedIndex >= 1 &&
               request.selectedIndex <= functions.size()) {
        target = request.selectedIndex;
    } else {
        append = true;
    }
    // Capacity is checked only for appends, because replacing a line never grows the list.
    if (append && functions.size() >= ModuleSlots::MaxFunctions) {
        result.outcome = refused(QCoreApplication::translate("Document", "自定义函数已满!"));
        return result;
    }

    CustomFunction function;
    function.Name = name;  // lower-cased by ClassifyName
    function.Head = FunctionHead(name, paramCount);
    function.ParamCount = paramCount;
    function.Body = body;
    function.BodyCode = code;
    if (append) {
        functions.append(function);
        // Indices are 1-based, so the appended line's index equals the new size.
        target = int(functions.size());
    } else {
        functions[target - 1] = function;
    }
    markChanged(request.module, modules, table);
    result.index = target;
    result.appended = append;
    return result;
}

bool DeleteCustomFunction(int module, int index, ModuleSlots& modules, FunctionTable& table) {
    QList<CustomFunction>& functions = modules.module(module);
    if (index < 1 || index > functions.size()) return false;
    functions.removeAt(index - 1);
    markChanged(module, modules, table);
    return true;
}

DocumentOutcome ReadExternalModule(const QString& path, DocumentContext& context) {
    // The file is read into a session copy. context.modules is replaced only when the outcome
    // succeeds, so a failed read leaves the modules untouched.
    document_detail::ReadSession session = document_detail::SessionFor(context);
    const DocumentOutcome outcome = document_detail::ReadOutcome(session, path, ReadExternal, true);
    if (!outcome) return outcome;
    context.modules = session.modules;
    context.modules.ExternalModulePath = path;
    return outcome;
}

DocumentOutcome WriteExternalModule(const QString& path, DocumentContext& context) {
    // Upper-casing makes the extension check case-insensitive; for example, "f.Krmx" is accepted.
    const QString upper = path.toUpper();
    if (!upper.endsWith(QStringLiteral(".KRMX")) && !upper.endsWith(QStringLiteral(".KRM")))
        return refused(
            QCoreApplication::translate("Document", "函数模板只能保存为 .krmx 或 .krm 文件!"));
    if (context.modules.moduleForPath(path) != ExternalModule)
        return refused(QCoreApplication::translate(
            "Document", "这是系统或启动函数模板的文件,不能用来保存外部函数模板!"));
    // ExternalModulePath changes only after a successful write, so a failed save keeps the
    // previous path.
    DocumentOutcome outcome = WriteDocument(path, context);
    if (outcome) context.modules.ExternalModulePath = path;
    return outcome;
}
