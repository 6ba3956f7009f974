#include "settings/registry_store.h"

#include "core/messages.h"
#include "settings/registry_text_format.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QSet>
#include <QStandardPaths>

#include <cstdio>

namespace {

// The lock is held for one read-modify-write of a small file; a lock that stays taken this
// long belongs to a hung instance, and giving up beats hanging with it.
constexpr int lockTimeoutMs = 10000;

enum class FileState { Read, Missing, Unreadable, Damaged };

struct FileRead {
    FileState state;
    RegistryHive hive;
    int errorLine = 0;  // for Damaged; 0 when the file as a whole is wrong (size, kind)
};

FileRead readStoreFile(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink()) return {FileState::Missing, {}};
    // A pipe or a device in the store's place would block or never end.
    if (!info.isFile()) return {FileState::Damaged, {}};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {FileState::Unreadable, {}};
    // The size of the file opened (another instance may have replaced the one looked at); a
    // file over the limit is not ours and is set aside rather than read into memory.
    const qint64 size = file.size();
    if (size > MaxRegistryTextSize) return {FileState::Damaged, {}};
    const QByteArray text = file.read(size);
    if (file.error() != QFileDevice::NoError || text.size() != size)
        return {FileState::Unreadable, {}};
    int errorLine = 0;
    std::optional<RegistryHive> hive = ParseRegistryText(text, &errorLine);
    if (!hive) return {FileState::Damaged, {}, errorLine};
    return {FileState::Read, std::move(*hive)};
}

// Damaged files whose renaming failed: reported once per run, then only read as unreadable.
QSet<QString>& unmovableReported() {
    static QSet<QString> paths;
    return paths;
}

QString fault(int errorLine) {
    return errorLine > 0 ? QCoreApplication::translate("SettingsStore", "第%1行有误").arg(errorLine)
                         : QCoreApplication::translate("SettingsStore", "不是文本文件或文件过大");
}

// Renames the damaged store aside; false when it cannot be moved. report receives the
// message for the user, which the caller shows once the lock is released (a message box
// waits for the user, and other instances must not wait with it).
bool setAsideDamaged(const QString& path, int errorLine, QString& report) {
    const QFileInfo info(path);
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    const QString suffix = info.suffix().isEmpty() ? QString() : u'.' + info.suffix();
    QString aside;
    for (int attempt = 1; attempt <= 100; ++attempt) {
        const QString candidate = info.dir().filePath(
            info.completeBaseName() + u"-damaged-" + stamp +
            (attempt > 1 ? u'-' + QString::number(attempt) : QString()) + suffix);
        if (QFileInfo::exists(candidate) || QFileInfo(candidate).isSymLink()) continue;
        // Plain rename(2): QFile::rename falls back to copying, which would open a pipe.
        if (std::rename(QFile::encodeName(path).constData(),
                        QFile::encodeName(candidate).constData()) == 0) {
            aside = candidate;
        }
        break;
    }
    if (aside.isEmpty()) {
        if (!unmovableReported().contains(path)) {
            unmovableReported().insert(path);
            report = QCoreApplication::translate("SettingsStore",
                                                 "注册表文件已损坏(%1),也无法改名保存:\n%2\n\n"
                                                 "在修复或移走此文件之前,程序的设置不能保存。")
                         .arg(fault(errorLine), QDir::toNativeSeparators(path));
        }
        return false;
    }
    report =
        QCoreApplication::translate("SettingsStore",
                                    "注册表文件已损坏(%1):\n%2\n\n原文件已改名保存为:\n%3\n\n"
                                    "程序将使用默认设置。")
            .arg(fault(errorLine), QDir::toNativeSeparators(path), QDir::toNativeSeparators(aside));
    return true;
}

void showReport(const QString& report) {
    if (!report.isEmpty()) ShowMessage(report, MessageFlags::IconExclamation);
}

std::optional<RegistryHive> loadStore(const QString& path, QString& report) {
    FileRead read = readStoreFile(path);
    if (read.state == FileState::Damaged) {
        // Look again under the lock: another instance may be setting the file aside or may
        // just have replaced it.
        QLockFile lock(path + u".lock");
        if (!lock.tryLock(lockTimeoutMs)) return std::nullopt;
        read = readStoreFile(path);
        if (read.state == FileState::Damaged) {
            if (!setAsideDamaged(path, read.errorLine, report)) return std::nullopt;
            return RegistryHive();
        }
    }
    switch (read.state) {
        case FileState::Read:
            return std::move(read.hive);
        case FileState::Missing:
            return RegistryHive();
        default:
            return std::nullopt;
    }
}

// The system's own words for a file error, after ours.
QString withSystemText(const QString& reason, const QFileDevice& file) {
    return reason + u'(' + file.errorString() + u')';
}

QString lockFailure(QLockFile::LockError error) {
    switch (error) {
        case QLockFile::LockFailedError:
            return QCoreApplication::translate("SettingsStore", "文件一直被另一个Curvista程序占用");
        case QLockFile::PermissionError:
            return QCoreApplication::translate("SettingsStore", "文件夹不可写入");
        default:
            return QCoreApplication::translate("SettingsStore", "无法锁定文件");
    }
}

// failure receives why the store could not be saved, in the user's words.
bool updateStore(const QString& path, const std::function<void(RegistryHive&)>& edit,
                 QString& report, QString& failure) {
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        failure = QCoreApplication::translate("SettingsStore", "无法创建文件夹");
        return false;
    }
    QLockFile lock(path + u".lock");
    if (!lock.tryLock(lockTimeoutMs)) {
        failure = lockFailure(lock.error());
        return false;
    }

    FileRead read = readStoreFile(path);
    if (read.state == FileState::Unreadable) {
        failure = QCoreApplication::translate("SettingsStore", "原文件无法读取");
        return false;
    }
    if (read.state == FileState::Damaged && !setAsideDamaged(path, read.errorLine, report)) {
        failure = QCoreApplication::translate("SettingsStore", "原文件已损坏,也无法改名保存");
        return false;
    }
    RegistryHive hive = read.state == FileState::Read ? std::move(read.hive) : RegistryHive();
    edit(hive);

    const QByteArray text = RegistryText(hive);
    if (text.size() > MaxRegistryTextSize) {
        failure = QCoreApplication::translate("SettingsStore", "设置的内容超过%1 MB")
                      .arg(MaxRegistryTextSize / (1024 * 1024));
        return false;
    }
    QSaveFile file(path);
    // Unbuffered: a write that the disk cuts short must show here. Buffered, it would be cut
    // short while committing, where a short write passes unnoticed and the cut text would
    // replace the store.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        failure =
            withSystemText(QCoreApplication::translate("SettingsStore", "无法创建文件"), file);
        return false;
    }
    if (file.write(text) != text.size()) {
        failure = QCoreApplication::translate("SettingsStore", "无法写入文件(磁盘可能已满)");
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        failure =
            withSystemText(QCoreApplication::translate("SettingsStore", "无法写入文件"), file);
        return false;
    }
    return true;
}

}  // namespace

RegistryStore::RegistryStore(QString filePath) : m_filePath(std::move(filePath)) {}

QString RegistryStore::userFilePath() {
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (base.isEmpty()) base = QDir::homePath() + u"/.config";
    return base + u"/VQSoft/Curvista/registry.txt";
}

RegistryStore RegistryStore::user() {
    return RegistryStore(userFilePath());
}

std::optional<RegistryHive> RegistryStore::load() const {
    QString report;
    std::optional<RegistryHive> hive = loadStore(m_filePath, report);
    showReport(report);
    return hive;
}

RegistryHive RegistryStore::userSnapshot() {
    return user().load().value_or(RegistryHive());
}

bool RegistryStore::update(const std::function<void(RegistryHive&)>& edit, QString* failure) const {
    QString report, reason;
    bool saved = false;
    try {
        saved = updateStore(m_filePath, edit, report, reason);
    } catch (...) {
        showReport(report);
        throw;
    }
    showReport(report);
    if (failure) *failure = reason;
    return saved;
}
