#pragma once

#include "document/display_letters.h"
#include "document/document_outcome.h"
#include "document/function_record.h"
#include "document/function_table.h"
#include "document/module_slots.h"

#include <QChar>
#include <QString>

#include <functional>

// Converting records between their in-memory form (display letters, compiled Code) and
// the definition text that documents store (canonical letters).

// Compiles an expression with one variable; returns the tokens or throws ProgramError.
using ExpressionCompiler = std::function<QString(const QString& text, const QString& variable)>;

// The kind letter that a document's definition text stands for ("y", "x", "P", "B", "C",
// "L", "Q"), or a null character.
QChar DocumentTextKind(const QString& text);

// Fills Definition, Code, TokenCount, TokenCount2 and, for conics, ShowAsymptotes and
// ShowDirectrix from a document's definition text. Throws ProgramError for a text that is
// not a valid record (the record is then partly written: callers read into scratch).
void SetRecordFromDocumentText(FunctionRecord& record, const QString& text,
                               const DisplayLetters& letters, const ExpressionCompiler& compile);

// The definition text a document stores for the record.
QString DocumentText(const FunctionRecord& record, const DisplayLetters& letters);

// Largest expression text the readers compile (the entry dialogs' text boxes hold less).
inline constexpr int MaxExpressionLength = 65536;
// Polygon limits of the polygon dialog: at most 1000 vertices, so 999 sides.
inline constexpr int MaxPolygonVertices = 1000;

// Compiles every expression record (y, x, P, B, C) again from its Definition with the
// display letters, so that calls of custom functions expand to their current bodies. At
// the first record that no longer compiles stops and fails with "您的函数需要修改,因为您引用
// 的那些自定义函数已不存在!"; that record and the ones after it keep their old code.
DocumentOutcome RecompileExpressionRecords(FunctionTable& table, const ModuleSlots& modules,
                                           const DisplayLetters& letters);
