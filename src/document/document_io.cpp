#include "document/document_io.h"

#include "core/dialog_service.h"
#include "core/messages.h"
#include "core/program_error.h"
#include "core/string_table.h"
#include "document/document_errors.h"
#include "document/document_formats.h"
#include "document/markup_parser.h"
#include "document/text_codec.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace document_detail {

namespace {

// Larger files are refused before reading: the largest real documents and modules are far
// smaller, and a hostile size must not exhaust memory.
constexpr qint64 MaxFileSize = 16 * 1024 * 1024;

bool isMarkupPath(const QString& path) {
    const QString upper = path.toUpper();
    return upper.endsWith(QStringLiteral(".KRX")) || upper.endsWith(QStringLiteral(".KRMX"));
}

void report(int number) {
    ShowErrorReport(ProgramError(number, StringTableText(number)), MessageFlags::IconExclamation);
}

// The error for bytes that do not decode: a file that does not even start like one of
// ours is simply not a Curvista file.
int undecodableError(const QByteArray& bytes, bool markup) {
    const QByteArray start = bytes.left(64).trimmed();
    const bool looksOurs =
        markup ? bytes.contains("<KR") : start.startsWith("VQKR") || start.startsWith("KRM");
    return looksOurs ? DocumentError::BadEncoding : DocumentError::NotCurvistaFile;
}

}  // namespace

int ModuleForReadSlot(int slot) {
    switch (slot) {
        case ReadExternal:
            return ExternalModule;
        case ReadSystem:
            return SystemModule;
        case ReadStartup:
            return StartupModule;
        default:
            return -1;
    }
}

bool ReadInto(ReadSession& session, const QString& path, int slot, bool moduleOnly) {
    const QFileInfo info(path);
    // Only regular files: a folder, a device or a pipe is no document (and a pipe would
    // block the read).
    if (!info.exists() || !info.isFile()) return false;
    if (info.size() > MaxFileSize) {
        report(DocumentError::FileTooLarge);
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        report(DocumentError::FileAccess);
        return false;
    }
    const QByteArray bytes = file.read(MaxFileSize + 1);
    file.close();
    if (bytes.size() > MaxFileSize) {
        report(DocumentError::FileTooLarge);
        return false;
    }
    const bool markup = isMarkupPath(path);
    try {
        if (markup) {
            const auto text = mXMLParser::Utf8Decode(bytes);
            if (!text) RaiseStringError(undecodableError(bytes, true));
            ReadMarkupText(session, path, *text, slot, moduleOnly);
        } else {
            const auto text = DecodeGbk(bytes);
            if (!text) RaiseStringError(undecodableError(bytes, false));
            ReadPlainText(session, path, *text, slot, moduleOnly);
        }
    } catch (const ProgramError& error) {
        ShowErrorReport(error, MessageFlags::IconExclamation);
        return false;
    } catch (const ReadAbandoned&) {
        return false;
    }
    return true;
}

}  // namespace document_detail

using namespace document_detail;

bool ReadDocument(const QString& path, int moduleSlot, DocumentContext& context) {
    ReadSession session;
    session.table = context.table;
    session.modules = context.modules;
    session.letters = context.letters;
    session.events = context.events;
    const bool moduleOnly = moduleSlot != ReadExternal;
    if (!ReadInto(session, path, moduleSlot, moduleOnly)) return false;
    context.table = session.table;
    context.modules = session.modules;
    if (context.events)
        for (const QString& recent : session.recentFiles)
            context.events->addRecentFile(recent);
    return true;
}

namespace {

const QString SaveFailed = QStringLiteral("保存文件失败!");
const QString SaveFailedTryMarkup = QStringLiteral("保存文件失败,请尝试保存为XML格式");

enum class Form { PlainDocument, PlainModule, MarkupDocument, MarkupModule, Unknown };

Form formOf(const QString& path) {
    const QString upper = path.toUpper();
    if (upper.endsWith(QStringLiteral(".KRX"))) return Form::MarkupDocument;
    if (upper.endsWith(QStringLiteral(".KRMX"))) return Form::MarkupModule;
    if (upper.endsWith(QStringLiteral(".KR"))) return Form::PlainDocument;
    if (upper.endsWith(QStringLiteral(".KRM"))) return Form::PlainModule;
    return Form::Unknown;
}

bool isMarkup(Form form) {
    return form == Form::MarkupDocument || form == Form::MarkupModule;
}

void showSaveFailed(Form form) {
    ShowMessage(isMarkup(form) ? SaveFailed : SaveFailedTryMarkup, MessageFlags::IconExclamation);
}

// Asks before replacing a file: the markup writers ask for any existing file except the
// startup module, the plain writers only for a non-empty one.
bool mayReplace(const QString& path, Form form, const ModuleSlots& modules) {
    const QFileInfo info(path);
    if (!info.exists()) return true;
    if (isMarkup(form)) {
        if (!modules.StartupModulePath.isEmpty() && SameFilePath(path, modules.StartupModulePath))
            return true;
    } else if (info.isFile() && info.size() == 0) {
        return true;
    }
    return ShowMessage(OverwriteQuestion, MessageFlags::YesNo | MessageFlags::IconQuestion) ==
           MessageAnswer::Yes;
}

// Replaces the file's contents as a whole: a failed write leaves the old file intact.
bool saveBytes(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool writeModule(const QString& path, Form form, const QList<CustomFunction>& functions,
                 ModuleSlots& modules) {
    if (!mayReplace(path, form, modules)) return false;
    const auto bytes =
        form == Form::MarkupModule ? MarkupModuleBytes(functions) : PlainModuleBytes(functions);
    if (!bytes || !saveBytes(path, *bytes)) {
        showSaveFailed(form);
        return false;
    }
    modules.ModuleDirty = 0;
    return true;
}

// Before a document that refers to a changed external module is saved, the module is
// saved under a name the user chooses. Only module files are accepted there: writing a
// document instead would ask for the module again, without end.
bool saveExternalModuleFirst(Form documentForm, ModuleSlots& modules) {
    ShowMessage(QStringLiteral("若要保存文件,先要保存自定义函数模板。"),
                MessageFlags::IconInformation);
    const QString chosen = CurrentDialogService().saveFileName(ModuleSaveTitle, ModuleFileFilter,
                                                               modules.ExternalModulePath);
    if (chosen.isEmpty()) return false;
    const Form moduleForm = formOf(chosen);
    const bool written = (moduleForm == Form::PlainModule || moduleForm == Form::MarkupModule) &&
                         writeModule(chosen, moduleForm, modules.module(ExternalModule), modules);
    if (!written) {
        showSaveFailed(documentForm);
        return false;
    }
    modules.ExternalModulePath = chosen;
    return true;
}

}  // namespace

bool WriteDocument(const QString& path, DocumentContext& context) {
    const Form form = formOf(path);
    ModuleSlots& modules = context.modules;
    if (form == Form::Unknown) {
        showSaveFailed(form);
        return false;
    }
    if (form == Form::PlainModule || form == Form::MarkupModule)
        return writeModule(path, form, modules.module(modules.moduleForPath(path)), modules);

    if (!mayReplace(path, form, modules)) return false;
    if (modules.UseExternalModule == 1) {
        if (modules.ModuleDirty == 1 && !saveExternalModuleFirst(form, modules)) return false;
    } else {
        modules.ExternalModulePath.clear();
    }
    if (form == Form::PlainDocument && !modules.module(EmbeddedModule).isEmpty()) {
        const int number = DocumentError::EmbeddedInPlain;
        ShowErrorReport(ProgramError(number, StringTableText(number)),
                        MessageFlags::IconExclamation);
        return false;
    }
    const auto bytes = form == Form::MarkupDocument ? MarkupDocumentBytes(path, context)
                                                    : PlainDocumentBytes(path, context);
    if (!bytes || !saveBytes(path, *bytes)) {
        showSaveFailed(form);
        return false;
    }
    context.table.FunctionsDirty = 0;
    if (context.events) context.events->addRecentFile(path);
    return true;
}
