#pragma once

#include "document/display_letters.h"
#include "document/document_io.h"
#include "document/function_table.h"
#include "document/module_slots.h"

#include <QString>

// The core of the custom function editor: defining, redefining and deleting functions of
// a module. Messages and questions go through the message service.

struct AddFuncRequest {
    int module = StartupModule;  // the editor's current module (not the system module)
    int editMode = 1;            // 1 add, 2 modify the selected function
    int selectedIndex = 0;       // the editor's selected line, 1-based; 0 for none
    QString name;                // txFunCus
    QString letters;             // txLetter: the parameter letters, separated by ","
    QString body;                // txFunCusStr, written with those letters
};

struct AddFuncResult {
    bool stored = false;
    int index = 0;              // 1-based index of the stored function in its module
    bool appended = false;      // a new line (else line `index` was replaced)
    int bodyErrorPosition = 0;  // > 0: select this character of the body box
};

// Checks and stores one function: the name must be an identifier ("函数名称有误!"), at
// most three parameters, the body must compile with the parameters as x, y, z
// ("函数体有误!"), the name must not be a built-in or belong to another module
// ("函数已定义!"); an existing name of the same module asks "函数已存在,重新定义?" unless it
// is the selected function being modified. Changing the external or the embedded module
// sets ModuleDirty; changing the embedded module also marks the document changed.
AddFuncResult AddFunc(const AddFuncRequest& request, ModuleSlots& modules, FunctionTable& table,
                      const DisplayLetters& letters);

// Delete: asks "确定删除?" and, unless the answer is No, removes function `index`
// (1-based) of the module. Returns true when it was removed.
bool DeleteCustomFunction(int module, int index, ModuleSlots& modules, FunctionTable& table);

// The editor's Open: reads a module file into the external module. Unlike ReadDocument
// with the external slot, a functions document is refused ("此文件不是函数模板文件!")
// instead of replacing the function table. Success sets ExternalModulePath to the path.
bool ReadExternalModule(const QString& path, DocumentContext& context);

// The editor's Save: writes the external module to a .krmx or .krm path. Other extensions
// are refused (a .krx or .kr path would write the functions document instead), and so
// are the system and the startup module's own files (WriteDocument would write that
// module there, not the external one). Success sets ExternalModulePath to the path.
bool WriteExternalModule(const QString& path, DocumentContext& context);
