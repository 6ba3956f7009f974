#pragma once

#include "document/display_letters.h"
#include "document/document_outcome.h"
#include "document/function_table.h"
#include "document/module_slots.h"

#include <QString>

#include <utility>

// ReadDocument and WriteDocument: the single entry points for every document and module
// file. The upper-cased extension picks the form: .KRX and .KRMX are markup (UTF-8),
// everything else plain text (GBK); .KR / .KRX are functions documents, .KRM / .KRMX
// function modules.
//
// Both return what happened (document_outcome.h) and show nothing; the questions they ask
// midway go to the answers of the context, so the window, curvista-cli and the tests run the
// same code.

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
    DocumentAnswers answers;
};

// Where ReadDocument puts a function module: 0 the external module (also the value for
// functions documents), 1 the system module, 2 the startup module.
enum ReadSlot { ReadExternal = 0, ReadSystem = 1, ReadStartup = 2 };

// Reads a functions document or a module. Fails without an error when the file does not
// exist, or with the numbered report of why it could not be read; a value that does not fit
// (error 6), a newer compatible version (54001) and a module body that does not compile
// (64101, once per read) are warnings. A body or expression that does not compile in a
// document asks error 64100 "continue reading?"; No ends the read without a further error.
// The table, the module slots and their flags change only when the whole read succeeds; a
// failed read leaves them as they were. A read into slot 1 or 2 accepts only modules.
DocumentOutcome ReadDocument(const QString& path, int moduleSlot, DocumentContext& context);

// Writes the table (.kr, .krx) or a module (.krm, .krmx: the system or startup module
// when the path is theirs, else the external one). Asks OverwriteQuestion before replacing
// an existing file (not for the startup module, nor for an empty plain file); a document
// that refers to a changed external module asks for the module's path and writes the module
// first. Fails without an error when the user declined or cancelled, else with
// "保存文件失败!" (plain forms: "保存文件失败,请尝试保存为XML格式") or error 64011; the
// previous file is then untouched.
DocumentOutcome WriteDocument(const QString& path, DocumentContext& context);

// The overwrite question, also answered by curvista-cli's --force.
inline const DocumentQuestion OverwriteQuestion{DocumentMessage{
    DocumentMessage::Form::Question, 0, QStringLiteral("此文件已经存在,覆盖?"), QString()}};

// Why the module is saved before the document.
inline const QString SaveModuleFirstText = QStringLiteral("若要保存文件,先要保存自定义函数模板。");

// The save dialog for a module file (title and Qt filter).
inline const QString ModuleSaveTitle = QStringLiteral("函数模板另存为");
inline const QString ModuleFileFilter =
    QStringLiteral("XML 函数模板文件 (*.krmx);;函数模板文件 (*.krm);;所有文件 (*)");
