/*
 * Shared helpers for the document tests. Path and file helpers reach the fixture data folder.
 * ScriptedAnswers answers the document's questions from queues and records what was asked.
 * DocumentFixture joins a function table, module slots, recorded events and those answers into one
 * document context. The callbacks from ScriptedAnswers::answers capture `this`, so the
 * ScriptedAnswers object must outlive every read or write that uses the context. The PrintTo
 * overloads let GoogleTest print messages, outcomes, records and custom functions readably when an
 * assertion fails.
 */
#include "document_test_support.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

QString DataPath(const QString& name) {
    // CURVISTA_TEST_DATA_DIR is a compile-time string. The name is joined to it with a forward
    // slash, which QString paths accept on every platform Qt supports.
    return QStringLiteral(CURVISTA_TEST_DATA_DIR) + u'/' + name;
}

QByteArray FileBytes(const QString& path) {
    QFile file(path);
    // A missing or unreadable file yields an empty array rather than a failure. Copying a missing
    // fixture therefore writes an empty file instead of stopping here.
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

void WriteFile(const QString& path, const QByteArray& bytes) {
    // Parent folders are created first so that nested names such as modules/ext.krm can be written
    // into a fresh temporary folder.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // ASSERT_TRUE in a void helper returns only from this helper. The failure is recorded, but the
    // calling test goes on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

DocumentAnswers ScriptedAnswers::answers() {
    DocumentAnswers answers;
    answers.confirm = [this](const DocumentQuestion& question,
                             const QList<DocumentMessage>& before) {
        asked.append(question);
        warningsBefore.append(before.size());
        // Answers are consumed in the order the questions arrive, and an empty queue declines.
        // warningsBefore keeps how many warnings each question was handed.
        return !confirmations.isEmpty() && confirmations.takeFirst();
    };
    answers.modulePath = [this](const DocumentMessage& reason, const QString&) {
        moduleReasons.append(reason);
        // An empty queue answers with a null string.
        return modulePaths.isEmpty() ? QString() : modulePaths.takeFirst();
    };
    return answers;
}

// The header declares table, modules and events before context, so they are fully built when
// context is constructed from them.
DocumentFixture::DocumentFixture() : context(table, modules, DisplayLetters{}, &events) {
    context.answers = scripted.answers();
}

QString DocumentFixture::copyOfFixture(const QString& name) const {
    // Both module forms are copied beside the document copy, so a module path stored relative to
    // the document still resolves inside the temporary folder.
    for (const QString& module :
         {QStringLiteral("modules/ext.krm"), QStringLiteral("modules/ext.krmx")})
        WriteFile(temp(module), FileBytes(DataPath(module)));
    const QString copy = temp(name);
    WriteFile(copy, FileBytes(DataPath(name)));
    return copy;
}

QList<int> Numbers(const QList<DocumentMessage>& messages) {
    QList<int> numbers;
    for (const DocumentMessage& message : messages)
        numbers.append(message.number);
    return numbers;
}

void PrintTo(const DocumentMessage& m, std::ostream* out) {
    *out << "{form " << int(m.form) << ", " << m.number << " " << m.text.toStdString();
    if (!m.context.isEmpty()) *out << " / " << m.context.toStdString();
    *out << "}";
}

void PrintTo(const DocumentOutcome& o, std::ostream* out) {
    *out << (o.succeeded ? "succeeded" : "failed") << ", error ";
    PrintTo(o.error, out);
    *out << ", warnings";
    for (const DocumentMessage& warning : o.warnings) {
        *out << " ";
        PrintTo(warning, out);
    }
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
