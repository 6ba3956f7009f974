#pragma once

#include "document/display_letters.h"
#include "document/document_io.h"
#include "document/function_table.h"
#include "document/module_slots.h"

#include <QString>

// The core of the custom function editor: defining, redefining and deleting functions of
// a module. Refusals come back as outcomes; the editor asks the questions and shows them.

struct AddFuncRequest {
    int module = StartupModule;  // the editor's current module (not the system module)
    int editMode = 1;            // 1 add, 2 modify the selected function
    int selectedIndex = 0;       // the editor's selected line, 1-based; 0 for none
    QString name;                // txFunCus
    QString letters;             // txLetter: the parameter letters, separated by ","
    QString body;                // txFunCusStr, written with those letters
    bool redefine = false;       // the user agreed to RedefineConfirmation
};

struct AddFuncResult {
    DocumentOutcome outcome;
    int index = 0;              // 1-based index of the stored function in its module
    bool appended = false;      // a new line (else line `index` was replaced)
    int bodyErrorPosition = 0;  // > 0: select this character of the body box

    bool stored() const { return bool(outcome); }
};

inline const DocumentQuestion RedefineConfirmation{DocumentMessage{
    DocumentMessage::Form::Question, 0, QStringLiteral("函数已存在,重新定义?"), QString()}};

// Checks and stores one function: the name must be an identifier ("函数名称有误!"), at
// most three parameters (error 64036), the body must compile with the parameters as x, y, z
// ("函数体有误!"), the name must not be a built-in or belong to another module
// ("函数已定义!"), a new function must fit ("自定义函数已满!"). An existing name of the same
// module, unless it is the selected function being modified, needs request.redefine: without
// it the outcome asks RedefineConfirmation and nothing is stored. Changing the external or the
// embedded module sets ModuleDirty; changing the embedded module also marks the document
// changed.
AddFuncResult AddFunc(const AddFuncRequest& request, ModuleSlots& modules, FunctionTable& table,
                      const DisplayLetters& letters);

// Delete, after the caller asked DeleteConfirmation: removes function `index` (1-based) of the
// module. Returns true when it was removed; false for an index outside the module.
bool DeleteCustomFunction(int module, int index, ModuleSlots& modules, FunctionTable& table);

// The editor's Open: reads a module file into the external module. Unlike ReadDocument
// with the external slot, a functions document is refused (error 64038) instead of
// replacing the function table. Success sets ExternalModulePath to the path.
DocumentOutcome ReadExternalModule(const QString& path, DocumentContext& context);

// The editor's Save: writes the external module to a .krmx or .krm path. Other extensions
// are refused (a .krx or .kr path would write the functions document instead), and so
// are the system and the startup module's own files (WriteDocument would write that
// module there, not the external one). Success sets ExternalModulePath to the path.
DocumentOutcome WriteExternalModule(const QString& path, DocumentContext& context);
