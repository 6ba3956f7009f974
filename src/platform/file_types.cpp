/*
 * Registers and checks the program's four document types for the current user on a freedesktop
 * desktop. Registration first writes a shared-mime-info package, then a desktop entry whose Exec
 * names the given program, then hicolor icons rendered from SVG resources. It then refreshes the
 * MIME and desktop databases, sets the defaults in mimeapps.list and finally writes the registry
 * values in one batch. Each step returns the path it failed on, and the first failure stops the
 * rest. The check reads a per-user registry snapshot and the XDG files, walking the types as two
 * families of extension comparisons followed by class comparisons.
 */
#include "platform/file_types.h"

#include "core/error_table.h"
#include "core/messages.h"
#include "settings/registry_access.h"
#include "settings/registry_store.h"
#include "settings/settings_schema.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QXmlStreamReader>

#include <optional>

namespace {

// After a timeout the tool is killed and one more second is awaited for it to end.
constexpr int kToolTimeoutMs = 10000;
// Compared with trimmed lines, so blanks around a header in the file do not matter.
const QString kDefaultSection = QStringLiteral("[Default Applications]");

struct IconFile {
    const char* resource;
    const char* context;  // hicolor subfolder
    const char* name;
};
// Each icon is written once as SVG and once as PNG per entry of kIconSizes, so installIcons writes
// 3 × (1 + 8) = 27 files.
constexpr IconFile kIcons[] = {
    {":/icons/curvista.svg", "apps", "curvista"},
    {":/icons/curvista-document.svg", "mimetypes", "curvista-document"},
    {":/icons/curvista-module.svg", "mimetypes", "curvista-module"},
};
constexpr int kIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

// An unset or empty variable falls back to the home-relative folder: with XDG_DATA_HOME empty and
// home /home/u, dataHome gives /home/u/.local/share.
QString homeFolder(const char* variable, const char* fallback) {
    const QString set = qEnvironmentVariable(variable);
    return QDir::cleanPath(set.isEmpty() ? QDir::homePath() + u'/' + QLatin1StringView(fallback)
                                         : set);
}

QString dataHome() {
    return homeFolder("XDG_DATA_HOME", ".local/share");
}
QString configHome() {
    return homeFolder("XDG_CONFIG_HOME", ".config");
}

// Empty entries are dropped, so "a::b" gives two folders; the fallback applies only when the
// variable is unset or empty.
QStringList folderList(const char* variable, const char* fallback) {
    QString set = qEnvironmentVariable(variable);
    if (set.isEmpty()) set = QLatin1StringView(fallback);
    QStringList folders;
    for (const QString& folder : set.split(u':', Qt::SkipEmptyParts))
        folders.append(QDir::cleanPath(folder));
    return folders;
}

// $XDG_DATA_HOME first, then $XDG_DATA_DIRS, as every lookup of installed data goes.
QStringList dataFolders() {
    return QStringList{dataHome()} + folderList("XDG_DATA_DIRS", "/usr/local/share:/usr/share");
}

// Returns an empty text when no data folder holds the path, which callers read as not installed.
QString firstExisting(const QString& relative) {
    for (const QString& folder : dataFolders()) {
        const QString path = folder + u'/' + relative;
        if (QFileInfo::exists(path)) return path;
    }
    return QString();
}

// Lower-cased because the desktop-specific list names use the lower-cased desktop name.
QStringList currentDesktops() {
    QStringList desktops;
    for (const QString& name :
         qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(u':', Qt::SkipEmptyParts))
        desktops.append(name.toLower());
    return desktops;
}

// mimeapps.list files from the most to the least important.
QStringList mimeAppsFiles() {
    // Config home, then config dirs, then each data folder's applications; within a folder, with
    // XDG_CURRENT_DESKTOP=KDE, "kde-mimeapps.list" comes before "mimeapps.list".
    QStringList folders{configHome()};
    folders += folderList("XDG_CONFIG_DIRS", "/etc/xdg");
    for (const QString& folder : dataFolders())
        folders.append(folder + QStringLiteral("/applications"));
    QStringList files;
    for (const QString& folder : folders) {
        for (const QString& desktop : currentDesktops())
            files.append(folder + u'/' + desktop + QStringLiteral("-mimeapps.list"));
        files.append(folder + QStringLiteral("/mimeapps.list"));
    }
    return files;
}

QStringList readLines(const QString& path) {
    QFile file(path);
    // An empty path from firstExisting, or an unreadable file, gives no lines, which callers treat
    // as an absent file.
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    // Without dropping the piece after the final newline, each rewrite by setDefaults would add
    // one more blank line.
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

// The desktop file ids listed for a type in the [Default Applications] group, or nullopt.
std::optional<QStringList> listedDefaults(const QString& path, const QString& type) {
    bool inGroup = false;
    for (const QString& raw : readLines(path)) {
        const QString line = raw.trimmed();
        if (line.startsWith(u'[')) {
            inGroup = line == kDefaultSection;
            continue;
        }
        if (!inGroup || line.section(u'=', 0, 0).trimmed() != type) continue;
        // section(u'=', 1) keeps any '=' inside the value, and the trailing ';' leaves no empty
        // id.
        return line.section(u'=', 1).split(u';', Qt::SkipEmptyParts);
    }
    return std::nullopt;
}

bool desktopEntryInstalled(const QString& id) {
    return !firstExisting(QStringLiteral("applications/") + id).isEmpty();
}

// The first installed id in the most important file that lists the type wins:
// "a.desktop;b.desktop;" with only b installed gives b, and a file whose ids are all missing
// passes on to the next file.
QString defaultApplication(const QString& type) {
    for (const QString& file : mimeAppsFiles()) {
        const std::optional<QStringList> ids = listedDefaults(file, type);
        if (!ids) continue;
        for (const QString& id : *ids)
            if (desktopEntryInstalled(id.trimmed())) return id.trimmed();
    }
    return QString();
}

bool packageMapsExtension(const QString& extension, const QString& type) {
    // Only the first copy of the package in search order is read, so a copy in the user's data
    // folder hides a system one.
    const QString path = firstExisting(QStringLiteral("mime/packages/") + MimePackageName);
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) return false;
    QXmlStreamReader xml(&file);
    QString currentType;
    // ".kr" gives "*.kr", matched below without regard to case.
    const QString pattern = u'*' + extension;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        // Each mime-type element sets the type that the glob elements after it are checked
        // against.
        if (xml.name() == u"mime-type") {
            currentType = xml.attributes().value(QStringLiteral("type")).toString();
        } else if (xml.name() == u"glob" && currentType == type &&
                   xml.attributes()
                           .value(QStringLiteral("pattern"))
                           .compare(pattern, Qt::CaseInsensitive) == 0) {
            return true;
        }
    }
    return false;
}

// The program of a desktop entry's Exec line: the first word, unquoted.
QString execProgram(const QString& exec) {
    QString program;
    // A quoted word ends at the closing quote, and a backslash keeps the next character:
    // "\"/opt/my app/run\" %f" gives "/opt/my app/run". An unquoted word ends at the first space.
    if (exec.startsWith(u'"')) {
        for (qsizetype i = 1; i < exec.size(); ++i) {
            if (exec[i] == u'\\' && i + 1 < exec.size()) {
                program += exec[++i];
            } else if (exec[i] == u'"') {
                break;
            } else {
                program += exec[i];
            }
        }
    } else {
        program = exec.section(u' ', 0, 0);
    }
    // A bare name is looked up on PATH and becomes empty when it is not found, so samePath then
    // fails.
    if (!program.contains(u'/')) program = QStandardPaths::findExecutable(program);
    return program;
}

QString entryValue(const QStringList& lines, const QString& key) {
    bool inEntry = false;
    for (const QString& raw : lines) {
        const QString line = raw.trimmed();
        if (line.startsWith(u'[')) {
            inEntry = line == u"[Desktop Entry]";
            continue;
        }
        if (inEntry && line.section(u'=', 0, 0).trimmed() == key) {
            QString value = line.section(u'=', 1).trimmed();
            // Undoes the doubling that execWord applies last, leaving its quoting escapes for
            // execProgram to remove.
            value.replace(QStringLiteral("\\\\"), QStringLiteral("\\"));
            return value;
        }
    }
    return QString();
}

bool samePath(const QString& a, const QString& b) {
    // An empty path matches nothing, not even another empty path.
    if (a.isEmpty() || b.isEmpty()) return false;
    const QString left = QFileInfo(a).canonicalFilePath();
    const QString right = QFileInfo(b).canonicalFilePath();
    // canonicalFilePath resolves links but is empty for a missing file; the comparison then falls
    // back to the cleaned texts.
    return left.isEmpty() || right.isEmpty() ? QDir::cleanPath(a) == QDir::cleanPath(b)
                                             : left == right;
}

bool entryStartsProgram(const QString& programPath, const QString& type) {
    const QStringList lines =
        readLines(firstExisting(QStringLiteral("applications/") + DesktopEntryName));
    if (lines.isEmpty()) return false;
    // The split keeps an empty piece after a trailing ';', but contains needs the exact type, so
    // that piece never matches.
    const QStringList types = entryValue(lines, QStringLiteral("MimeType")).split(u';');
    return types.contains(type) &&
           samePath(execProgram(entryValue(lines, QStringLiteral("Exec"))), programPath);
}

QString registryText(const RegistryHive& registry, const QString& path) {
    try {
        return RegRead(registry, path).toString();
    } catch (const ProgramError&) {
        return QString();  // a missing key reads as empty and so differs
    }
}

bool sameText(const QString& a, const QString& b) {
    // Both texts are upper-cased, so the registry comparisons ignore case.
    return a.toUpper() == b.toUpper();
}

// The trailing backslash lets a value name be appended directly, as with "shell\\open\\command\\"
// or "Content Type".
QString classKey(const DocumentFileType& type) {
    return QStringLiteral("HKCR\\") + QString::fromUtf16(type.className) + u'\\';
}

QString extensionKey(const DocumentFileType& type) {
    return QStringLiteral("HKCR\\") + QString::fromUtf16(type.extension) + u'\\';
}

// The checks short-circuit in order: the registry first, then the package file, then the mimeapps
// lists, so a registry mismatch skips the file reads.
bool extensionAgrees(const RegistryHive& registry, const DocumentFileType& type) {
    const QString contentType = QString::fromUtf16(type.contentType);
    return sameText(registryText(registry, extensionKey(type)),
                    QString::fromUtf16(type.className)) &&
           packageMapsExtension(QString::fromUtf16(type.extension), contentType) &&
           defaultApplication(contentType) == DesktopEntryName;
}

// The registry command must equal OpenCommand ignoring case, and the installed desktop entry must
// list the type and start this same program.
bool commandAgrees(const RegistryHive& registry, const DocumentFileType& type,
                   const QString& programPath) {
    return sameText(
               registryText(registry, classKey(type) + QStringLiteral("shell\\open\\command\\")),
               OpenCommand(programPath)) &&
           entryStartsProgram(programPath, QString::fromUtf16(type.contentType));
}

QByteArray resourceBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Writes a whole file through a temporary one, so a failure never leaves half a file.
bool saveFile(const QString& path, const QByteArray& bytes) {
    // Missing parent folders are created first, and a failure there reports the file as not
    // written.
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) return false;
    QSaveFile file(path);
    // A short write returns false before commit, so the target keeps its old contents.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

// A desktop-entry Exec word for the program: quoted with the reserved characters escaped
// when it has any, then with backslashes doubled as every desktop-entry string value.
QString execWord(const QString& programPath) {
    // Any reserved character quotes the whole path. For "/a\b", the backslash is escaped to give
    // "\"/a\\b\"", then every backslash is doubled to give "\"/a\\\\b\"".
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    bool quote = false;
    for (QChar c : programPath)
        quote = quote || reserved.contains(c);
    QString word = programPath;
    if (quote) {
        word.clear();
        for (QChar c : programPath) {
            if (c == u'"' || c == u'`' || c == u'$' || c == u'\\') word += u'\\';
            word += c;
        }
        word = u'"' + word + u'"';
    }
    return word.replace(u'\\', QStringLiteral("\\\\"));
}

QByteArray desktopEntryFor(const QString& programPath) {
    QStringList lines =
        QString::fromUtf8(resourceBytes(QStringLiteral(":/desktop/curvista.desktop"))).split(u'\n');
    // Only lines that begin exactly with "Exec=" or "TryExec=" are rewritten, and only Exec gets
    // the %f argument; all other template lines are copied.
    for (QString& line : lines) {
        if (line.startsWith(QStringLiteral("Exec=")))
            line = QStringLiteral("Exec=") + execWord(programPath) + QStringLiteral(" %f");
        else if (line.startsWith(QStringLiteral("TryExec=")))
            line = QStringLiteral("TryExec=") + execWord(programPath);
    }
    return lines.join(u'\n').toUtf8();
}

QByteArray renderedIcon(const QByteArray& svg, int size) {
    // An invalid SVG gives an empty result, which installIcons treats as a failure.
    QSvgRenderer renderer(svg);
    if (!renderer.isValid()) return {};
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // The fill sets every pixel before the SVG is drawn over it.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    // The painter is ended before the image is saved.
    painter.end();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    return image.save(&buffer, "PNG") ? png : QByteArray();
}

QString installIcons() {
    const QString theme = dataHome() + QStringLiteral("/icons/hicolor/");
    for (const IconFile& icon : kIcons) {
        const QByteArray svg = resourceBytes(QString::fromLatin1(icon.resource));
        const QString name = QString::fromLatin1(icon.name);
        const QString context = QString::fromLatin1(icon.context);
        const QString scalable =
            theme + QStringLiteral("scalable/") + context + u'/' + name + QStringLiteral(".svg");
        // An empty resource counts as a failure at its scalable path; the first path not written
        // is returned, and the remaining icons are skipped.
        if (svg.isEmpty() || !saveFile(scalable, svg)) return scalable;
        for (int size : kIconSizes) {
            // For size 48 and context "apps" this gives "<theme>48x48/apps/<name>.png".
            const QString png = theme + QStringLiteral("%1x%1/").arg(size) + context + u'/' + name +
                                QStringLiteral(".png");
            const QByteArray bytes = renderedIcon(svg, size);
            if (bytes.isEmpty() || !saveFile(png, bytes)) return png;
        }
    }
    return QString();
}

// Runs a database tool when it is installed; its absence or failure is no error, the
// desktop then picks the files up at its next scan.
void refreshWith(const QString& tool, const QString& folder) {
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty()) return;
    QProcess process;
    // The tool's errors go to this process's stderr, and its output is discarded.
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(program, {folder});
    // The second wait gives a killed tool time to end; its result is ignored either way.
    if (!process.waitForFinished(kToolTimeoutMs)) process.kill();
    process.waitForFinished(1000);
}

// Sets curvista.desktop as the default for the four types in one mimeapps.list, keeping
// every other line as it was.
bool setDefaults(const QString& path) {
    // A missing file reads as no lines, so it is created holding only the group and the four keys.
    QStringList lines = readLines(path);
    QStringList pending;
    for (const DocumentFileType& type : DocumentFileTypes())
        pending.append(QString::fromUtf16(type.contentType));
    // groupEnd ends up after the last non-empty line of the last such group, so new keys go before
    // its trailing blank lines.
    qsizetype groupEnd = -1;
    bool inGroup = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (line.startsWith(u'[')) {
            inGroup = line == kDefaultSection;
            if (inGroup) groupEnd = i + 1;
            continue;
        }
        if (!inGroup) continue;
        if (!line.isEmpty()) groupEnd = i + 1;
        const QString key = line.section(u'=', 0, 0).trimmed();
        // An existing key line is replaced whole, dropping any other ids it listed.
        if (pending.removeOne(key)) lines[i] = key + u'=' + DesktopEntryName + u';';
    }
    // With no group, a blank line is added unless the file already ends blank, and the header is
    // appended last.
    if (groupEnd < 0) {
        if (!lines.isEmpty() && !lines.last().trimmed().isEmpty()) lines.append(QString());
        lines.append(kDefaultSection);
        groupEnd = lines.size();
    }
    // groupEnd++ keeps the inserted keys in the order of DocumentFileTypes.
    for (const QString& type : pending)
        lines.insert(groupEnd++, type + u'=' + DesktopEntryName + u';');
    // The final newline pairs with readLines dropping the last empty piece, so the file stays
    // stable over rewrites.
    return saveFile(path, (lines.join(u'\n') + u'\n').toUtf8());
}

QString writeDesktopFiles(const QString& programPath) {
    const QString package = dataHome() + QStringLiteral("/mime/packages/") + MimePackageName;
    // Each early return names the file that failed, and the steps after it are skipped.
    if (!saveFile(package, resourceBytes(QStringLiteral(":/desktop/") + MimePackageName)))
        return package;
    const QString entry = dataHome() + QStringLiteral("/applications/") + DesktopEntryName;
    if (!saveFile(entry, desktopEntryFor(programPath))) return entry;
    if (const QString failed = installIcons(); !failed.isEmpty()) return failed;
    // The refresh runs only once the package, entry and icons are all written.
    refreshWith(QStringLiteral("update-mime-database"), dataHome() + QStringLiteral("/mime"));
    refreshWith(QStringLiteral("update-desktop-database"),
                dataHome() + QStringLiteral("/applications"));

    // The desktop-specific lists in the same folder outrank the plain one: keep them agreeing.
    QStringList lists{configHome() + QStringLiteral("/mimeapps.list")};
    // Only desktop-specific lists that already exist are updated, while the plain list is created
    // when missing.
    for (const QString& desktop : currentDesktops()) {
        const QString specific = configHome() + u'/' + desktop + QStringLiteral("-mimeapps.list");
        if (QFileInfo::exists(specific)) lists.append(specific);
    }
    for (const QString& list : lists)
        if (!setDefaults(list)) return list;
    return QString();
}

// failed is set before each write, so after a throw it names that write; "registry" is returned
// when the throw comes before any write.
QString writeRegistry(const QString& programPath) {
    QString failed;
    try {
        RegWriteBatch([&](RegistryHive& hive) {
            const auto write = [&](const QString& path, const QString& value) {
                failed = path;
                // Throwing leaves the batch at the first failed write, so the remaining writes are
                // skipped.
                if (!RegWrite(hive, path, value, RegistryType::String)) throw RegistryNotFound();
            };
            write(QStringLiteral("HKLM\\Software\\VQSoft\\Curvista\\InstallDir"),
                  QFileInfo(programPath).absolutePath() + u'/');
            const auto& types = DocumentFileTypes();
            // Types 0 and 1 form the first family and 2 and 3 the second; each family writes both
            // extension keys, then both class keys, in the same order that firstDifference counts.
            for (int family = 0; family < 2; ++family) {
                for (int k = 0; k < 2; ++k) {
                    const DocumentFileType& type = types[family * 2 + k];
                    write(extensionKey(type), QString::fromUtf16(type.className));
                    write(extensionKey(type) + QStringLiteral("Content Type"),
                          QString::fromUtf16(type.contentType));
                }
                for (int k = 0; k < 2; ++k) {
                    const DocumentFileType& type = types[family * 2 + k];
                    write(classKey(type), QString::fromUtf16(type.description));
                    write(classKey(type) + QStringLiteral("DefaultIcon\\"),
                          IconReference(programPath, type.iconIndex));
                    write(classKey(type) + QStringLiteral("shell\\open\\command\\"),
                          OpenCommand(programPath));
                }
            }
            // The content type entries for all four types come last.
            for (const DocumentFileType& type : types)
                write(QStringLiteral("HKCR\\MIME\\Database\\Content Type\\") +
                          QString::fromUtf16(type.contentType) + QStringLiteral("\\Extension"),
                      QString::fromUtf16(type.extension));
        });
    } catch (const ProgramError&) {
        return failed.isEmpty() ? QStringLiteral("registry") : failed;
    }
    return QString();
}

}  // namespace

const std::array<DocumentFileType, 4>& DocumentFileTypes() {
    static const std::array<DocumentFileType, 4> types{{
        {u".kr", u"VQ.KR.KRFile.1", u"application/x-vq-function", u"Curvista图像文件", 1},
        {u".krx", u"VQ.KR.KRFile.2", u"application/x-vq-function+xml", u"Curvista图像文件", 1},
        {u".krm", u"VQ.KR.KRMFile.1", u"application/x-vq-function-module", u"Curvista函数模板文件",
         2},
        {u".krmx", u"VQ.KR.KRMFile.2", u"application/x-vq-function-module+xml",
         u"Curvista函数模板文件", 2},
    }};
    return types;
}

QString OpenCommand(const QString& programPath) {
    // "/usr/bin/prog" gives "\"/usr/bin/prog\" \"%1\"".
    return u'"' + programPath + QStringLiteral("\" \"%1\"");
}

QString IconReference(const QString& programPath, int iconIndex) {
    // "/usr/bin/prog" with index 2 gives "\"/usr/bin/prog\",2".
    return u'"' + programPath + QStringLiteral("\",") + QString::number(iconIndex);
}

namespace {

// Comparisons are numbered 1-2 for the extensions of .kr and .krx and 3-4 for their classes, then
// 5-8 for .krm and .krmx; a wrong open command for .krm gives 7.
int firstDifference(const RegistryHive& registry, const QString& programPath) {
    const auto& types = DocumentFileTypes();
    int number = 0;
    for (int family = 0; family < 2; ++family) {
        for (int k = 0; k < 2; ++k) {
            ++number;
            if (!extensionAgrees(registry, types[family * 2 + k])) return number;
        }
        for (int k = 0; k < 2; ++k) {
            ++number;
            if (!commandAgrees(registry, types[family * 2 + k], programPath)) return number;
        }
    }
    return 0;
}

}  // namespace

int FirstFileTypeDifference(const QString& programPath) {
    return firstDifference(RegistryStore::userSnapshot(), programPath);
}

QString RegisterFileTypes(const QString& programPath) {
    if (const QString failed = writeDesktopFiles(programPath); !failed.isEmpty()) return failed;
    return writeRegistry(programPath);
}

FileTypeCheck CheckFileTypeRegistration(const QString& programPath) {
    const RegistryHive registry = RegistryStore::userSnapshot();
    // Only a value that trims to exactly "1" skips; a missing key reads as empty and does not.
    if (registryText(registry, SettingsKeyPath() + QStringLiteral("DontCheckFileAssoc"))
            .trimmed() == u"1")
        return FileTypeCheck::Skipped;
    if (firstDifference(registry, programPath) == 0) return FileTypeCheck::AlreadyRegistered;
    // Any answer other than Yes declines, and nothing is written.
    if (ShowStringMessage(ErrorNumber::FileTypeQuestion,
                          MessageFlags::YesNo | MessageFlags::IconQuestion) != MessageAnswer::Yes)
        return FileTypeCheck::Declined;
    // The returned path names what could not be written and is shown in the message below.
    const QString failed = RegisterFileTypes(programPath);
    if (failed.isEmpty()) return FileTypeCheck::Registered;
    // There is no administrator to ask for: the registration is the user's own, so a write
    // that fails (a read-only home, a full disk) is said once and start-up goes on.
    ShowMessage(
        QCoreApplication::translate("Platform", "无法把Curvista设为函数文件的默认打开程序:写入") +
            failed +
            QCoreApplication::translate("Platform",
                                        "失败。\n程序将照常启动,下次启动时会再次询问。"),
        MessageFlags::IconExclamation);
    return FileTypeCheck::Failed;
}
