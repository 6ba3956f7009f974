#pragma once

#include "settings/registry_hive.h"
#include "settings/registry_value.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

// Shows a value in failure messages as the store file would write it.
void PrintTo(const RegistryValue& value, std::ostream* out);

// Points XDG_CONFIG_HOME at a fresh temporary folder for each test, so the per-user store
// starts empty and the real home is never touched.
class UserStoreTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    static QString storePath();
    // The store's contents; fails the test when it cannot be read.
    static RegistryHive storedHive();
    // The stored value at a registry path, or nullptr.
    static std::optional<RegistryValue> storedValue(const QString& path);
    static void storeValue(const QString& path, const RegistryValue& value);
    static void removeValue(const QString& path);
    static void writeStoreFile(const QByteArray& text);
    static QByteArray readStoreFile();

    QTemporaryDir m_home;

private:
    QByteArray m_savedConfigHome;
    bool m_hadConfigHome = false;
};
