/*
 * Runs the command-line tool through RunCli with its data and configuration folders pointed at a
 * temporary directory, then checks exit codes, standard output and standard error. The list
 * command prints each record's text, honours letters from the settings store and resolves
 * functions the document does not define. The convert command picks the output format from the
 * extension, reproduces the reference files byte for byte, refuses unconvertible or unreadable
 * input without writing, and replaces an existing file only with --force. Exit code 1 marks a
 * failed read or write and 2 a bad command line.
 */
#include "cli_runner.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Reference files come from the data directory fixed at build time.
QString data(const char* name) {
    return QStringLiteral(CURVISTA_TEST_DATA_DIR) + u'/' + QString::fromUtf8(name);
}

// An unreadable or missing file yields an empty array, so a missing output compares unequal to any
// non-empty reference.
QByteArray bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct DocumentCli : ::testing::Test {
    // User folders of its own: no startup module or settings of the machine's user leak in.
    CliResult run(const QStringList& arguments) {
        // AppData is emptied as well, so only the temporary folders can supply a startup module or
        // settings.
        return RunCli(arguments, {QStringLiteral("XDG_DATA_HOME=") + dir.path(),
                                  QStringLiteral("XDG_CONFIG_HOME=") + dir.path(),
                                  QStringLiteral("AppData=")});
    }
    QString temp(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }
    QTemporaryDir dir;
};

TEST_F(DocumentCli, ListPrintsTheFunctionList) {
    // Each record is printed on its own line in table order, with polygon and conic codes printed
    // as raw code.
    const CliResult r = run({QStringLiteral("list"), data("all_kinds.kr")});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, QStringLiteral("y=x^2-sin[x]/3\nx=y^2+a\nρ=2cos[3θ]\nθ=ρ/2\n"
                                    "x=cos[t];y=sin[2t]\nLine,0,0,1,2,3,-4.5,\nQC,1,-2,3\n"
                                    "QE,3,2,0,0,1\nQH,1,1,0,0,2,1,0\nQP,2,1,0,0,1\n"
                                    "Quad,1,0,-1,0,0,-1,1,1\n"));
    EXPECT_TRUE(r.err.isEmpty());
}

TEST_F(DocumentCli, ListShowsTheStoredLetters) {
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("VQSoft/Curvista")));
    // A settings store is written under the temporary data folder, where the run's XDG_DATA_HOME
    // points.
    QFile store(temp("VQSoft/Curvista/registry.txt"));
    ASSERT_TRUE(store.open(QIODevice::WriteOnly));
    store.write(
        "[HKEY_CURRENT_USER\\Software\\VQSoft\\Curvista\\Settings]\n"
        "\"LetterX\" = sz:\"t\"\n\"LetterTheta\" = sz:\"φ\"\n");
    store.close();
    const CliResult r = run({QStringLiteral("list"), data("all_kinds.kr")});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    // LetterX "t" replaces x and LetterTheta "φ" replaces θ in the printed text, while y and ρ
    // keep their default letters.
    EXPECT_TRUE(r.out.startsWith(QStringLiteral("y=t^2-sin[t]/3\nt=y^2+a\nρ=2cos[3φ]\nφ=ρ/2\n")))
        << r.out.toStdString();
}

TEST_F(DocumentCli, ListFindsTheSystemModule) {
    QFile file(temp("sys.kr"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // sinc and hypot are not defined in the document, so listing succeeds only if they resolve
    // from a module the tool loads itself.
    file.write("VQKR8\r\n\"\"\r\n1\r\n\"x=sinc[y]+hypot[y,1]\",-1,1,0,255,1,1,1\r\n");
    file.close();
    const CliResult r = run({QStringLiteral("list"), temp("sys.kr")});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, QStringLiteral("x=sinc[y]+hypot[y,1]\n"));
}

TEST_F(DocumentCli, ListReportsUnreadableDocuments) {
    CliResult r = run({QStringLiteral("list"), data("damaged/version_too_high.kr")});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.out.isEmpty());
    // A read failure prints the runtime error number and text, then the open-failure message, with
    // exit code 1 and nothing on stdout.
    EXPECT_TRUE(r.err.startsWith(QStringLiteral("运行时错误 '64001':\n\n文件版本太高")));
    EXPECT_TRUE(r.err.endsWith(QStringLiteral("打开文件失败!\n")));

    r = run({QStringLiteral("list"), temp("missing.kr")});
    EXPECT_EQ(r.exitCode, 1);
    // A missing file gets only the open-failure message.
    EXPECT_EQ(r.err, QStringLiteral("打开文件失败!\n"));

    // A missing path or an unknown option is a usage error, exit code 2.
    EXPECT_EQ(run({QStringLiteral("list")}).exitCode, 2);
    EXPECT_EQ(
        run({QStringLiteral("list"), QStringLiteral("--bogus"), data("all_kinds.kr")}).exitCode, 2);
}

TEST_F(DocumentCli, ConvertFollowsTheExtensions) {
    CliResult r = run({QStringLiteral("convert"), data("all_kinds.kr"), temp("a.krx")});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    // Converting the plain reference to markup and back reproduces both reference files byte for
    // byte.
    EXPECT_EQ(bytes(temp("a.krx")), bytes(data("all_kinds.krx")));

    r = run({QStringLiteral("convert"), temp("a.krx"), temp("b.kr")});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(bytes(temp("b.kr")), bytes(data("all_kinds.kr")));

    r = run({QStringLiteral("convert"), data("module.krmx"), temp("m.krm")});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(bytes(temp("m.krm")), bytes(data("module.krm")));

    // Embedded custom functions have no place in a plain document.
    r = run({QStringLiteral("convert"), data("embedded.krx"), temp("e.kr")});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.startsWith(QStringLiteral("运行时错误 '64011'")));
}

TEST_F(DocumentCli, ConvertWritesNothingWhenTheCountDoesNotFit) {
    // Both counts fail the markup read, so the converter stops before creating any output.
    for (const char* count : {"1e308", "0x10"}) {
        SCOPED_TRACE(count);
        QFile file(temp("in.krx"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<KR><version/9><template/><count/" + QByteArray(count) + "></KR>");
        file.close();
        const CliResult r = run({QStringLiteral("convert"), temp("in.krx"), temp("out.kr")});
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_TRUE(r.err.startsWith(QStringLiteral("运行时错误 '"))) << r.err.toStdString();
        EXPECT_TRUE(r.err.endsWith(QStringLiteral("打开文件失败!\n"))) << r.err.toStdString();
        EXPECT_FALSE(QFile::exists(temp("out.kr")));
    }
}

TEST_F(DocumentCli, ConvertReplacesOnlyWithForce) {
    QFile file(temp("out.krx"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("keep");
    file.close();
    // Without --force, an existing destination is reported and left byte for byte as it was.
    CliResult r = run({QStringLiteral("convert"), data("all_kinds.kr"), temp("out.krx")});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err, QStringLiteral("此文件已经存在,覆盖?\n"));
    EXPECT_EQ(bytes(temp("out.krx")), QByteArray("keep"));

    // --force is accepted between the source and destination arguments.
    r = run({QStringLiteral("convert"), data("all_kinds.kr"), QStringLiteral("--force"),
             temp("out.krx")});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(bytes(temp("out.krx")), bytes(data("all_kinds.krx")));

    // A missing destination is a usage error, exit code 2.
    EXPECT_EQ(run({QStringLiteral("convert"), data("all_kinds.kr")}).exitCode, 2);
}

}  // namespace
