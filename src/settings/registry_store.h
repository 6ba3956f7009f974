#pragma once

#include "settings/registry_hive.h"

#include <QString>

#include <functional>
#include <optional>

// The file that stands in for the registry: every root in one text file per user (see
// registry_text_format.h), $XDG_CONFIG_HOME/VQSoft/Curvista/registry.txt by default.
//
// Every change is one read-modify-write under a lock file beside the store, so that two
// program instances never lose each other's values, and is saved through a temporary file
// that replaces the store only once it is complete and on disk: a crash or a full disk leaves
// the previous file. A file that is not in the store's form (or larger than
// MaxRegistryTextSize, read or as it would be written back) is reported once, renamed to
// "<name>-damaged-<date>-<time>.<suffix>" beside it (never deleted) and read as empty, which
// brings the settings back to their defaults.
class RegistryStore {
public:
    explicit RegistryStore(QString filePath);

    // The per-user store; the path follows XDG_CONFIG_HOME at every call.
    static RegistryStore user();
    static QString userFilePath();

    const QString& filePath() const { return m_filePath; }

    // The stored contents; empty when there is no file yet, nullopt when the file cannot be read.
    std::optional<RegistryHive> load() const;
    // The per-user store's contents for many reads at once: one file read, one consistent
    // state even while another instance saves. A store that cannot be read holds nothing.
    static RegistryHive userSnapshot();

    // Runs edit on the current contents under the lock and saves the result. False when the
    // store could not be locked, read or saved; the file is then unchanged and failure (when
    // given) receives the reason in the user's words ("文件夹不可写入"). An exception from
    // edit saves nothing and passes on. edit must not use the store itself (the lock is held).
    bool update(const std::function<void(RegistryHive&)>& edit, QString* failure = nullptr) const;

private:
    QString m_filePath;
};
