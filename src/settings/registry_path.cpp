/*
 * Translates between root names and RegistryRoot, checks key names against what the store file can
 * hold, and splits a path string into root, key names and value name.
 */
#include "settings/registry_path.h"

namespace {

struct RootName {
    const char16_t* name;
    RegistryRoot root;
};

// The long name of each root comes first: it is the one the store file shows.
constexpr RootName rootNames[] = {
    {u"HKEY_CLASSES_ROOT", RegistryRoot::ClassesRoot},
    {u"HKEY_CURRENT_USER", RegistryRoot::CurrentUser},
    {u"HKEY_LOCAL_MACHINE", RegistryRoot::LocalMachine},
    {u"HKEY_USERS", RegistryRoot::Users},
    {u"HKEY_CURRENT_CONFIG", RegistryRoot::CurrentConfig},
    {u"HKCR", RegistryRoot::ClassesRoot},
    {u"HKCU", RegistryRoot::CurrentUser},
    {u"HKLM", RegistryRoot::LocalMachine},
    {u"HKU", RegistryRoot::Users},
};

}  // namespace

std::optional<RegistryRoot> RegistryRootFromName(QStringView name) {
    for (const RootName& entry : rootNames) {
        if (name == QStringView(entry.name)) return entry.root;
    }
    return std::nullopt;
}

// Long names precede the short ones in rootNames, so the first match is the long name; a root
// missing from the table gives an empty string.
QString RegistryRootLongName(RegistryRoot root) {
    for (const RootName& entry : rootNames) {
        if (entry.root == root) return QString::fromUtf16(entry.name);
    }
    return QString();
}

bool IsStorableKeyName(QStringView name) {
    if (name.isEmpty()) return false;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar c = name[i];
        // A backslash would split the name into two keys, and a line break would end the store's
        // line; NUL is refused as well.
        if (c == u'\\' || c == u'\n' || c == u'\r' || c == QChar(0)) return false;
        // The store file is UTF-8, which has no form for half a surrogate pair.
        if (c.isHighSurrogate() && i + 1 < name.size() && name[i + 1].isLowSurrogate()) {
            ++i;
        } else if (c.isSurrogate()) {
            return false;
        }
    }
    return true;
}

std::optional<RegistryPath> ParseRegistryPath(QStringView path) {
    const qsizetype first = path.indexOf(u'\\');
    if (first < 0) return std::nullopt;
    const qsizetype last = path.lastIndexOf(u'\\');
    const std::optional<RegistryRoot> root = RegistryRootFromName(path.left(first));
    if (!root) return std::nullopt;

    RegistryPath result;
    result.root = *root;
    result.valueName = path.mid(last + 1).toString();
    // With a single backslash, as in "HKCU\Bar", first equals last, the key list stays empty and
    // the value belongs to the root itself.
    if (last > first) {
        // For "HKCU\Software\Foo\Bar", first is 4 and last is 17, so the value name is "Bar" and
        // mid(5, 12) is "Software\Foo"; an empty part, as in "HKCU\\Bar", fails the name check.
        for (QStringView name : path.mid(first + 1, last - first - 1).split(u'\\')) {
            if (!IsStorableKeyName(name)) return std::nullopt;
            result.keys.append(name.toString());
        }
    }
    return result;
}
