/*
 * Runs a separate helper program, SETTINGS_STORE_HELPER, on the same settings store to check what
 * one process sees of another's writes. A record saved here must load there with every setting and
 * its stored type. A writer killed mid-write must leave the earlier store and no lock that blocks
 * later writes. Two writers running at once must keep every value both of them wrote.
 */
#include "setting_text.h"
#include "settings/registry_access.h"
#include "settings/settings_io.h"
#include "support/scripted_message_service.h"
#include "user_store_fixture.h"

#include <QCoreApplication>
#include <QProcess>

using namespace Qt::StringLiterals;

namespace {

const QString testKey = u"HKCU\\Software\\VQSoft\\Curvista\\Test\\"_s;

// Runs the helper program on the same store (it inherits XDG_CONFIG_HOME).
class CrossProcessTest : public UserStoreTest {
protected:
    // QProcess needs a QCoreApplication, so one is made once for the whole binary. argc and argv
    // are static because Qt requires them to outlive the application object.
    static void SetUpTestSuite() {
        static int argc = 1;
        static char name[] = "settings_test";
        static char* argv[] = {name, nullptr};
        if (!QCoreApplication::instance()) new QCoreApplication(argc, argv);
    }

    static void start(QProcess& process, const QStringList& args) {
        process.start(QStringLiteral(SETTINGS_STORE_HELPER), args);
        ASSERT_TRUE(process.waitForStarted()) << process.errorString().toStdString();
    }

    // Waits up to a minute, expects exit code 0 and returns the helper's standard output split
    // into lines, dropping empty ones.
    static QStringList run(const QStringList& args) {
        QProcess process;
        start(process, args);
        EXPECT_TRUE(process.waitForFinished(60000));
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
        return QString::fromUtf8(process.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    }
};

TEST_F(CrossProcessTest, AnotherProcessLoadsEverySettingWithItsType) {
    const SettingsRecord saved = NonDefaultRecord();
    ASSERT_TRUE(SaveSettings(saved));

    EXPECT_EQ(run({u"load"_s}), RecordDump(saved));  // and no "options-dialog" line

    // Each listing line has three tab-separated fields; the first must name a known setting and
    // the second must be dword or sz, matching how that setting is stored.
    const QStringList listing = run({u"list"_s});
    ASSERT_EQ(listing.size(), RecordDump(saved).size());
    for (const QString& line : listing) {
        const QStringList fields = line.split(u'\t');
        ASSERT_EQ(fields.size(), 3) << line.toStdString();
        const SettingDefinition* setting = FindSetting(fields[0]);
        ASSERT_NE(setting, nullptr) << line.toStdString();
        EXPECT_EQ(fields[1], setting->stored == StoredType::Dword ? u"dword" : u"sz")
            << line.toStdString();
    }
}

TEST_F(CrossProcessTest, WriterKilledMidWriteLeavesThePreviousStore) {
    ScriptedMessageService messages;
    QProcess writer;
    start(writer, {u"crash-mid-write"_s});
    ASSERT_TRUE(writer.waitForFinished(60000));
    // A crash exit shows that the helper died during its write rather than finishing it.
    ASSERT_EQ(writer.exitStatus(), QProcess::CrashExit) << writer.readAll().toStdString();

    // The expected values are those the store held before the killed write, and no damage report
    // may appear.
    EXPECT_EQ(RegRead(testKey + u"Generation"), 1);
    EXPECT_EQ(RegRead(testKey + u"Bulk"), QByteArray(1024, char(1)));
    // The writer died holding the lock; a dead owner's lock does not block the next write.
    EXPECT_TRUE(RegWrite(testKey + u"After", 1));
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(CrossProcessTest, ConcurrentWritersKeepEveryValue) {
    constexpr int count = 40;
    QProcess first, second;
    start(first, {u"write"_s, u"A"_s, QString::number(count)});
    start(second, {u"write"_s, u"B"_s, QString::number(count)});
    for (QProcess* writer : {&first, &second}) {
        ASSERT_TRUE(writer->waitForFinished(60000));
        EXPECT_EQ(writer->exitCode(), 0) << writer->readAllStandardError().toStdString();
    }

    // All 2 × 40 values are checked against one hive read from the store.
    const RegistryHive hive = storedHive();
    for (const char16_t* prefix : {u"A", u"B"}) {
        for (int i = 0; i < count; ++i) {
            const QString path = testKey + QString::fromUtf16(prefix) + QString::number(i);
            SCOPED_TRACE(path.toStdString());
            EXPECT_EQ(RegRead(hive, path), i);
        }
    }
}

}  // namespace
