/*
 * Converts module paths between the absolute form used at run time and the relative,
 * backslash-separated form stored in documents. RelativeModulePath finds the folders both paths
 * share and climbs out of the rest with "..\". ResolveModulePath undoes that against the
 * document's folder, and StoredModuleReference makes both paths absolute before relating them.
 * Internally both directions split and compare on forward slashes.
 */
#include "document/module_path.h"

#include <QFileInfo>
#include <QStringList>

namespace {

bool isSeparator(QChar c) {
    return c == u'\\' || c == u'/';
}

QString toForwardSlashes(QString path) {
    path.replace(u'\\', u'/');
    return path;
}

}  // namespace

// Example: document /home/a/doc.kr and module /home/b/m.krm share the root and "home", then stop
// at "a" against "b". One "/" is left in "a/doc.kr", so the result is "..\b\m.krm". Folder names
// are compared case-sensitively.
QString RelativeModulePath(const QString& documentPath, const QString& modulePath) {
    if (modulePath.isEmpty()) return modulePath;
    const QString document = toForwardSlashes(documentPath);
    const QString module = toForwardSlashes(modulePath);
    // Walk the "/"-terminated folder names that both paths share.
    qsizetype common = 0;  // length of the shared prefix, ending after a separator
    int sharedFolders = 0;
    for (;;) {
        const qsizetype documentEnd = document.indexOf(u'/', common);
        const qsizetype moduleEnd = module.indexOf(u'/', common);
        // Separators at different positions mean the current folder names differ in length.
        if (documentEnd < 0 || moduleEnd < 0 || documentEnd != moduleEnd) break;
        if (QStringView(document).mid(common, documentEnd - common) !=
            QStringView(module).mid(common, moduleEnd - common))
            break;
        common = documentEnd + 1;
        ++sharedFolders;
    }
    // With nothing shared, the original text is returned with its separators as given.
    if (sharedFolders == 0) return modulePath;
    QString relative;
    // Each "/" left in the document's remainder is one folder below the shared part; the file name
    // adds none.
    const int levelsUp = int(QStringView(document).mid(common).count(u'/'));
    for (int i = 0; i < levelsUp; ++i)
        relative += QStringLiteral("..\\");
    QString rest = module.mid(common);
    rest.replace(u'/', u'\\');
    return relative + rest;
}

// Example: document /home/a/doc.kr and stored "..\b\m.krm" give folder "/home/a/" and then
// "/home/b/m.krm". A document path without "/" gives an empty folder.
QString ResolveModulePath(const QString& documentPath, const QString& storedPath) {
    if ((!storedPath.isEmpty() && isSeparator(storedPath.front())) || storedPath.contains(u':'))
        return toForwardSlashes(storedPath);
    const QString document = toForwardSlashes(documentPath);
    QString folder = document.left(document.lastIndexOf(u'/') + 1);
    QString rest = toForwardSlashes(storedPath);
    while (rest.startsWith(QStringLiteral("../"))) {
        rest.remove(0, 3);
        // Drop the last folder name; the root (or a drive) stays.
        const qsizetype end = folder.size() - 1;
        // Climbing above the root or a drive folder such as "C:/" leaves the folder unchanged, but
        // the "../" is still consumed.
        const qsizetype previous = end > 0 ? folder.lastIndexOf(u'/', end - 1) : -1;
        if (previous >= 0) folder.truncate(previous + 1);
    }
    return folder + rest;
}

// An empty external path stays empty, and RelativeModulePath returns it unchanged, so the document
// stores no reference.
QString StoredModuleReference(const QString& documentPath, const QString& externalModulePath) {
    const QString modulePath =
        externalModulePath.isEmpty() ? QString() : QFileInfo(externalModulePath).absoluteFilePath();
    return RelativeModulePath(QFileInfo(documentPath).absoluteFilePath(), modulePath);
}
