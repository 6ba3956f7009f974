#pragma once

#include "core/messages.h"
#include "document/document_io.h"
#include "settings/settings_io.h"
#include "settings/settings_record.h"

// What the commands on documents share: messages on stderr, the stored settings and the
// state a run of the window starts with.
namespace cli {

// Installs itself as the message service for its lifetime. Messages go to stderr and
// questions get their default answer.
class StderrMessages : public MessageService {
public:
    StderrMessages();
    ~StderrMessages() override;
    int showMessage(const QString& text, int flags, const QString& caption) override;
};

// Prints what a document command reported on stderr, in the window's words and order, and
// answers its questions: the overwrite question Yes when forced, otherwise No with the
// question printed; any other question is printed and gets its default answer; no module
// path can be chosen. One per command, so that each warning is printed once.
class DocumentPrinter {
public:
    explicit DocumentPrinter(bool forceOverwrite = false) : m_forceOverwrite(forceOverwrite) {}
    // Answers for the command's context.
    DocumentAnswers answers();
    // Prints the warnings not printed yet, then the error; returns whether it succeeded.
    bool print(const DocumentOutcome& outcome);

private:
    void printFrom(const QList<DocumentMessage>& messages);
    bool m_forceOverwrite;
    qsizetype m_printed = 0;
};

// The settings as stored, defaults where nothing is stored; a missing or damaged store is
// not reset from the command line.
SettingsRecord StoredSettings(const SettingsHooks& hooks = {});

// The table empty, the system and startup modules read as the window reads them at start,
// nothing marked changed. Set context.letters before reading a document.
struct Workspace {
    FunctionTable table;
    ModuleSlots modules;
    DocumentContext context{table, modules};

    Workspace();
    // Reads a document into the table; on failure prints why, then "打开文件失败!", and
    // returns false.
    bool read(const QString& path);
    // Writes the table or a module as WriteDocument does, printing what went wrong.
    bool write(const QString& path, bool forceOverwrite);
};

}  // namespace cli
