#pragma once

#include "core/dialog_service.h"
#include "document/document_io.h"
#include "support/scripted_message_service.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <ostream>

#include <memory>

// The fixture folder tests/document/data and small file helpers.
QString DataPath(const QString& name);
QByteArray FileBytes(const QString& path);
void WriteFile(const QString& path, const QByteArray& bytes);

// Answers save and open dialogs from a queue of paths ("" = cancelled).
class ScriptedDialogService : public DialogService {
public:
    ScriptedDialogService() { InstallDialogService(this); }
    ~ScriptedDialogService() override { InstallDialogService(nullptr); }
    void queuePath(const QString& path) { m_paths.append(path); }
    QStringList captions;

    QString openFileName(const QString& caption, const QString&, const QString&) override;
    QString saveFileName(const QString& caption, const QString&, const QString&) override;
    std::optional<int> chooseColour(int) override { return std::nullopt; }

private:
    QStringList m_paths;
};

class RecordingEvents : public DocumentEvents {
public:
    void showStatus(const QString& text) override { statuses.append(text); }
    void addRecentFile(const QString& path) override { recentFiles.append(path); }
    QStringList statuses;
    QStringList recentFiles;
};

// A program state of its own for each test: table, modules, scripted messages and dialogs,
// and a temporary folder.
struct DocumentFixture {
    DocumentFixture();

    bool read(const QString& path, int slot = ReadExternal) {
        return ReadDocument(path, slot, context);
    }
    bool write(const QString& path) { return WriteDocument(path, context); }
    QString temp(const QString& name) const { return dir.filePath(name); }
    // A copy of a fixture (and of the modules folder beside it) in the temporary folder.
    QString copyOfFixture(const QString& name) const;

    QTemporaryDir dir;
    FunctionTable table;
    ModuleSlots modules;
    RecordingEvents events;
    DocumentContext context;
    ScriptedMessageService messages;
    ScriptedDialogService dialogs;
};

// The report text of a numbered error as the readers show it.
QString ReportText(int number, const QString& context = QString());

// Readable records and functions in test failures.
void PrintTo(const FunctionRecord& record, std::ostream* out);
void PrintTo(const CustomFunction& function, std::ostream* out);
