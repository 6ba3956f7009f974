/*
 * Tests RegRead and RegWrite on the per-user store file that UserStoreTest sets up: how each value
 * type reads back and which type a write picks or converts to. Bad paths and conversions fail as
 * RegistryNotFoundError. A failed save raises RegistryNotSavedError with a reason and leaves the
 * old file's bytes. A damaged store, or one that is not a plain file, is reported once, set aside
 * as registry-damaged-*.txt and replaced by an empty store.
 */
#include "settings/registry_access.h"
#include "settings/registry_text_format.h"
#include "support/scripted_message_service.h"
#include "user_store_fixture.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

const QString key = u"HKCU\\Software\\VQSoft\\Curvista\\Test\\"_s;

using RegistryAccessTest = UserStoreTest;

// Passes only if the call throws a ProgramError numbered RegistryNotFoundError; returning normally
// is recorded as a failure.
void expectNotFound(const std::function<void()>& call) {
    try {
        call();
        ADD_FAILURE() << "no error";
    } catch (const ProgramError& error) {
        EXPECT_EQ(error.number(), RegistryNotFoundError);
    }
}

TEST_F(RegistryAccessTest, ReadsEveryValueType) {
    qputenv("CURVISTA_TEST_FOLDER", "/data/plots");
    qunsetenv("CURVISTA_TEST_UNSET");
    const QString nulInside = u"a"_s + QChar(0) + u"b"_s;
    const QString multi = nulInside + QChar(0) + u"c";
    struct Row {
        const char* name;
        RegistryValue stored;
        QVariant expected;
    };
    // Expansion replaces only variables that exist, so the unset one and the lone 100% stay as
    // written. Dwords read back as signed ints in either byte order. A multi-string reads back as
    // one string with NUL separators, an 8-byte value as a double, and any other type as raw
    // bytes.
    const Row rows[] = {
        {"string", RegistryValue::string(u"文本"_s), u"文本"_s},
        {"string with an inner NUL", RegistryValue::string(nulInside), nulInside},
        {"string beyond 1024 bytes", RegistryValue::string(QString(3000, u'x')),
         QString(3000, u'x')},
        {"expandable string",
         RegistryValue::string(u"%CURVISTA_TEST_FOLDER%/a %CURVISTA_TEST_UNSET% 100%"_s,
                               RegistryType::ExpandString),
         u"/data/plots/a %CURVISTA_TEST_UNSET% 100%"_s},
        {"dword", RegistryValue::dword(-5), -5},
        {"big-endian dword", RegistryValue::dword(0x01020304, RegistryType::DwordBigEndian),
         0x01020304},
        {"multi-string", RegistryValue::string(multi, RegistryType::MultiString), multi},
        {"8-byte value", RegistryValue::qword(2.5), 2.5},
        {"binary", RegistryValue::raw(QByteArray("\x01\xff", 2)), QByteArray("\x01\xff", 2)},
        {"none", RegistryValue::raw(QByteArray(), RegistryType::None), QByteArray()},
        {"other type", RegistryValue::raw(QByteArray("xy"), 9), QByteArray("xy")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        storeValue(key + QLatin1StringView(row.name), row.stored);
        const QVariant value = RegRead(key + QLatin1StringView(row.name));
        // The meta type is compared first because QVariant equality treats an int 1 and a double
        // 1.0 as equal.
        EXPECT_EQ(value.metaType(), row.expected.metaType());
        EXPECT_EQ(value, row.expected);
    }
    // Unset again so the variable does not reach later tests.
    qunsetenv("CURVISTA_TEST_FOLDER");
}

TEST_F(RegistryAccessTest, ReadFailsAsNotFound) {
    storeValue(key + u"Present", RegistryValue::dword(1));
    // Each path must fail: an absent value, a missing key, a root never written, a root spelt in
    // lower case, and a path with no root.
    const QString paths[] = {
        key + u"Absent",
        u"HKCU\\Software\\VQSoft\\Curvista\\NoSuchKey\\Present"_s,
        u"HKLM\\Software\\VQSoft\\Curvista\\Test\\Present"_s,
        u"hkcu\\Software\\VQSoft\\Curvista\\Test\\Present"_s,
        u"Present"_s,
        key,  // the key exists, its default value does not
    };
    for (const QString& path : paths) {
        SCOPED_TRACE(path.toStdString());
        expectNotFound([&] { RegRead(path); });
    }
    // Key and value names, unlike the root, match in any case, and the long root form is accepted.
    EXPECT_EQ(RegRead(u"HKEY_CURRENT_USER\\SOFTWARE\\vqsoft\\curvista\\test\\PRESENT"_s), 1);
}

TEST_F(RegistryAccessTest, WriteChoosesAndConvertsTheType) {
    struct Row {
        const char* name;
        QVariant value;
        int type;
        RegistryValue stored;
    };
    const QString nulJoined = u"a"_s + QChar(0) + u"b"_s;
    // A type of -1 lets the write choose from the QVariant. Integer types and bool become dwords,
    // with true stored as -1; floating types and dates become text; bytes stay binary; a null
    // variant becomes type None. An explicit type converts where it can: " 1.5 " is trimmed and
    // rounded to 2, and 2.5 rounds to the even 2.
    const Row rows[] = {
        {"int", 7, -1, RegistryValue::dword(7)},
        {"bool", true, -1, RegistryValue::dword(-1)},
        {"short", QVariant::fromValue<short>(-3), -1, RegistryValue::dword(-3)},
        {"byte", QVariant::fromValue<uchar>(200), -1, RegistryValue::dword(200)},
        {"long long", QVariant::fromValue<qlonglong>(5), -1, RegistryValue::dword(5)},
        {"double", 0.1, -1, RegistryValue::string(u"0.1"_s)},
        {"float", 2.5f, -1, RegistryValue::string(u"2.5"_s)},
        {"text", u"ρ"_s, -1, RegistryValue::string(u"ρ"_s)},
        {"date", QDate(2024, 1, 2), -1, RegistryValue::string(u"2024-01-02"_s)},
        {"bytes", QByteArray("\x00\x01", 2), -1, RegistryValue::raw(QByteArray("\x00\x01", 2))},
        {"nothing", QVariant(), -1, RegistryValue::raw(QByteArray(), RegistryType::None)},
        {"", 3, 4, RegistryValue::string(u"3"_s)},  // a default value is always a string
        {"dword from text", u" 1.5 "_s, 4, RegistryValue::dword(2)},
        {"dword rounds half to even", 2.5, 4, RegistryValue::dword(2)},
        {"big-endian dword", 9, 5, RegistryValue::dword(9, RegistryType::DwordBigEndian)},
        {"decimal text", 1e-5, 1, RegistryValue::string(u"1E-05"_s)},
        {"expandable", u"%HOME%"_s, 2,
         RegistryValue::string(u"%HOME%"_s, RegistryType::ExpandString)},
        {"multi from list", QStringList{"a", "b"}, 7,
         RegistryValue::string(nulJoined, RegistryType::MultiString)},
        {"multi from text", nulJoined, 7,
         RegistryValue::string(nulJoined, RegistryType::MultiString)},
        {"8-byte from text", u"2.5"_s, 11, RegistryValue::qword(2.5)},
        {"8-byte from int", 3, 11, RegistryValue::qword(3)},
        {"other type", QByteArray("z"), 9, RegistryValue::raw(QByteArray("z"), 9)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QString path = key + QLatin1StringView(row.name);
        EXPECT_TRUE(RegWrite(path, row.value, row.type));
        const std::optional<RegistryValue> stored = storedValue(path);
        ASSERT_TRUE(stored.has_value());
        // The stored type's tag is printed on a mismatch, since values of different types can look
        // alike.
        EXPECT_EQ(*stored, row.stored) << RegistryTypeTag(stored->type).toStdString();
    }
}

TEST_F(RegistryAccessTest, WriteThatCannotConvertFailsAndStoresNothing) {
    struct Row {
        const char* name;
        QVariant value;
        int type;
    };
    // Each row must fail and leave no store file. The rows are text that is no number as a dword
    // or 8-byte value, 3e9 beyond a dword, text as binary, bytes as text, a list with no type
    // chosen, and a negative type.
    const Row rows[] = {
        {"dword from a word", u"abc"_s, 4},
        {"dword overflow", 3e9, 4},
        {"8-byte from a word", u"x"_s, 11},
        {"binary from text", u"x"_s, 3},
        {"list chooses binary", QStringList{"a"}, -1},
        {"text from bytes", QByteArray("x"), 1},
        {"negative type", 1, -2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QString path = key + QLatin1StringView(row.name);
        expectNotFound([&] { RegWrite(path, row.value, row.type); });
        EXPECT_FALSE(QFile::exists(storePath()));
    }
    expectNotFound([&] { RegWrite(u"HKXX\\Software\\x"_s, 1); });
    expectNotFound([&] { RegWrite(u"Software"_s, 1); });
}

TEST_F(RegistryAccessTest, StoreThatCannotBeSavedSaysSo) {
    // A file where the store's folder should be: nothing can be created below it.
    const QString folder = QFileInfo(storePath()).absolutePath();
    ASSERT_TRUE(QDir().mkpath(QFileInfo(folder).absolutePath()));
    QFile blocker(folder);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    try {
        RegWrite(key + u"Value", 1);
        ADD_FAILURE() << "no error";
    } catch (const ProgramError& error) {
        EXPECT_EQ(error.number(), RegistryNotSavedError);
        // The description must name the store's file and give a reason, and the failed write
        // leaves nothing that can be read.
        EXPECT_EQ(error.description(),
                  u"设置无法保存!\n文件: "_s + storePath() + u"\n原因: 无法创建文件夹"_s);
    }
    expectNotFound([&] { RegRead(key + u"Value"); });
}

// Ways a save fails on a store that exists: the store keeps its bytes and the error says
// that the settings could not be saved, and why.
struct SaveFailure {
    const char* name;
    // Makes saving fail; false when it cannot here (the test is then skipped).
    std::function<bool(const QString& folder)> begin;
    // Undoes begin; it is called whether or not begin succeeded.
    std::function<void(const QString& folder)> end;
    // The start of the reason the error description must carry.
    const char16_t* reason;
};

class FailedSaveTest : public UserStoreTest, public ::testing::WithParamInterface<SaveFailure> {};

void PrintTo(const SaveFailure& failure, std::ostream* out) {
    *out << failure.name;
}

TEST_P(FailedSaveTest, KeepsTheOldStoreAndSaysWhy) {
    // A value stored first makes a store file exist, whose bytes can be compared after the
    // failure.
    storeValue(key + u"Old", RegistryValue::dword(1));
    const QByteArray before = readStoreFile();
    const QString folder = QFileInfo(storePath()).absolutePath();
    const SaveFailure& failure = GetParam();
    if (!failure.begin(folder)) {
        // end runs before skipping, so a change begin did make, such as a chmod that took, is
        // undone.
        failure.end(folder);
        GTEST_SKIP() << "cannot make a save fail this way here";
    }
    std::optional<ProgramError> error;
    try {
        RegWriteBatch([](RegistryHive& hive) {
            // A hundred longer texts make the new store large enough to pass a 1024-byte file size
            // limit.
            for (int i = 0; i < 100; ++i)
                RegWrite(hive, key + u"New" + QString::number(i), u"a longer text"_s);
        });
    } catch (const ProgramError& e) {
        error = e;
    }
    // end runs before any ASSERT, so a failed check cannot leave the folder read-only or the size
    // limit in place for later tests.
    failure.end(folder);

    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->number(), RegistryNotSavedError);
    EXPECT_TRUE(error->description().startsWith(u"设置无法保存!\n文件: "_s + storePath() +
                                                u"\n原因: "_s + QString::fromUtf16(failure.reason)))
        << error->description().toStdString();
    EXPECT_EQ(readStoreFile(), before);
}

// Root writes into read-only folders: the probe tells whether the bits hold.
bool makeReadOnly(const QString& folder) {
    // 0500 lets the owner read and enter the folder but not write in it. If the probe can still be
    // created, the bits do not hold: the probe is removed and false skips the test.
    if (::chmod(QFile::encodeName(folder).constData(), 0500) != 0) return false;
    QFile probe(folder + u"/probe");
    if (!probe.open(QIODevice::WriteOnly)) return true;
    probe.remove();
    return false;
}

// The disk filling up: a file size limit makes every write past it fail (as root too).
rlimit savedLimit;
bool limitFileSize(const QString&) {
    // With SIGXFSZ ignored, a write past the limit fails with an error instead of ending the
    // process.
    std::signal(SIGXFSZ, SIG_IGN);
    ::getrlimit(RLIMIT_FSIZE, &savedLimit);
    rlimit small = savedLimit;
    // Only the soft limit is lowered, so it can be raised back to the saved value without
    // privilege.
    small.rlim_cur = 1024;
    return ::setrlimit(RLIMIT_FSIZE, &small) == 0;
}

INSTANTIATE_TEST_SUITE_P(
    Ways, FailedSaveTest,
    ::testing::Values(SaveFailure{"ReadOnlyFolder", makeReadOnly,
                                  [](const QString& folder) {
                                      ::chmod(QFile::encodeName(folder).constData(), 0700);
                                  },
                                  u"文件夹不可写入"},
                      SaveFailure{"DiskFull", limitFileSize,
                                  [](const QString&) {
                                      ::setrlimit(RLIMIT_FSIZE, &savedLimit);
                                      std::signal(SIGXFSZ, SIG_DFL);
                                  },
                                  u"无法写入文件("}),
    [](const auto& info) { return std::string(info.param.name); });

// A store file that is not in the store's form is reported once, kept under a new name
// beside the store, and the store starts again empty.
class DamagedStoreTest : public UserStoreTest {
protected:
    // QDir::System is included so that a set-aside FIFO is listed along with regular files.
    QStringList setAsideFiles() const {
        return QFileInfo(storePath())
            .dir()
            .entryList({u"registry-damaged-*.txt"_s}, QDir::Files | QDir::System);
    }
};

TEST_F(DamagedStoreTest, ReadSetsTheFileAsideAndReportsOnce) {
    const QByteArray damaged = "[HKEY_CURRENT_USER\\Software]\n\"ok\" = dword:1\nnonsense\n";
    writeStoreFile(damaged);
    ScriptedMessageService messages;

    // Two reads, one report: the damage is reported when first met, and the store file is gone by
    // the end.
    expectNotFound([&] { RegRead(u"HKCU\\Software\\ok"_s); });
    expectNotFound([&] { RegRead(u"HKCU\\Software\\ok"_s); });

    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown()[0].flags, MessageFlags::IconExclamation);
    // The report must cite the third line, where "nonsense" stands, and name the set-aside file,
    // which keeps the damaged bytes unchanged.
    EXPECT_TRUE(messages.shown()[0].text.contains(u"第3行有误"))
        << messages.shown()[0].text.toStdString();
    const QStringList aside = setAsideFiles();
    ASSERT_EQ(aside.size(), 1);
    EXPECT_TRUE(messages.shown()[0].text.contains(aside[0]));
    QFile kept(QFileInfo(storePath()).dir().filePath(aside[0]));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), damaged);
    EXPECT_FALSE(QFile::exists(storePath()));
}

TEST_F(DamagedStoreTest, WriteSetsTheFileAsideAndStartsAfresh) {
    // The report waits for the user; the store must not stay locked meanwhile.
    struct LockWatchingMessages : ScriptedMessageService {
        int showMessage(const QString& text, int flags, const QString& caption) override {
            // Records whether the lock file beside the store exists while the report is showing.
            lockedWhileShown = lockedWhileShown || QFile::exists(storePath() + u".lock");
            return ScriptedMessageService::showMessage(text, flags, caption);
        }
        bool lockedWhileShown = false;
    };
    writeStoreFile("\xff\xfe garbage");
    LockWatchingMessages messages;

    // This one write must set the damaged file aside and store the value in a fresh store that
    // holds this key alone.
    RegWrite(key + u"Fresh", 1);

    EXPECT_EQ(messages.shown().size(), 1);
    EXPECT_FALSE(messages.lockedWhileShown);
    EXPECT_EQ(setAsideFiles().size(), 1);
    EXPECT_EQ(RegRead(key + u"Fresh"), 1);
    EXPECT_EQ(storedHive().keys().size(), 1);
}

TEST_F(DamagedStoreTest, AStoreThatCouldNotBeWrittenBackIsSetAside) {
    // 3 MB of raw control characters in quotes: read, they would be written as 18 MB of
    // escapes, over the limit, and no save could ever succeed.
    const QByteArray controls(3 * 1024 * 1024, '\x01');
    writeStoreFile("[HKEY_CURRENT_USER\\Software]\n\"big\" = sz:\"" + controls + "\"\n");
    ScriptedMessageService messages;

    // Reading reports the oversized store and sets it aside. The later write starts from an empty
    // store without a second report.
    expectNotFound([&] { RegRead(u"HKCU\\Software\\big"_s); });
    RegWrite(key + u"Fresh", 1);

    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_TRUE(messages.shown()[0].text.contains(u"文件过大"))
        << messages.shown()[0].text.toStdString();
    EXPECT_EQ(setAsideFiles().size(), 1);
    EXPECT_EQ(RegRead(key + u"Fresh"), 1);
}

TEST_F(DamagedStoreTest, SomethingOtherThanAFileIsSetAsideWithoutBlocking) {
    // Opening a pipe for reading would wait for a writer forever.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(storePath()).absolutePath()));
    // A named pipe stands where the store file should be.
    ASSERT_EQ(::mkfifo(QFile::encodeName(storePath()).constData(), 0600), 0);
    ScriptedMessageService messages;

    expectNotFound([&] { RegRead(key + u"Value"); });
    RegWrite(key + u"Value", 2);

    EXPECT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(setAsideFiles().size(), 1);
    EXPECT_EQ(RegRead(key + u"Value"), 2);
}

}  // namespace
