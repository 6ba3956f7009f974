#include "core/error_table.h"
#include "core/number_text.h"
#include "core/program_error.h"
#include "document/curve_kinds.h"
#include "document/document_formats.h"
#include "document/markup_parser.h"
#include "document/record_builder.h"
#include "expr/text_routines.h"

#include <QCoreApplication>

#include <cmath>

namespace document_detail {

namespace {

using mXMLParser::GetElement;
using mXMLParser::NotFound;

constexpr double MarkupDocumentVersion = 9;  // newest version this reader knows
constexpr double MarkupModuleVersion = 2;

// Values are read by their leading number; one that does not fit is a warning and reads
// as 0, and the read goes on.
double doubleValue(ReadSession& session, const QString& text) {
    const double value = LeadingNumber(text);
    if (std::isfinite(value)) return value;
    session.warn(DocumentMessage::report(ErrorNumber::Overflow));
    return 0;
}

int intValue(ReadSession& session, const QString& text) {
    const auto value = ToInt32HalfEven(LeadingNumber(text));
    if (value) return *value;
    session.warn(DocumentMessage::report(ErrorNumber::Overflow));
    return 0;
}

// A count decides how much of the file is read, so it is taken strictly, as the plain
// reader takes its items: a count that is not a whole decimal number, or does not fit, is
// refused rather than read as 0 (which would read the file as an empty one). A missing or
// empty count still reads as 0.
int countValue(const QString& text) {
    if (text == NotFound || text.trimmed().isEmpty()) return 0;
    if (!IsNumericText(text)) RaiseStringError(ErrorNumber::TypeMismatch);
    const auto value = NumericTextValue(text);
    const auto count = value ? ToInt32HalfEven(*value) : std::nullopt;
    if (!count) RaiseStringError(ErrorNumber::Overflow);
    return *count;
}

double versionValue(const QString& text) {
    return RoundHalfEven(LeadingNumber(text));
}

// compatversion names the oldest reader that can open the file; without it the version
// itself must not be newer than this reader.
void checkVersion(ReadSession& session, QStringView content, double newest) {
    const double version = versionValue(GetElement(content, u"version"));
    const QString compat = GetElement(content, u"compatversion");
    if (compat != NotFound) {
        if (versionValue(compat) > newest) RaiseStringError(ErrorNumber::VersionTooHigh);
        if (version > newest)
            session.warn(DocumentMessage::numbered(DocumentMessage::Form::Information,
                                                   ErrorNumber::NewerVersionNotice));
    } else if (version > newest) {
        RaiseStringError(ErrorNumber::VersionTooHigh);
    }
}

QString compileMarkup(ReadSession& session, const QString& path, const QString& text,
                      const QStringList& variables, int slot) {
    const ReadSession::Compiled compiled = session.compile(text, variables);
    if (compiled.position == 0) return compiled.tokens;
    const int position = compiled.position;

    const QString detail =
        QCoreApplication::translate("Document", "文件: ") + path + u"\r\n" +
        QCoreApplication::translate("Document", "表达式 ") + text +
        QCoreApplication::translate("Document", " 中的第 ") + QString::number(position) +
        QCoreApplication::translate("Document", " 个字符 ") + expr::TokenAt(text, position);
    if (slot == ReadExternal) {
        const DocumentQuestion goOn{DocumentMessage::report(ErrorNumber::AskContinue, detail),
                                    true};
        if (!session.confirm(goOn)) throw ReadAbandoned{};
    } else if (!session.cleanUpShown) {
        // One notice per module is enough: it sends the user to the editor to clean up.
        session.cleanUpShown = true;
        session.warn(DocumentMessage::report(ErrorNumber::CleanUpModule, detail));
    }
    return compiled.tokens;
}

// The func elements of a module's content, `count` of them, into the module `target`.
void readFunctions(ReadSession& session, const QString& path, QStringView content, int target,
                   int slot) {
    const int count = countValue(GetElement(content, u"count"));
    if (count < 0 || count > ModuleSlots::MaxFunctions)
        RaiseStringError(ErrorNumber::ModuleCountInvalid);
    QList<CustomFunction>& functions = session.modules.module(target);
    // Bodies are compiled against the functions read so far, not the module being replaced.
    functions.clear();
    qsizetype position = 0;
    for (int i = 0; i < count; ++i) {
        const QString element = mXMLParser::NextElement(content, u"func", position);
        if (element == NotFound) RaiseStringError(ErrorNumber::Damaged);
        const QString name = GetElement(element, u"name");
        const QString body = GetElement(element, u"def");
        if (name == NotFound || name.isEmpty() || body == NotFound)
            RaiseStringError(ErrorNumber::CustomFunctionInvalid);
        const int paramCount = countValue(GetElement(element, u"paramcount"));
        if (paramCount < 0 || paramCount > ModuleSlots::MaxParameters)
            RaiseStringError(ErrorNumber::TooManyParameters);
        CustomFunction function = NamedFunction(name, paramCount);
        function.Body = body;
        function.BodyCode = compileMarkup(session, path, body, ParameterLetters(paramCount), slot);
        functions.append(function);
    }
}

void readPen(ReadSession& session, FunctionRecord& record, const QString& func) {
    const QString prop = GetElement(func, u"prop");
    record.Visible = intValue(session, GetElement(prop, u"show"));
    record.Colour = intValue(session, GetElement(prop, u"colour"));
    record.Width = intValue(session, GetElement(prop, u"width"));
    record.DrawLines = intValue(session, GetElement(prop, u"draw"));
}

FunctionRecord readRecord(ReadSession& session, const QString& path, const QString& func,
                          int slot) {
    FunctionRecord record;
    const QString text = GetElement(func, u"def");
    const QChar kind = DocumentTextKind(text);
    if (kind.isNull()) RaiseStringError(ErrorNumber::UnknownRecord);
    if (IsExpressionKind(kind)) {
        record.RangeBegin = doubleValue(session, GetElement(func, u"begin"));
        record.RangeEnd = doubleValue(session, GetElement(func, u"end"));
        record.ConstA = doubleValue(session, GetElement(func, u"a"));
    }
    if (kind == u'y') {
        const QString d1 = GetElement(func, u"d1");
        record.D1Show = intValue(session, GetElement(d1, u"show"));
        record.D1Colour = intValue(session, GetElement(d1, u"colour"));
        record.D1Width = intValue(session, GetElement(d1, u"width"));
        const QString d2 = GetElement(func, u"d2");
        record.D2Show = intValue(session, GetElement(d2, u"show"));
        record.D2Colour = intValue(session, GetElement(d2, u"colour"));
        record.D2Width = intValue(session, GetElement(d2, u"width"));
        const QString integral = GetElement(func, u"integral");
        record.IntShow = intValue(session, GetElement(integral, u"show"));
        record.IntColour = intValue(session, GetElement(integral, u"colour"));
        record.IntWidth = intValue(session, GetElement(integral, u"width"));
        record.IntStartX = doubleValue(session, GetElement(integral, u"zerox"));
        record.IntStartY = doubleValue(session, GetElement(integral, u"zeroy"));
    }
    SetRecordFromDocumentText(record, text, session.letters,
                              [&](const QString& expression, const QString& variable) {
                                  return compileMarkup(session, path, expression, {variable}, slot);
                              });
    readPen(session, record, func);
    return record;
}

void readDocument(ReadSession& session, const QString& path, QStringView content, int slot) {
    session.status(QCoreApplication::translate("Document", "正在读取文件..."));
    checkVersion(session, content, MarkupDocumentVersion);
    const QString reference = GetElement(content, u"template");
    session.followModuleReference(path, reference == NotFound ? QString() : reference,
                                  ErrorNumber::MarkupModuleMissing);

    // The embedded module follows the records; the records are looked for only outside it.
    QString records = content.toString();
    const auto embedded = mXMLParser::FindElement(content, u"KRM");
    if (embedded) records.remove(embedded->start, embedded->end + 1 - embedded->start);
    const double version = versionValue(GetElement(content, u"version"));
    if (embedded && version >= 9) {
        session.status(QCoreApplication::translate("Document", "正在加载函数模块..."));
        const QStringView module =
            content.mid(embedded->valueBegin, embedded->valueEnd - embedded->valueBegin);
        readFunctions(session, path, module, EmbeddedModule, slot);
    } else {
        session.modules.module(EmbeddedModule).clear();
    }

    session.status(QCoreApplication::translate("Document", "正在加载函数..."));
    const int count = countValue(GetElement(records, u"count"));
    if (count < 0 || count > FunctionTable::Capacity)
        RaiseStringError(ErrorNumber::FunctionCountInvalid);
    FunctionTable& table = session.table;
    table.FunctionCount = 0;
    qsizetype position = 0;
    for (int slotIndex = 1; slotIndex <= count; ++slotIndex) {
        const QString func = mXMLParser::NextElement(records, u"func", position);
        if (func == NotFound) RaiseStringError(ErrorNumber::Damaged);
        table[slotIndex] = readRecord(session, path, func, slot);
        table.FunctionCount = slotIndex;
    }
    table.FunctionsDirty = 0;
    session.recentFiles.append(path);
}

void readModule(ReadSession& session, const QString& path, QStringView content, int slot) {
    session.status(QCoreApplication::translate("Document", "正在加载函数模块..."));
    checkVersion(session, content, MarkupModuleVersion);
    const int target = ModuleForReadSlot(slot);
    if (target < 0)
        throw ReadAbandoned{DocumentMessage::plain(
            DocumentMessage::Form::Note, QCoreApplication::translate("Document", "内部错误"))};
    readFunctions(session, path, content, target, slot);
    session.modules.ModuleDirty = 0;
    if (slot == ReadExternal) session.modules.UseExternalModule = 1;
}

// True when an opening tag <name ...> stands in the text, even one that never closes.
bool hasOpeningTag(QStringView text, QStringView name) {
    const QString opening = QStringLiteral("<") + name;
    for (qsizetype hit = text.indexOf(opening); hit >= 0; hit = text.indexOf(opening, hit + 1)) {
        const qsizetype after = hit + opening.size();
        if (after < text.size() &&
            (text[after] == u'>' || text[after] == u'/' || mXMLParser::IsMarkupSpace(text[after])))
            return true;
    }
    return false;
}

}  // namespace

void ReadMarkupText(ReadSession& session, const QString& path, const QString& text, int slot,
                    bool moduleOnly) {
    if (const auto root = mXMLParser::FindElement(text, u"KR")) {
        if (moduleOnly) RaiseStringError(ErrorNumber::NotAModule);
        readDocument(session, path,
                     QStringView(text).mid(root->valueBegin, root->valueEnd - root->valueBegin),
                     slot);
        return;
    }
    // A root that opens but does not close is damage, not a different kind of file: a
    // document cut short must not be taken for the module embedded in it.
    if (hasOpeningTag(text, u"KR")) RaiseStringError(ErrorNumber::Damaged);
    if (const auto root = mXMLParser::FindElement(text, u"KRM")) {
        readModule(session, path,
                   QStringView(text).mid(root->valueBegin, root->valueEnd - root->valueBegin),
                   slot);
        return;
    }
    if (hasOpeningTag(text, u"KRM")) RaiseStringError(ErrorNumber::Damaged);
    RaiseStringError(ErrorNumber::NotCurvistaFile);
}

}  // namespace document_detail
