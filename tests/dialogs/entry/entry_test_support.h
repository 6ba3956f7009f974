#pragma once

#include "dialogs/entry_fields.h"
#include "document/function_table.h"
#include "settings/settings_record.h"
#include "support/scripted_dialog_service.h"
#include "support/scripted_message_service.h"

#include <QLineEdit>
#include <QString>
#include <QStringList>
#include <QWidget>

// What the window was asked to do by a commit, in order.
class RecordingHost : public entry::EntryHost {
public:
    void drawSlotAlone(int slot) override { calls << QStringLiteral("draw %1").arg(slot); }
    void redrawAll() override { calls << QStringLiteral("redraw"); }
    void appendListLine(const QString& line) override { calls << QStringLiteral("append ") + line; }
    void replaceListLine(int index, const QString& line) override {
        calls << QStringLiteral("replace %1 ").arg(index) + line;
    }
    void selectListLine(int index) override { calls << QStringLiteral("select %1").arg(index); }
    void setHideCaption(const QString& caption) override {
        calls << QStringLiteral("caption ") + caption;
    }

    QStringList calls;
};

// A table, settings and services for one dialog test.
struct EntryFixture {
    FunctionTable table;
    SettingsRecord settings;
    RecordingHost host;
    ScriptedMessageService messages;
    ScriptedDialogService dialogs;

    EntryFixture() { table.EditMode = 1; }
    entry::EntryContext context() { return entry::EntryContext{table, settings, nullptr, &host}; }
    // Puts a record in the table and selects it for modifying.
    void selectForModify(const FunctionRecord& record, int slot = 1);
};

// Types text into a box: ASCII with key clicks, anything else one character at a time.
void TypeText(QLineEdit* box, const QString& text);
// Replaces a box's text by typing, as a user selecting all and typing over it.
void Retype(QLineEdit* box, const QString& text);

template <typename T>
T* Child(QWidget* dialog, const char* name) {
    return dialog->findChild<T*>(QString::fromLatin1(name));
}

// The compiled tokens of an expression in one variable, as the compiler gives them.
QString Tokens(const QString& text, const QString& variable);
