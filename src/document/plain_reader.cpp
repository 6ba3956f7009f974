/*
 * Reads the plain, comma-separated document and module formats into a ReadSession. ReadPlainText
 * checks the first item. A document header leads to readDocument, which follows the module
 * reference and reads each record through readRecord. A module header leads to readModule, which
 * reads one function per raw line. The version number after each header decides which fields are
 * present and limits what is accepted. Failures are raised through RaiseStringError, and changes
 * already made to the session stay in place.
 */
#include "core/error_table.h"
#include "core/number_text.h"
#include "core/program_error.h"
#include "document/curve_kinds.h"
#include "document/document_formats.h"
#include "document/plain_items.h"
#include "document/record_builder.h"

#include <QCoreApplication>

namespace document_detail {

namespace {

constexpr double PlainDocumentVersionLimit = 9;  // VQKR9 and later are refused
constexpr double PlainModuleVersionLimit = 3;    // KRM3 and later are refused

// The version number after the magic: its leading number, rounded.
double versionAfter(const QString& header, qsizetype magicLength) {
    // Example: header "VQKR8" with magic length 4 gives 8, and "KRM2" with 3 gives 2.
    return RoundHalfEven(LeadingNumber(QStringView(header).mid(magicLength)));
}

// Compile errors reported by the session are raised here, so a caller either gets tokens or does
// not return.
QString compilePlain(const ReadSession& session, const QString& text,
                     const QStringList& variables) {
    const ReadSession::Compiled compiled = session.compile(text, variables);
    if (compiled.error) RaiseStringError(compiled.error);
    return compiled.tokens;
}

// Fields are consumed in the order recordLine writes them: the text, the range for expression
// kinds, the derivative pens of a 'y' record from version 4 and its integral fields from version
// 5, then colour, width, visibility and, from version 6, DrawLines. Fields missing in an older
// version keep the record's defaults, and DrawLines becomes 1.
FunctionRecord readRecord(ReadSession& session, PlainItems& items, double version) {
    FunctionRecord record;
    const QString text = items.item();
    const QChar kind = DocumentTextKind(text);
    if (kind.isNull()) RaiseStringError(ErrorNumber::UnknownRecord);
    if (IsExpressionKind(kind)) {
        record.RangeBegin = items.number();
        record.RangeEnd = items.number();
        record.ConstA = items.number();
    }
    if (kind == u'y') {
        if (version >= 4) {
            record.D1Show = items.integer();
            record.D1Colour = items.integer();
            record.D1Width = items.integer();
            record.D2Show = items.integer();
            record.D2Colour = items.integer();
            record.D2Width = items.integer();
        }
        if (version >= 5) {
            record.IntShow = items.integer();
            record.IntColour = items.integer();
            record.IntWidth = items.integer();
            record.IntStartX = items.number();
            record.IntStartY = items.number();
        }
    }
    // Compiling comes after the kind-specific numbers but before the display fields, so a bad
    // expression raises before those fields are read.
    SetRecordFromDocumentText(record, text, session.letters,
                              [&session](const QString& expression, const QString& variable) {
                                  return compilePlain(session, expression, {variable});
                              });
    record.Colour = items.integer();
    record.Width = items.integer();
    record.Visible = items.integer();
    record.DrawLines = version >= 6 ? items.integer() : 1;
    return record;
}

void readDocument(ReadSession& session, const QString& path, PlainItems& items,
                  const QString& header) {
    session.status(QCoreApplication::translate("Document", "正在读取文件..."));
    const double version = versionAfter(header, 4);
    if (version >= PlainDocumentVersionLimit) RaiseStringError(ErrorNumber::VersionTooHigh);
    // Documents before version 3 carry no reference: they use no external module.
    session.followModuleReference(path, version >= 3 ? items.item() : QString(),
                                  ErrorNumber::PlainModuleMissing);
    // A plain document cannot carry custom functions: those of the previous document go.
    session.modules.module(EmbeddedModule).clear();
    // The count is validated before the table is touched. Records then compile against the
    // external module loaded above, and without the embedded module just cleared.
    const int count = items.integer();
    if (count < 0 || count > FunctionTable::Capacity)
        RaiseStringError(ErrorNumber::FunctionCountInvalid);
    FunctionTable& table = session.table;
    table.FunctionCount = 0;
    // FunctionCount grows with each record read, so a failure part way leaves a table holding the
    // records read so far.
    for (int slot = 1; slot <= count; ++slot) {
        table[slot] = readRecord(session, items, version);
        table.FunctionCount = slot;
    }
    // A freshly read table starts clean, and the path joins the recent files only after every
    // record has been read.
    table.FunctionsDirty = 0;
    session.recentFiles.append(path);
}

// "name[x,y]=body" (version 2) or "name=body" (version 1, one parameter).
CustomFunction readCustomFunction(const ReadSession& session, const QString& line, double version) {
    // Only the text between the first and second "=" becomes the body. In version 2 the letters in
    // the brackets are only counted: "f[a,b]" gives two parameters, and the body is compiled
    // against x and y whatever letters the head shows. In version 1 the whole head is the name,
    // with one parameter.
    const QStringList parts = line.split(u'=');
    if (parts.size() < 2) RaiseStringError(ErrorNumber::CustomFunctionInvalid);
    const QString& head = parts[0];
    QString name = head;
    int paramCount = 1;
    if (version >= 2) {
        const qsizetype bracket = head.indexOf(u'[');
        if (bracket < 0) RaiseStringError(ErrorNumber::CustomFunctionInvalid);
        name = head.left(bracket);
        // Cuts off the head's last character, which is the closing bracket in modules that
        // PlainModuleBytes writes.
        const QString letters = head.mid(bracket + 1, head.size() - bracket - 2);
        paramCount = letters.isEmpty() ? 0 : int(letters.count(u',') + 1);
    }
    if (paramCount > ModuleSlots::MaxParameters) RaiseStringError(ErrorNumber::TooManyParameters);
    // NamedFunction checks and lower-cases the name and builds Head from the canonical letters.
    CustomFunction function = NamedFunction(name, paramCount);
    function.Body = parts[1];
    function.BodyCode = compilePlain(session, function.Body, ParameterLetters(paramCount));
    return function;
}

void readModule(ReadSession& session, PlainItems& items, const QString& header, int slot) {
    session.status(QCoreApplication::translate("Document", "正在加载函数模块..."));
    const double version = versionAfter(header, 3);
    if (version >= PlainModuleVersionLimit) RaiseStringError(ErrorNumber::VersionTooHigh);
    // A slot that maps to no module raises UnknownOpenError before anything is changed.
    const int target = ModuleForReadSlot(slot);
    if (target < 0) RaiseStringError(ErrorNumber::UnknownOpenError);
    const int count = items.integer();
    if (count < 0 || count > ModuleSlots::MaxFunctions)
        RaiseStringError(ErrorNumber::ModuleCountInvalid);
    QList<CustomFunction>& functions = session.modules.module(target);
    // Bodies are compiled against the functions read so far, not the module being replaced.
    functions.clear();
    for (int i = 0; i < count; ++i)
        functions.append(readCustomFunction(session, items.line(), version));
    // A module just read matches its file, and reading one for ReadExternal makes the document
    // refer to it.
    session.modules.ModuleDirty = 0;
    if (slot == ReadExternal) session.modules.UseExternalModule = 1;
}

}  // namespace

// Empty text or an unknown first item is not a readable file. The document header is checked
// first, and it raises NotAModule when moduleOnly asks for a module.
void ReadPlainText(ReadSession& session, const QString& path, const QString& text, int slot,
                   bool moduleOnly) {
    PlainItems items(text);
    if (items.atEnd()) RaiseStringError(ErrorNumber::NotCurvistaFile);
    const QString header = items.item();
    if (header.startsWith(QStringLiteral("VQKR"))) {
        if (moduleOnly) RaiseStringError(ErrorNumber::NotAModule);
        readDocument(session, path, items, header);
    } else if (header.startsWith(QStringLiteral("KRM"))) {
        readModule(session, items, header, slot);
    } else {
        RaiseStringError(ErrorNumber::NotCurvistaFile);
    }
}

}  // namespace document_detail
