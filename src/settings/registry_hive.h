#pragma once

#include "settings/registry_path.h"
#include "settings/registry_value.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <map>

// The keys and values of every root, held in memory. Key and value names compare without
// regard to case, as in the Windows registry, and keep the case they were first given.
// Keys list in the order of their paths (ignoring case); values in the order they were added.
class RegistryHive {
public:
    struct NamedValue {
        QString name;  // empty for the key's default value
        RegistryValue value;
    };

    struct Key {
        RegistryRoot root = RegistryRoot::CurrentUser;
        QStringList names;
        QList<NamedValue> values;
        QHash<QString, qsizetype> index;  // case-folded value name -> position in values
    };

    // nullptr when the key or the value does not exist.
    const RegistryValue* value(const RegistryPath& path) const;
    // Creates the key when needed.
    void setValue(const RegistryPath& path, const RegistryValue& value);
    // False when there was no such value. The key stays, as a registry key does.
    bool removeValue(const RegistryPath& path);
    // An existing key is left as it is.
    void addKey(RegistryRoot root, const QStringList& names);

    bool isEmpty() const { return m_keys.empty(); }
    QList<const Key*> keys() const;

    friend bool operator==(const RegistryHive& a, const RegistryHive& b);

private:
    static QString keyId(RegistryRoot root, const QStringList& names);
    Key& ensureKey(RegistryRoot root, const QStringList& names);

    std::map<QString, Key> m_keys;
};
