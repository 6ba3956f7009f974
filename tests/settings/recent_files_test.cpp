/*
 * Checks how the recent-file list is kept: a count under the key's default value and one numbered
 * entry per path. WriteRecentFiles writes both, and ReadRecentFiles trusts the count and stops at
 * the first entry it cannot read.
 */
#include "settings/recent_files_store.h"
#include "user_store_fixture.h"

#include <QFile>

using namespace Qt::StringLiterals;

namespace {

using RecentFilesTest = UserStoreTest;

TEST_F(RecentFilesTest, WrittenListReadsBackWithTheCountAsText) {
    const QStringList paths = {u"/home/ann/sine.krx"_s, u"/home/ann/文件 2.kr"_s};
    WriteRecentFiles(paths);

    // The count is stored as text, and entry 1 holds the first path of the list.
    EXPECT_EQ(storedValue(RecentFilesKeyPath()), RegistryValue::string(u"2"_s));
    EXPECT_EQ(storedValue(RecentFilesKeyPath() + u"1"), RegistryValue::string(paths[0]));
    EXPECT_EQ(ReadRecentFiles(), paths);

    // A shorter list leaves the old third entry behind; the count decides.
    WriteRecentFiles({u"/x.kr"_s});
    EXPECT_EQ(ReadRecentFiles(), QStringList{u"/x.kr"_s});
}

TEST_F(RecentFilesTest, ReadingStopsAtTheFirstEntryThatFails) {
    struct Row {
        const char* name;
        QList<std::pair<const char16_t*, RegistryValue>> stored;
        QStringList expected;
    };
    // A path followed by a NUL and junk; only the text before the NUL is expected back.
    const QString cut = u"/a.kr"_s + QChar(0) + u"junk"_s;
    // A count stored as a dword is accepted like text. A count of 2147483647 makes the first entry
    // read one that does not exist, so nothing comes back.
    const Row rows[] = {
        {"nothing stored", {}, {}},
        {"count as a dword",
         {{u"", RegistryValue::dword(2)},
          {u"1", RegistryValue::string(u"/a.kr"_s)},
          {u"2", RegistryValue::string(u"/b.kr"_s)}},
         {"/a.kr", "/b.kr"}},
        {"entry cut at its first NUL",
         {{u"", RegistryValue::string(u"1"_s)}, {u"1", RegistryValue::string(cut)}},
         {"/a.kr"}},
        // Reading runs from the oldest entry down, so the older entries are kept.
        {"missing entry in the middle",
         {{u"", RegistryValue::string(u"3"_s)},
          {u"1", RegistryValue::string(u"/a.kr"_s)},
          {u"3", RegistryValue::string(u"/c.kr"_s)}},
         {"/c.kr"}},
        {"entry that is not text",
         {{u"", RegistryValue::string(u"2"_s)},
          {u"1", RegistryValue::string(u"/a.kr"_s)},
          {u"2", RegistryValue::raw(QByteArray("/b"))}},
         {}},
        {"count that is not a number",
         {{u"", RegistryValue::string(u"two"_s)}, {u"1", RegistryValue::string(u"/a.kr"_s)}},
         {}},
        {"count far beyond the entries",
         {{u"", RegistryValue::dword(2147483647)}, {u"1", RegistryValue::string(u"/a.kr"_s)}},
         {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row starts from an empty store: the file is removed, or must already be absent.
        ASSERT_TRUE(QFile::remove(storePath()) || !QFile::exists(storePath()));
        for (const auto& [name, value] : row.stored) {
            storeValue(RecentFilesKeyPath() + QString::fromUtf16(name), value);
        }
        EXPECT_EQ(ReadRecentFiles(), row.expected);
    }
}

}  // namespace
