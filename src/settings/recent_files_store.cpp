/*
 * Reads and writes the recent-file list as numbered values under one key, with the count held in
 * the key's default value. Reading walks from the count down to entry 1 in a single in-memory
 * snapshot and then reverses the list. Writing sets the count and every entry in one batched store
 * operation.
 */
#include "settings/recent_files_store.h"

#include "settings/registry_access.h"
#include "settings/registry_store.h"
#include "settings/variant_conversion.h"

QString RecentFilesKeyPath() {
    return QStringLiteral("HKCU\\Software\\VQSoft\\Curvista\\MRU\\");
}

QStringList ReadRecentFiles() {
    // One snapshot: a hostile count must cost one lookup per entry, not one file read.
    return ReadRecentFiles(RegistryStore::userSnapshot());
}

QStringList ReadRecentFiles(const RegistryHive& hive) {
    QStringList olderFirst;
    try {
        const std::optional<std::int32_t> count =
            VariantToInt32(RegRead(hive, RecentFilesKeyPath()));
        // A missing or unconvertible count means no list. A count of 0 or below also gives an
        // empty list, because the loop never runs.
        if (!count) return {};
        for (std::int32_t i = *count; i >= 1; --i) {
            const std::optional<QString> path =
                VariantToText(RegRead(hive, RecentFilesKeyPath() + QString::number(i)));
            if (!path) break;
            // Only the text before the first NUL is kept; a path without one is taken whole.
            const qsizetype nul = path->indexOf(QChar(0));
            olderFirst.append(nul < 0 ? *path : path->left(nul));
        }
    } catch (const ProgramError&) {
        // A failure ends the list where it is, silently.
    }
    QStringList result;
    for (auto it = olderFirst.crbegin(); it != olderFirst.crend(); ++it)
        result.append(*it);
    return result;
}

void WriteRecentFiles(const QStringList& paths) {
    RegWriteBatch([&](RegistryHive& hive) {
        RegWrite(hive, RecentFilesKeyPath(), static_cast<int>(paths.size()));
        for (qsizetype i = 0; i < paths.size(); ++i) {
            RegWrite(hive, RecentFilesKeyPath() + QString::number(i + 1), paths[i]);
        }
    });
}
