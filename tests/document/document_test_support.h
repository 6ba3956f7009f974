#pragma once

#include "document/document_io.h"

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

// Answers the questions of reads and writes from queues (declined / cancelled once a queue
// is empty) and records what was asked.
struct ScriptedAnswers {
    QList<bool> confirmations;
    QStringList modulePaths;
    QList<DocumentQuestion> asked;
    QList<DocumentMessage> moduleReasons;
    QList<qsizetype> warningsBefore;  // how many warnings each question came after

    DocumentAnswers answers();
};

class RecordingEvents : public DocumentEvents {
public:
    void showStatus(const QString& text) override { statuses.append(text); }
    void addRecentFile(const QString& path) override { recentFiles.append(path); }
    QStringList statuses;
    QStringList recentFiles;
};

// A program state of its own for each test: table, modules, scripted answers and a
// temporary folder. `last` holds the outcome of the last read or write.
struct DocumentFixture {
    DocumentFixture();

    const DocumentOutcome& read(const QString& path, int slot = ReadExternal) {
        return last = ReadDocument(path, slot, context);
    }
    const DocumentOutcome& write(const QString& path) {
        return last = WriteDocument(path, context);
    }
    QString temp(const QString& name) const { return dir.filePath(name); }
    // A copy of a fixture (and of the modules folder beside it) in the temporary folder.
    QString copyOfFixture(const QString& name) const;

    QTemporaryDir dir;
    FunctionTable table;
    ModuleSlots modules;
    RecordingEvents events;
    ScriptedAnswers scripted;
    DocumentContext context;
    DocumentOutcome last;
};

// The numbers of the messages, in order (0 for one without a number).
QList<int> Numbers(const QList<DocumentMessage>& messages);

// Readable messages and outcomes in test failures.
void PrintTo(const DocumentMessage& message, std::ostream* out);
void PrintTo(const DocumentOutcome& outcome, std::ostream* out);

// Readable records and functions in test failures.
void PrintTo(const FunctionRecord& record, std::ostream* out);
void PrintTo(const CustomFunction& function, std::ostream* out);
