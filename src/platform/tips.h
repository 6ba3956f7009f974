#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The tips of the day: the file's text (UTF-8, a leading byte-order mark dropped) split at
// every line feed, empty pieces included, so a file ending in a line feed gives an empty
// last tip. nullopt for an empty path, a missing or unreadable file, or bytes that are not
// UTF-8.
std::optional<QStringList> ReadTipsFile(const QString& path);

// The file name of the tips in the program's data folder, in the interface's language
// ("TIPOFDAY.TXT" holds the Chinese tips, "TIPOFDAY_en.TXT" the English ones).
QString TipsFileName();

// The list of tips with the number of the current one (1-based; 0 before the first step).
// Stepping wraps around at both ends; with no tips it does nothing.
class TipCycle {
public:
    void append(const QStringList& tips) { m_tips += tips; }
    void step(int by);
    int count() const { return int(m_tips.size()); }
    int current() const { return m_current; }
    QString currentTip() const;

private:
    QStringList m_tips;
    int m_current = 0;
};
