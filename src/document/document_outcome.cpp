/*
 * Builds messages and outcomes. Numbered messages take their text from the string table, so number
 * and text agree. Failing outcomes clear succeeded and start with no warnings.
 */
#include "document/document_outcome.h"

#include "core/string_table.h"

DocumentMessage DocumentMessage::report(int number, const QString& context) {
    return DocumentMessage{Form::Report, number, StringTableText(number), context};
}

DocumentMessage DocumentMessage::numbered(Form form, int number) {
    return DocumentMessage{form, number, StringTableText(number), QString()};
}

DocumentMessage DocumentMessage::plain(Form form, const QString& text) {
    return DocumentMessage{form, 0, text, QString()};
}

// With the default empty error, this is the silent failure of a missing file or a declined
// question.
DocumentOutcome DocumentOutcome::failed(const DocumentMessage& error) {
    DocumentOutcome outcome;
    outcome.succeeded = false;
    outcome.error = error;
    return outcome;
}

DocumentOutcome DocumentOutcome::asking(const DocumentQuestion& question) {
    DocumentOutcome outcome;
    outcome.succeeded = false;
    outcome.question = question;
    return outcome;
}
