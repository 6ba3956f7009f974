#pragma once

#include <QByteArray>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <optional>

// CStringBuilder: collects text as separate pieces and joins them once, in ToString. The
// document writers build a whole file with it before anything touches the disk.
class CStringBuilder {
public:
    CStringBuilder& Append(const QString& text);
    // The text and a CR LF, as two pieces.
    CStringBuilder& AppendLine(const QString& text);
    QString ToString() const { return m_pieces.join(QString()); }
    // The UTF-16 code units of ToString, little-endian.
    QByteArray ToArray() const;
    // ToString in the multibyte code page of a locale (936 for Chinese, else the system's);
    // nullopt when a character has no form there.
    std::optional<QByteArray> ToAnsiArray(const QLocale& locale) const;
    // ToString in a code page given by number (936 GBK, 65001 UTF-8, others as
    // "windows-<n>"); nullopt for an unknown code page or an unrepresentable character.
    std::optional<QByteArray> ToAnsiArrayByCP(int codePage) const;
    void Reset() { m_pieces.clear(); }
    qsizetype pieceCount() const { return m_pieces.size(); }

private:
    QStringList m_pieces;
};
