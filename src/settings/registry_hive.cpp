/*
 * Holds registry keys in a std::map keyed by a case-folded path id, so lookups ignore case and
 * iteration runs in path order. Each key keeps its values in a list in insertion order, plus a
 * hash from case-folded value name to list position. setValue and removeValue keep the list and
 * the hash in step, and value reads through the hash.
 */
#include "settings/registry_hive.h"

// Joins the long root name and the key names with backslashes, then case-folds the result;
// CurrentUser with {"Software", "Foo"} gives "hkey_current_user\software\foo".
QString RegistryHive::keyId(RegistryRoot root, const QStringList& names) {
    QString id = RegistryRootLongName(root);
    for (const QString& name : names)
        id += u'\\' + name;
    return id.toCaseFolded();
}

RegistryHive::Key& RegistryHive::ensureKey(RegistryRoot root, const QStringList& names) {
    // The keys above a new key are not listed: nothing reads a key without values, and the
    // store file stays free of empty headers.
    Key& key = m_keys[keyId(root, names)];
    // A key just made by operator[] has no values and no names, and only then are root and names
    // set, so a later call with other letter case keeps the first spelling.
    if (key.values.isEmpty() && key.names.isEmpty()) {
        key.root = root;
        key.names = names;
    }
    return key;
}

const RegistryValue* RegistryHive::value(const RegistryPath& path) const {
    const auto key = m_keys.find(keyId(path.root, path.keys));
    if (key == m_keys.end()) return nullptr;
    // The returned pointer points into the key's value list, so a later setValue or removeValue on
    // the same key may move or drop what it points to.
    const auto position = key->second.index.constFind(path.valueName.toCaseFolded());
    return position == key->second.index.constEnd() ? nullptr
                                                    : &key->second.values[*position].value;
}

void RegistryHive::setValue(const RegistryPath& path, const RegistryValue& value) {
    Key& key = ensureKey(path.root, path.keys);
    const QString id = path.valueName.toCaseFolded();
    const auto position = key.index.constFind(id);
    if (position != key.index.constEnd()) {
        key.values[*position].value = value;
    } else {
        // The new value's position is the list size before the append, e.g. 2 for a key that
        // already held two values.
        key.index.insert(id, key.values.size());
        key.values.append({path.valueName, value});
    }
}

bool RegistryHive::removeValue(const RegistryPath& path) {
    const auto found = m_keys.find(keyId(path.root, path.keys));
    if (found == m_keys.end()) return false;
    Key& key = found->second;
    const auto position = key.index.constFind(path.valueName.toCaseFolded());
    if (position == key.index.constEnd()) return false;
    // Removing shifts every later value down one place, so the whole index is rebuilt from the
    // list rather than patched.
    key.values.removeAt(*position);
    key.index.clear();
    for (qsizetype i = 0; i < key.values.size(); ++i) {
        key.index.insert(key.values[i].name.toCaseFolded(), i);
    }
    return true;
}

void RegistryHive::addKey(RegistryRoot root, const QStringList& names) {
    ensureKey(root, names);
}

QList<const RegistryHive::Key*> RegistryHive::keys() const {
    QList<const Key*> result;
    for (const auto& [id, key] : m_keys)
        result.append(&key);
    return result;
}

// Keys match by case-folded id, and values by case-sensitive name, data and order; the index is
// derived from the list and is not compared.
bool operator==(const RegistryHive& a, const RegistryHive& b) {
    if (a.m_keys.size() != b.m_keys.size()) return false;
    for (auto i = a.m_keys.begin(), j = b.m_keys.begin(); i != a.m_keys.end(); ++i, ++j) {
        if (i->first != j->first) return false;
        const QList<RegistryHive::NamedValue>& x = i->second.values;
        const QList<RegistryHive::NamedValue>& y = j->second.values;
        if (x.size() != y.size()) return false;
        for (qsizetype k = 0; k < x.size(); ++k) {
            if (x[k].name != y[k].name || !(x[k].value == y[k].value)) return false;
        }
    }
    return true;
}
