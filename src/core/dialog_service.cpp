/*
 * Keeps the installed dialog service in a global pointer and falls back to a static service that
 * cancels everything. It also gives typed save names the first extension of the chosen filter
 * entry.
 */
#include "core/dialog_service.h"

#include <QStringList>

namespace {

// Without a window nothing can be chosen: every dialog counts as cancelled.
class CancellingDialogService : public DialogService {
public:
    QString openFileName(const QString&, const QString&, const QString&) override { return {}; }
    QString saveFileName(const QString&, const QString&, const QString&) override { return {}; }
    std::optional<int> chooseColour(int) override { return std::nullopt; }
};

// Not owned; it holds whatever was last installed, or nullptr.
DialogService* g_installed = nullptr;

// The first pattern inside the entry's last pair of brackets, when it is "*.ext".
QString FirstExtension(const QString& filter) {
    // "XML 函数文件 (*.krx *.kr)" gives the inner text "*.krx *.kr", whose first pattern "*.krx"
    // yields "krx".
    const qsizetype open = filter.lastIndexOf(u'(');
    const qsizetype close = filter.lastIndexOf(u')');
    // A missing bracket, or a ')' before the last '(', names no extension.
    if (open < 0 || close < open) return {};
    const QString first =
        filter.mid(open + 1, close - open - 1).split(u' ', Qt::SkipEmptyParts).value(0);
    if (!first.startsWith(QStringLiteral("*."))) return {};
    const QString extension = first.mid(2);
    // "*.k?" and "*.*" are refused, because a pattern with wildcards is no single extension.
    if (extension.isEmpty() || extension.contains(u'*') || extension.contains(u'?')) return {};
    return extension;
}

}  // namespace

QString WithFilterSuffix(const QString& typedPath, const QString& chosenFilter) {
    // Only the part after the last '/' is checked. "docs/v1.2/mydoc" still gets an extension,
    // while "mydoc.txt" and a path ending in '/' are returned unchanged.
    const QString name = typedPath.mid(typedPath.lastIndexOf(u'/') + 1);
    if (name.isEmpty() || name.contains(u'.')) return typedPath;
    const QString extension = FirstExtension(chosenFilter);
    if (extension.isEmpty()) return typedPath;
    return typedPath + u'.' + extension;
}

void InstallDialogService(DialogService* service) {
    g_installed = service;
}

DialogService& CurrentDialogService() {
    // Built on first use and used whenever nothing is installed.
    static CancellingDialogService cancelling;
    return g_installed ? *g_installed : cancelling;
}
