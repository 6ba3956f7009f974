#pragma once

#include "core/messages.h"
#include "document/document_io.h"
#include "settings/settings_io.h"
#include "settings/settings_record.h"

// What the commands on documents share: messages on stderr, the stored settings and the
// state a run of the window starts with.
namespace cli {

// Installs itself as the message service for its lifetime. Messages go to stderr and
// questions get their default answer, except the overwrite question: Yes when forced,
// otherwise No with the question printed.
class StderrMessages : public MessageService {
public:
    explicit StderrMessages(bool forceOverwrite = false);
    ~StderrMessages() override;
    int showMessage(const QString& text, int flags, const QString& caption) override;

private:
    bool m_forceOverwrite;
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
    // Reads a document into the table; on failure prints "打开文件失败!" and returns false.
    bool read(const QString& path);
};

}  // namespace cli
