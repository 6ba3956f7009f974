#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <optional>

// What a document command has to tell the user, returned instead of shown: the window turns
// it into message boxes, curvista-cli into lines on stderr, tests assert on it.

// One message. A numbered one is an entry of the error table (core/error_table.h) and
// carries the string table's text for it.
struct DocumentMessage {
    enum class Form {
        Report,       // "运行时错误 '<number>':", the text and the context; exclamation icon
        Warning,      // the text alone with an exclamation icon
        Information,  // the text alone with an information icon
        Question,     // the text alone with a question icon
        Note,         // the text alone without an icon
    };

    Form form = Form::Note;
    int number = 0;   // 0 for a message without a number
    QString text;     // what the user reads
    QString context;  // a report's file, expression and position; may be empty

    // A numbered error report; Form::Report.
    static DocumentMessage report(int number, const QString& context = QString());
    // The string table's text of a number, shown alone.
    static DocumentMessage numbered(Form form, int number);
    static DocumentMessage plain(Form form, const QString& text);

    bool isEmpty() const { return number == 0 && text.isEmpty(); }
    bool operator==(const DocumentMessage& other) const = default;
};

// A yes/no question; declining it ends the command without a further message.
struct DocumentQuestion {
    DocumentMessage message;
    bool defaultNo = false;  // the No button is the default one

    bool operator==(const DocumentQuestion& other) const = default;
};

struct DocumentOutcome {
    bool succeeded = true;
    // Why the command failed; empty when there is nothing to say (the file does not exist,
    // the user declined a question).
    DocumentMessage error;
    // Raised along the way, in order; shown before the error. The command went on after them.
    QList<DocumentMessage> warnings;
    // A question the command needs answered before it can go on: ask it, then run the
    // command again with the answer (the command changed nothing yet).
    std::optional<DocumentQuestion> question;

    static DocumentOutcome failed(const DocumentMessage& error = DocumentMessage());
    static DocumentOutcome asking(const DocumentQuestion& question);

    int errorNumber() const { return error.number; }
    explicit operator bool() const { return succeeded; }
};

// The answers to questions that reads and writes ask midway, given by whoever runs them.
// Without an answer a question counts as declined and no module path as cancelled, the safe
// choice for a caller that cannot ask.
struct DocumentAnswers {
    // A yes/no question; `before` holds the warnings raised so far, which the user should
    // see first. True for Yes.
    std::function<bool(const DocumentQuestion& question, const QList<DocumentMessage>& before)>
        confirm;
    // Before a document is saved its changed external module must be: `reason` tells the
    // user so, then a save dialog for a module file offers `current`. The chosen path, or ""
    // when cancelled.
    std::function<QString(const DocumentMessage& reason, const QString& current)> modulePath;
};

// The confirmation of every delete command.
inline const DocumentQuestion DeleteConfirmation{
    DocumentMessage{DocumentMessage::Form::Warning, 0, QStringLiteral("确定删除?"), QString()}};
