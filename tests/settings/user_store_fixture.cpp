/*
 * Runs each test against a per-user registry store that lives in a temporary folder, and gives the
 * test ways to read and write that store. SetUp points XDG_CONFIG_HOME at the fixture's folder,
 * and TearDown puts back the earlier value or unsets it. The store's own load and update calls
 * read and change values, while writeStoreFile and readStoreFile handle the raw file text.
 */
#include "user_store_fixture.h"

#include "settings/registry_path.h"
#include "settings/registry_store.h"
#include "settings/registry_text_format.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

void PrintTo(const RegistryValue& value, std::ostream* out) {
    *out << QString(RegistryTypeTag(value.type) + u':' + RegistryDataText(value)).toStdString();
}

void UserStoreTest::SetUp() {
    ASSERT_TRUE(m_home.isValid());
    // Whether the variable is set is kept apart from its value, because qgetenv gives an empty
    // array both when it is unset and when it is set empty. TearDown needs that difference to put
    // back the exact earlier state.
    m_hadConfigHome = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
    m_savedConfigHome = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home.path()));
}

void UserStoreTest::TearDown() {
    if (m_hadConfigHome) {
        qputenv("XDG_CONFIG_HOME", m_savedConfigHome);
    } else {
        qunsetenv("XDG_CONFIG_HOME");
    }
}

QString UserStoreTest::storePath() {
    return RegistryStore::userFilePath();
}

RegistryHive UserStoreTest::storedHive() {
    std::optional<RegistryHive> hive = RegistryStore::user().load();
    EXPECT_TRUE(hive.has_value()) << "the store cannot be read";
    // EXPECT only records the failure, so a store that cannot be read still lets the test go on,
    // with an empty hive.
    return hive.value_or(RegistryHive());
}

std::optional<RegistryValue> UserStoreTest::storedValue(const QString& path) {
    const RegistryHive hive = storedHive();
    const RegistryValue* value = hive.value(ParseRegistryPath(path).value());
    return value ? std::optional<RegistryValue>(*value) : std::nullopt;
}

void UserStoreTest::storeValue(const QString& path, const RegistryValue& value) {
    const RegistryPath location = ParseRegistryPath(path).value();
    ASSERT_TRUE(
        RegistryStore::user().update([&](RegistryHive& hive) { hive.setValue(location, value); }));
}

void UserStoreTest::removeValue(const QString& path) {
    const RegistryPath location = ParseRegistryPath(path).value();
    ASSERT_TRUE(RegistryStore::user().update(
        [&](RegistryHive& hive) { ASSERT_TRUE(hive.removeValue(location)); }));
}

void UserStoreTest::writeStoreFile(const QByteArray& text) {
    // The temporary home starts empty, so the store's parent folders must be made before the file
    // can open.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(storePath()).absolutePath()));
    QFile file(storePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // A short write fails the test here instead of leaving a truncated store.
    ASSERT_EQ(file.write(text), text.size());
}

QByteArray UserStoreTest::readStoreFile() {
    QFile file(storePath());
    // A missing or unreadable file reads as an empty array.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
