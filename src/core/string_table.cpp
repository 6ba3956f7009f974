/*
 * Reads the numbered message table from the resource once, on first use. It serves each text
 * through the translator, and all numbers in ascending order.
 */
#include "core/string_table.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>

#include <algorithm>

namespace {

QHash<int, QString> loadTable() {
    QHash<int, QString> table;
    QFile file(QStringLiteral(":/strings.txt"));
    // A missing resource leaves the table empty, so every number then yields an empty text.
    if (!file.open(QIODevice::ReadOnly)) return table;
    const QString content = QString::fromUtf8(file.readAll());
    for (const QString& line : content.split(u'\n')) {
        const qsizetype tab = line.indexOf(u'\t');
        // Lines without a tab, or with nothing before it, are skipped. A repeated number
        // overwrites the earlier entry, so the last line wins.
        if (tab <= 0) continue;
        bool ok = false;
        const int number = line.left(tab).toInt(&ok);
        if (!ok) continue;
        QString text = line.mid(tab + 1);
        // Files saved with CR LF line ends would otherwise keep a trailing CR in every text.
        if (text.endsWith(u'\r')) text.chop(1);
        // Only the two-character sequence backslash-n is turned into a line feed; other backslash
        // sequences stay as written.
        text.replace(QStringLiteral("\\n"), QStringLiteral("\n"));
        table.insert(number, text);
    }
    return table;
}

const QHash<int, QString>& table() {
    // The function-local static loads the file only once, at the first lookup.
    static const QHash<int, QString> loaded = loadTable();
    return loaded;
}

}  // namespace

QString StringTableText(int number) {
    const QString text = table().value(number);
    // Empty and unknown texts return at once instead of going through translate.
    if (text.isEmpty()) return text;
    // The table's texts are the sources of their translations; without an installed
    // translator (curvista-cli never installs one) they come back unchanged.
    return QCoreApplication::translate("StringTable", text.toUtf8().constData());
}

QList<int> StringTableNumbers() {
    QList<int> numbers = table().keys();
    // QHash keys come back in no particular order, so they are sorted here.
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}
