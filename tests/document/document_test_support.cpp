#include "document_test_support.h"

#include "core/messages.h"
#include "core/program_error.h"
#include "core/string_table.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

QString DataPath(const QString& name) {
    return QStringLiteral(CURVISTA_TEST_DATA_DIR) + u'/' + name;
}

QByteArray FileBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

void WriteFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

QString ScriptedDialogService::openFileName(const QString& caption, const QString&,
                                            const QString&) {
    captions.append(caption);
    return m_paths.isEmpty() ? QString() : m_paths.takeFirst();
}

QString ScriptedDialogService::saveFileName(const QString& caption, const QString&,
                                            const QString&) {
    captions.append(caption);
    return m_paths.isEmpty() ? QString() : m_paths.takeFirst();
}

DocumentFixture::DocumentFixture() : context(table, modules, DisplayLetters{}, &events) {}

QString DocumentFixture::copyOfFixture(const QString& name) const {
    for (const QString& module :
         {QStringLiteral("modules/ext.krm"), QStringLiteral("modules/ext.krmx")})
        WriteFile(temp(module), FileBytes(DataPath(module)));
    const QString copy = temp(name);
    WriteFile(copy, FileBytes(DataPath(name)));
    return copy;
}

QString ReportText(int number, const QString& context) {
    return ErrorReportText(ProgramError(number, StringTableText(number)), context);
}

void PrintTo(const FunctionRecord& r, std::ostream* out) {
    *out << "{Code " << r.Code.toStdString() << ", Definition " << r.Definition.toStdString()
         << ", tokens " << r.TokenCount << "/" << r.TokenCount2 << ", pen " << r.Colour << "/"
         << r.Width << "/" << r.Visible << "/" << r.DrawLines << ", range " << r.RangeBegin << ".."
         << r.RangeEnd << ", a " << r.ConstA << ", d1 " << r.D1Show << "/" << r.D1Colour << "/"
         << r.D1Width << ", d2 " << r.D2Show << "/" << r.D2Colour << "/" << r.D2Width << ", int "
         << r.IntShow << "/" << r.IntColour << "/" << r.IntWidth << " at " << r.IntStartX << ","
         << r.IntStartY << ", conic " << r.ShowAsymptotes << "/" << r.ShowDirectrix << "}";
}

void PrintTo(const CustomFunction& f, std::ostream* out) {
    *out << "{" << f.Head.toStdString() << "=" << f.Body.toStdString() << " -> "
         << f.BodyCode.toStdString() << "}";
}
