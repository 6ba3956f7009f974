#pragma once

#include "document/display_letters.h"
#include "document/function_table.h"
#include "document/module_slots.h"

#include <QString>

#include <utility>

// ReadDocument and WriteDocument: the single entry points for every document and module
// file. The upper-cased extension picks the form: .KRX and .KRMX are markup (UTF-8),
// everything else plain text (GBK); .KR / .KRX are functions documents, .KRM / .KRMX
// function modules.
//
// Every message, question and file dialog goes through the message and dialog services
// (core/messages.h, core/dialog_service.h), so the window, curvista-cli and the tests run
// the same code.

// What the window shows while documents load and which files it lists as recent.
class DocumentEvents {
public:
    virtual ~DocumentEvents() = default;
    virtual void showStatus(const QString& text) { (void)text; }
    virtual void addRecentFile(const QString& path) { (void)path; }
};

// The program state a document touches, owned by the application.
struct DocumentContext {
    DocumentContext(FunctionTable& table, ModuleSlots& modules, DisplayLetters letters = {},
                    DocumentEvents* events = nullptr)
        : table(table), modules(modules), letters(std::move(letters)), events(events) {}

    FunctionTable& table;
    ModuleSlots& modules;
    DisplayLetters letters;
    DocumentEvents* events = nullptr;
};

// Where ReadDocument puts a function module: 0 the external module (also the value for
// functions documents), 1 the system module, 2 the startup module.
enum ReadSlot { ReadExternal = 0, ReadSystem = 1, ReadStartup = 2 };

// Reads a functions document or a module. Returns false when the file does not exist (no
// message), or after reporting why it could not be read. The table, the module slots and
// their flags change only when the whole read succeeds; a failed read leaves them as they
// were. A read into slot 1 or 2 accepts only modules.
bool ReadDocument(const QString& path, int moduleSlot, DocumentContext& context);

// Writes the table (.kr, .krx) or a module (.krm, .krmx: the system or startup module
// when the path is theirs, else the external one). Asks before replacing an existing file
// (not for the startup module). Returns false when the user declined or after reporting
// the failure; the previous file is then untouched.
bool WriteDocument(const QString& path, DocumentContext& context);

// The overwrite question, also answered by curvista-cli's --force.
inline const QString OverwriteQuestion = QStringLiteral("此文件已经存在,覆盖?");

// The save dialog for a module file (title and Qt filter).
inline const QString ModuleSaveTitle = QStringLiteral("函数模板另存为");
inline const QString ModuleFileFilter =
    QStringLiteral("XML 函数模板文件 (*.krmx);;函数模板文件 (*.krm);;所有文件 (*)");
