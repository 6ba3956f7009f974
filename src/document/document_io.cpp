#include "document/document_io.h"

#include "core/error_table.h"
#include "core/program_error.h"
#include "document/document_formats.h"
#include "document/markup_parser.h"
#include "document/text_codec.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>

namespace document_detail {

namespace {

// Larger files are refused before reading: the largest real documents and modules are far
// smaller, and a hostile size must not exhaust memory.
constexpr qint64 MaxFileSize = 16 * 1024 * 1024;

bool isMarkupPath(const QString& path) {
    const QString upper = path.toUpper();
    return upper.endsWith(QStringLiteral(".KRX")) || upper.endsWith(QStringLiteral(".KRMX"));
}

// The error for bytes that do not decode: a file that does not even start like one of
// ours is simply not a Curvista file.
int undecodableError(const QByteArray& bytes, bool markup) {
    const QByteArray start = bytes.left(64).trimmed();
    const bool looksOurs =
        markup ? bytes.contains("<KR") : start.startsWith("VQKR") || start.startsWith("KRM");
    return looksOurs ? ErrorNumber::BadEncoding : ErrorNumber::NotCurvistaFile;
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

ReadSession SessionFor(const DocumentContext& context) {
    ReadSession session;
    session.table = context.table;
    session.modules = context.modules;
    session.letters = context.letters;
    session.events = context.events;
    session.answers = context.answers;
    return session;
}

std::optional<DocumentMessage> ReadInto(ReadSession& session, const QString& path, int slot,
                                        bool moduleOnly) {
    const QFileInfo info(path);
    // Only regular files: a folder, a device or a pipe is no document (and a pipe would
    // block the read).
    if (!info.exists() || !info.isFile()) return DocumentMessage();
    if (info.size() > MaxFileSize) return DocumentMessage::report(ErrorNumber::FileTooLarge);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return DocumentMessage::report(ErrorNumber::FileAccess);
    // As much as the file holds (and one byte more, to notice a file that grew past the
    // limit since): reading the limit itself would allocate 16 MiB for every small document.
    const QByteArray bytes = file.read(std::min(file.size(), MaxFileSize) + 1);
    file.close();
    if (bytes.size() > MaxFileSize) return DocumentMessage::report(ErrorNumber::FileTooLarge);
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
        return DocumentMessage::report(error.number());
    } catch (const ReadAbandoned& abandoned) {
        return abandoned.reason;
    }
    return std::nullopt;
}

DocumentOutcome ReadOutcome(ReadSession& session, const QString& path, int slot, bool moduleOnly) {
    const std::optional<DocumentMessage> failure = ReadInto(session, path, slot, moduleOnly);
    DocumentOutcome outcome = failure ? DocumentOutcome::failed(*failure) : DocumentOutcome();
    outcome.warnings = session.warnings;
    return outcome;
}

}  // namespace document_detail

using namespace document_detail;

DocumentOutcome ReadDocument(const QString& path, int moduleSlot, DocumentContext& context) {
    ReadSession session = SessionFor(context);
    const DocumentOutcome outcome =
        ReadOutcome(session, path, moduleSlot, moduleSlot != ReadExternal);
    if (!outcome) return outcome;
    context.table = session.table;
    context.modules = session.modules;
    if (context.events)
        for (const QString& recent : session.recentFiles)
            context.events->addRecentFile(recent);
    return outcome;
}

namespace {

QString SaveFailed() {
    return QCoreApplication::translate("Document", "保存文件失败!");
}
QString SaveFailedTryMarkup() {
    return QCoreApplication::translate("Document", "保存文件失败,请尝试保存为XML格式");
}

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

DocumentMessage saveFailed(Form form) {
    return DocumentMessage::plain(DocumentMessage::Form::Warning,
                                  isMarkup(form) ? SaveFailed() : SaveFailedTryMarkup());
}

// Asks before replacing a file: the markup writers ask for any existing file except the
// startup module, the plain writers only for a non-empty one.
bool mayReplace(const QString& path, Form form, const DocumentContext& context,
                const DocumentOutcome& outcome) {
    const QFileInfo info(path);
    if (!info.exists()) return true;
    if (isMarkup(form)) {
        const QString& startup = context.modules.StartupModulePath;
        if (!startup.isEmpty() && SameFilePath(path, startup)) return true;
    } else if (info.isFile() && info.size() == 0) {
        return true;
    }
    return context.answers.confirm && context.answers.confirm(OverwriteQuestion, outcome.warnings);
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

// Writes a module's functions; `outcome` holds what was raised before (the questions show
// it) and gets the failure.
bool writeModule(const QString& path, Form form, const QList<CustomFunction>& functions,
                 DocumentContext& context, DocumentOutcome& outcome) {
    if (!mayReplace(path, form, context, outcome)) {
        outcome = DocumentOutcome::failed();
        return false;
    }
    const auto bytes =
        form == Form::MarkupModule ? MarkupModuleBytes(functions) : PlainModuleBytes(functions);
    if (!bytes || !saveBytes(path, *bytes)) {
        outcome = DocumentOutcome::failed(saveFailed(form));
        return false;
    }
    context.modules.ModuleDirty = 0;
    return true;
}

// Before a document that refers to a changed external module is saved, the module is
// saved under a name the user chooses. Only module files are accepted there: writing a
// document instead would ask for the module again, without end.
bool saveExternalModuleFirst(Form documentForm, DocumentContext& context,
                             DocumentOutcome& outcome) {
    ModuleSlots& modules = context.modules;
    const DocumentMessage reason =
        DocumentMessage::plain(DocumentMessage::Form::Information, SaveModuleFirstText);
    const QString chosen = context.answers.modulePath
                               ? context.answers.modulePath(reason, modules.ExternalModulePath)
                               : QString();
    if (chosen.isEmpty()) {
        outcome = DocumentOutcome::failed();
        return false;
    }
    const Form moduleForm = formOf(chosen);
    DocumentOutcome module;
    const bool written =
        (moduleForm == Form::PlainModule || moduleForm == Form::MarkupModule) &&
        writeModule(chosen, moduleForm, modules.module(ExternalModule), context, module);
    if (!written) {
        outcome = DocumentOutcome::failed(saveFailed(documentForm));
        if (!module.error.isEmpty()) outcome.warnings.append(module.error);
        return false;
    }
    modules.ExternalModulePath = chosen;
    return true;
}

}  // namespace

DocumentOutcome WriteDocument(const QString& path, DocumentContext& context) {
    const Form form = formOf(path);
    ModuleSlots& modules = context.modules;
    if (form == Form::Unknown) return DocumentOutcome::failed(saveFailed(form));
    DocumentOutcome outcome;
    if (form == Form::PlainModule || form == Form::MarkupModule) {
        writeModule(path, form, modules.module(modules.moduleForPath(path)), context, outcome);
        return outcome;
    }

    if (!mayReplace(path, form, context, outcome)) return DocumentOutcome::failed();
    if (modules.UseExternalModule == 1) {
        if (modules.ModuleDirty == 1 && !saveExternalModuleFirst(form, context, outcome))
            return outcome;
    } else {
        modules.ExternalModulePath.clear();
    }
    if (form == Form::PlainDocument && !modules.module(EmbeddedModule).isEmpty())
        return DocumentOutcome::failed(DocumentMessage::report(ErrorNumber::EmbeddedInPlain));
    const auto bytes = form == Form::MarkupDocument ? MarkupDocumentBytes(path, context)
                                                    : PlainDocumentBytes(path, context);
    if (!bytes || !saveBytes(path, *bytes)) return DocumentOutcome::failed(saveFailed(form));
    context.table.FunctionsDirty = 0;
    if (context.events) context.events->addRecentFile(path);
    return outcome;
}
