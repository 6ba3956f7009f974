/*
 * Tests the desktop file-type registration. RegisterFileTypes writes a desktop entry, a MIME
 * package, icons, defaults in mimeapps.list, and registry-style values kept through RegWrite in a
 * text store under the config folder. FirstFileTypeDifference returns 0 when all pieces match and
 * otherwise the number of the first piece that differs. CheckFileTypeRegistration builds on it: it
 * skips when a setting says so, returns early when nothing differs, and otherwise asks through the
 * message service before registering. Answers and shown messages go through
 * ScriptedMessageService. init points every XDG variable at a fresh temporary root.
 */
#include "platform/file_types.h"

#include "settings/registry_access.h"
#include "support/scripted_message_service.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

namespace {

QByteArray readAll(const QString& path) {
    QFile file(path);
    // A missing or unreadable file reads as empty, which the tests treat as absent.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // QVERIFY in a void helper returns only from the helper, so the calling test carries on after
    // a failed open.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// Turns the ProgramError thrown for an absent value into a sentinel that QCOMPARE can show.
QString stored(const QString& path) {
    try {
        return RegRead(path).toString();
    } catch (const ProgramError&) {
        return QStringLiteral("<missing>");
    }
}

}  // namespace

// Every test runs on fresh, empty XDG folders, so the real desktop is never read or changed.
class FileTypesTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void noLeavesEverythingAndAsksAgain();
    void yesRegistersEverything();
    void registrationKeepsOtherDefaults();
    void dontCheckReadsAndWritesNothing();
    void movedProgramAsksAgain();
    void eachPieceCounts_data();
    void eachPieceCounts();
    void failedWriteIsReportedOnce();

private:
    QString dataHome() const { return m_root->filePath(QStringLiteral("data")); }
    QString configHome() const { return m_root->filePath(QStringLiteral("config")); }
    QString makeProgram(const QString& folder);

    // Held by pointer so init can make a new root before each test and cleanup can delete it
    // after.
    std::unique_ptr<QTemporaryDir> m_root;
    QString m_program;
};

void FileTypesTest::init() {
    m_root = std::make_unique<QTemporaryDir>();
    QVERIFY(m_root->isValid());
    // User folders point into the temporary root. The system folders point at paths nothing
    // creates, so no installed desktop files are seen.
    qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome()));
    qputenv("XDG_DATA_DIRS", QFile::encodeName(m_root->filePath(QStringLiteral("system-data"))));
    qputenv("XDG_CONFIG_DIRS",
            QFile::encodeName(m_root->filePath(QStringLiteral("system-config"))));
    // Unset so the results do not depend on the desktop the tests run under.
    qunsetenv("XDG_CURRENT_DESKTOP");
    m_program = makeProgram(QStringLiteral("bin"));
}

void FileTypesTest::cleanup() {
    m_root.reset();
}

QString FileTypesTest::makeProgram(const QString& folder) {
    const QString path = m_root->filePath(folder + QStringLiteral("/curvista"));
    writeFile(path, "#!/bin/sh\n");
    // Owner execute permission makes the stub a runnable program.
    QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner);
    return path;
}

void FileTypesTest::noLeavesEverythingAndAsksAgain() {
    ScriptedMessageService messages;
    messages.queueAnswer(MessageAnswer::No);
    // Answering No registers nothing and reports Declined.
    QCOMPARE(CheckFileTypeRegistration(m_program), FileTypeCheck::Declined);
    QCOMPARE(messages.shown().size(), 1);
    QCOMPARE(messages.shown()[0].text, QStringLiteral("Curvista目前不是函数文件的默认打开程序,\n"
                                                      "要把本程序设为函数文件的默认打开程序吗?"));
    QCOMPARE(messages.shown()[0].flags, MessageFlags::YesNo | MessageFlags::IconQuestion);
    // The data folder is not even created when the user declines.
    QVERIFY(!QFileInfo::exists(dataHome()));
    QCOMPARE(stored(QStringLiteral("HKCR\\.kr\\")), QStringLiteral("<missing>"));
    QVERIFY(!QFileInfo::exists(configHome() + QStringLiteral("/mimeapps.list")));

    // A No is not remembered: the next check asks again, so two questions have now been shown.
    messages.queueAnswer(MessageAnswer::No);
    QCOMPARE(CheckFileTypeRegistration(m_program), FileTypeCheck::Declined);
    QCOMPARE(messages.shown().size(), 2);
}

void FileTypesTest::yesRegistersEverything() {
    ScriptedMessageService messages;
    messages.queueAnswer(MessageAnswer::Yes);
    QCOMPARE(CheckFileTypeRegistration(m_program), FileTypeCheck::Registered);
    QCOMPARE(messages.shown().size(), 1);

    const QByteArray entry = readAll(dataHome() + QStringLiteral("/applications/curvista.desktop"));
    // The Exec line must carry the program's exact path followed by %f.
    QVERIFY(entry.contains(QByteArray("\nExec=" + QFile::encodeName(m_program) + " %f\n")));
    QVERIFY(entry.contains("Name[zh_CN]="));
    QVERIFY(
        entry.contains("MimeType=application/x-vq-function;application/x-vq-function+xml;"
                       "application/x-vq-function-module;application/x-vq-function-module+xml;"));
    QVERIFY(readAll(dataHome() + QStringLiteral("/mime/packages/vqsoft-curvista.xml"))
                .contains("<glob pattern=\"*.krmx\"/>"));
    for (const char* icon :
         {"/icons/hicolor/scalable/apps/curvista.svg", "/icons/hicolor/48x48/apps/curvista.png",
          "/icons/hicolor/256x256/mimetypes/curvista-document.png",
          "/icons/hicolor/16x16/mimetypes/curvista-module.png"})
        QVERIFY2(QFileInfo(dataHome() + QLatin1StringView(icon)).size() > 0, icon);
    // The 48-pixel icon must really be 48 x 48, not just any non-empty file.
    QCOMPARE(QImage(dataHome() + QStringLiteral("/icons/hicolor/48x48/apps/curvista.png")).size(),
             QSize(48, 48));

    const QByteArray defaults = readAll(configHome() + QStringLiteral("/mimeapps.list"));
    QVERIFY(defaults.startsWith("[Default Applications]\n"));
    QVERIFY(defaults.contains("\napplication/x-vq-function-module+xml=curvista.desktop;\n"));

    // The open command quotes both the program and the file argument.
    const QString open = u'"' + m_program + QStringLiteral("\" \"%1\"");
    QCOMPARE(stored(QStringLiteral("HKLM\\Software\\VQSoft\\Curvista\\InstallDir")),
             QFileInfo(m_program).absolutePath() + u'/');
    QCOMPARE(stored(QStringLiteral("HKCR\\.krx\\")), QStringLiteral("VQ.KR.KRFile.2"));
    QCOMPARE(stored(QStringLiteral("HKCR\\.krm\\Content Type")),
             QStringLiteral("application/x-vq-function-module"));
    QCOMPARE(stored(QStringLiteral("HKCR\\VQ.KR.KRMFile.2\\")),
             QStringLiteral("Curvista函数模板文件"));
    QCOMPARE(stored(QStringLiteral("HKCR\\VQ.KR.KRFile.1\\DefaultIcon\\")),
             u'"' + m_program + QStringLiteral("\",1"));
    QCOMPARE(stored(QStringLiteral("HKCR\\VQ.KR.KRMFile.1\\shell\\open\\command\\")), open);
    QCOMPARE(stored(QStringLiteral(
                 "HKCR\\MIME\\Database\\Content Type\\application/x-vq-function+xml\\Extension")),
             QStringLiteral(".krx"));

    // With everything in place no piece differs, so the check returns without asking, leaving the
    // message count at 1.
    QCOMPARE(FirstFileTypeDifference(m_program), 0);
    QCOMPARE(CheckFileTypeRegistration(m_program), FileTypeCheck::AlreadyRegistered);
    QCOMPARE(messages.shown().size(), 1);
}

void FileTypesTest::registrationKeepsOtherDefaults() {
    // Starts from a file with another section, another program's default, and a competing default
    // for one of our types.
    writeFile(configHome() + QStringLiteral("/mimeapps.list"),
              "[Added Associations]\ntext/plain=org.gnome.gedit.desktop;\n\n"
              "[Default Applications]\ntext/plain=org.gnome.gedit.desktop;\n"
              "application/x-vq-function=other.desktop;\n");
    QCOMPARE(RegisterFileTypes(m_program), QString());
    // Other lines are kept byte for byte. The competing default is replaced in place, and the
    // remaining three types are appended in order.
    QCOMPARE(readAll(configHome() + QStringLiteral("/mimeapps.list")),
             QByteArray("[Added Associations]\ntext/plain=org.gnome.gedit.desktop;\n\n"
                        "[Default Applications]\ntext/plain=org.gnome.gedit.desktop;\n"
                        "application/x-vq-function=curvista.desktop;\n"
                        "application/x-vq-function+xml=curvista.desktop;\n"
                        "application/x-vq-function-module=curvista.desktop;\n"
                        "application/x-vq-function-module+xml=curvista.desktop;\n"));
}

void FileTypesTest::dontCheckReadsAndWritesNothing() {
    // Sets the setting that tells CheckFileTypeRegistration not to check.
    QVERIFY(
        RegWrite(QStringLiteral("HKCU\\Software\\VQSoft\\Curvista\\Settings\\DontCheckFileAssoc"),
                 1, RegistryType::Dword));
    // The RegWrite above created this store; the skipped check must leave its bytes unchanged.
    const QString store = configHome() + QStringLiteral("/VQSoft/Curvista/registry.txt");
    const QByteArray before = readAll(store);
    QVERIFY(!before.isEmpty());
    ScriptedMessageService messages;
    QCOMPARE(CheckFileTypeRegistration(m_program), FileTypeCheck::Skipped);
    QVERIFY(messages.shown().isEmpty());
    QCOMPARE(readAll(store), before);
    QVERIFY(!QFileInfo::exists(dataHome()));
    // Only the settings store's folder may exist under the config home, so no mimeapps.list or
    // other file was written.
    QCOMPARE(QDir(configHome()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
             QStringList{"VQSoft"});
}

void FileTypesTest::movedProgramAsksAgain() {
    QCOMPARE(RegisterFileTypes(m_program), QString());
    const QString moved = makeProgram(QStringLiteral("elsewhere"));
    // The registration still names the old path, so the first open command is the first piece to
    // differ.
    QCOMPARE(FirstFileTypeDifference(moved), 3);  // the first open command
    ScriptedMessageService messages;
    messages.queueAnswer(MessageAnswer::Yes);
    QCOMPARE(CheckFileTypeRegistration(moved), FileTypeCheck::Registered);
    QCOMPARE(messages.shown().size(), 1);
    QCOMPARE(FirstFileTypeDifference(moved), 0);
    // Re-registering the moved copy points the pieces at it, so the old path now differs at the
    // same piece.
    QCOMPARE(FirstFileTypeDifference(m_program), 3);
}

// Undoing one piece of a registration makes the comparison of that number differ first.
void FileTypesTest::eachPieceCounts_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("difference");
    // Each change reads "kind:target": registry overwrites a value, remove deletes a file under
    // the data home, and default installs another program as default.
    QTest::newRow("registry class of .kr") << "registry:HKCR\\.kr\\" << 1;
    QTest::newRow("registry class of .krmx") << "registry:HKCR\\.krmx\\" << 6;
    QTest::newRow("registry command of KRMFile.2")
        << "registry:HKCR\\VQ.KR.KRMFile.2\\shell\\open\\command\\" << 8;
    QTest::newRow("MIME package") << "remove:mime/packages/vqsoft-curvista.xml" << 1;
    QTest::newRow("desktop entry") << "remove:applications/curvista.desktop" << 1;
    QTest::newRow("another default application") << "default:other.desktop" << 1;
}

void FileTypesTest::eachPieceCounts() {
    QFETCH(QString, change);
    QFETCH(int, difference);
    QCOMPARE(RegisterFileTypes(m_program), QString());
    const QString what = change.section(u':', 0, 0);
    // Everything after the first colon is the target.
    const QString where = change.section(u':', 1);
    if (what == u"registry") {
        // A foreign class name replaces the value written by the registration.
        QVERIFY(RegWrite(where, QStringLiteral("Other.Class"), RegistryType::String));
    } else if (what == u"remove") {
        QVERIFY(QFile::remove(dataHome() + u'/' + where));
    } else {
        // Writes a desktop entry for another program and makes it the only default for
        // application/x-vq-function.
        writeFile(dataHome() + QStringLiteral("/applications/") + where, "[Desktop Entry]\n");
        writeFile(configHome() + QStringLiteral("/mimeapps.list"),
                  "[Default Applications]\napplication/x-vq-function=" + where.toUtf8() + ";\n");
    }
    QCOMPARE(FirstFileTypeDifference(m_program), difference);
}

void FileTypesTest::failedWriteIsReportedOnce() {
    // A plain file where the data folder belongs makes every write under it fail.
    writeFile(dataHome(), "a file where the data folder should be");
    ScriptedMessageService messages;
    messages.queueAnswer(MessageAnswer::Yes);
    QCOMPARE(CheckFileTypeRegistration(m_program), FileTypeCheck::Failed);
    // The question, then exactly one error message, not one per failed piece.
    QCOMPARE(messages.shown().size(), 2);
    QCOMPARE(messages.shown()[1].flags, MessageFlags::IconExclamation);
    // The error names the MIME package path, the piece that failed.
    QVERIFY(messages.shown()[1].text.contains(QStringLiteral("mime/packages")));
    // The registry values were not written after the file writes failed.
    QCOMPARE(stored(QStringLiteral("HKCR\\.kr\\")), QStringLiteral("<missing>"));
}

QTEST_MAIN(FileTypesTest)
#include "file_types_test.moc"
