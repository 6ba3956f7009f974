// Any bytes as each of the four document forms through ReadDocument: no crash, no hang, no
// unbounded recursion. A file that reads must also survive being written under the same
// extension and read again, with the same number of records (or module functions).

#include "document/document_io.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// Answers every question with Yes, so that reads go as deep as they can.
DocumentAnswers yesToEverything() {
    DocumentAnswers answers;
    answers.confirm = [](const DocumentQuestion&, const QList<DocumentMessage>&) { return true; };
    return answers;
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Aborts with what went wrong, so that the fuzzer's report says more than "deadly signal".
[[noreturn]] void fail(const QString& what) {
    std::fprintf(stderr, "%s\n", qPrintable(what));
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 65536) return 0;
    static QTemporaryDir dir;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    for (const char* suffix : {"kr", "krm", "krx", "krmx"}) {
        const QString path = dir.filePath(QStringLiteral("input.") + QLatin1String(suffix));
        if (!writeFile(path, bytes)) std::abort();
        for (int slot : {ReadExternal, ReadSystem, ReadStartup}) {
            FunctionTable table;
            ModuleSlots modules;
            DocumentContext context(table, modules);
            context.answers = yesToEverything();
            if (!ReadDocument(path, slot, context) || slot != ReadExternal) continue;

            const QString copy = dir.filePath(QStringLiteral("copy.") + QLatin1String(suffix));
            QFile::remove(copy);
            if (!WriteDocument(copy, context)) continue;
            FunctionTable reread;
            ModuleSlots rereadModules;
            DocumentContext rereadContext(reread, rereadModules);
            rereadContext.answers = yesToEverything();
            const DocumentOutcome rereadOutcome = ReadDocument(copy, ReadExternal, rereadContext);
            if (!rereadOutcome)
                fail(QStringLiteral("the written copy does not read: error %1 %2")
                         .arg(rereadOutcome.errorNumber())
                         .arg(rereadOutcome.error.text));
            // A module path writes the external module, a document path the table.
            const bool module = QString::fromLatin1(suffix).startsWith(QLatin1String("krm"));
            if (module ? rereadModules.module(ExternalModule).size() !=
                             modules.module(ExternalModule).size()
                       : reread.FunctionCount != table.FunctionCount)
                fail(QStringLiteral("the written copy reads differently"));
        }
    }
    return 0;
}
