#pragma once

// The pieces behind ReadDocument and WriteDocument, shared by the plain and markup forms.
// Not for use outside src/document.

#include "document/document_io.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace document_detail {

// A read works on copies of the table and the module slots; ReadDocument puts them in
// place only when the whole read succeeded.
struct ReadSession {
    FunctionTable table;
    ModuleSlots modules;
    DisplayLetters letters;
    DocumentEvents* events = nullptr;
    DocumentAnswers answers;
    bool cleanUpShown = false;        // 64101 is raised once per read
    QStringList recentFiles;          // reported to the events after a successful read
    QList<DocumentMessage> warnings;  // in the order they arose, nested reads included

    void status(const QString& text) const {
        if (events) events->showStatus(text);
    }
    void warn(const DocumentMessage& message) { warnings.append(message); }
    bool confirm(const DocumentQuestion& question) const {
        return answers.confirm && answers.confirm(question, warnings);
    }

    // A stored expression compiled as both forms compile it: with the session's constant
    // letter and modules, an empty text abandoning the read, an over-long one raising 64040.
    // The tokens, or the 1-based position of the fault and its error (61102 for brackets,
    // 61103 otherwise).
    struct Compiled {
        QString tokens;
        int position = 0;
        int error = 0;
    };
    Compiled compile(const QString& text, const QStringList& variables) const;

    // A document's reference to its external module (`stored`, as the file holds it; empty
    // for none), followed from the document at `path`: the module is read into the external
    // slot, or the read fails with `missingError` after the module's own reason as a warning.
    void followModuleReference(const QString& path, const QString& stored, int missingError);
};

// Ends a read with `reason` (empty where the format wants no message: an empty expression,
// a question answered No).
struct ReadAbandoned {
    DocumentMessage reason;
};

// Reads path into the session. moduleOnly refuses functions documents (a module slot is
// being filled, or a document's module reference is followed). nullopt when read, else why
// not (an empty message for a file that does not exist or a read the user abandoned).
std::optional<DocumentMessage> ReadInto(ReadSession& session, const QString& path, int slot,
                                        bool moduleOnly);

// A session on copies of the context's state.
ReadSession SessionFor(const DocumentContext& context);

// ReadInto as the outcome of a whole read, with the session's warnings.
DocumentOutcome ReadOutcome(ReadSession& session, const QString& path, int slot, bool moduleOnly);

// The format readers: text is the decoded file. They throw ProgramError (turned into a
// report by ReadInto) or ReadAbandoned.
void ReadPlainText(ReadSession& session, const QString& path, const QString& text, int slot,
                   bool moduleOnly);
void ReadMarkupText(ReadSession& session, const QString& path, const QString& text, int slot,
                    bool moduleOnly);

// The ModuleSlots index that a read slot fills (0 external, 1 system, 2 startup), or -1.
int ModuleForReadSlot(int slot);

// A module function as a file names it, its body not yet read: the name lower-cased and its
// head. A name that is not an identifier raises 64037: no program writes one, and its
// brackets or commas would read back as another head.
CustomFunction NamedFunction(const QString& name, int paramCount);

// The file contents the writers produce; nullopt when a text cannot be stored in the form
// (a character outside GBK, a quote or line break inside an item, a ">" inside a value).
std::optional<QByteArray> PlainDocumentBytes(const QString& documentPath,
                                             const DocumentContext& context);
std::optional<QByteArray> PlainModuleBytes(const QList<CustomFunction>& functions);
std::optional<QByteArray> MarkupDocumentBytes(const QString& documentPath,
                                              const DocumentContext& context);
std::optional<QByteArray> MarkupModuleBytes(const QList<CustomFunction>& functions);

// A double as documents write it: the general 15-digit text; an infinity is written as the
// open range end and NaN as 0, so that the file stays readable.
QString DocumentNumber(double value);

}  // namespace document_detail
