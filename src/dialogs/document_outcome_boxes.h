#pragma once

#include "document/document_io.h"
#include "document/document_outcome.h"

// How the window shows what the document library reports: message boxes through the message
// service (core/messages.h) with the icons and buttons the user knows, and the module save
// dialog through the dialog service, all in the interface's language.

// Shows the outcome's warnings, then its error; returns whether the command succeeded.
bool ShowDocumentOutcome(const DocumentOutcome& outcome);

// Asks a yes/no question in a box; true for Yes.
bool AskDocumentQuestion(const DocumentQuestion& question);

// The save dialog for a module file ("函数模板另存为"), starting at current; empty when
// cancelled.
QString AskModuleSavePath(const QString& current);

// Reads and writes with the window's answers (boxes, the module save dialog), showing the
// outcome; true when the command succeeded. The warnings raised before a question are shown
// before it, each once.
bool ReadDocumentShown(const QString& path, int moduleSlot, DocumentContext& context);
bool WriteDocumentShown(const QString& path, DocumentContext& context);
bool ReadExternalModuleShown(const QString& path, DocumentContext& context);
bool WriteExternalModuleShown(const QString& path, DocumentContext& context);
