#pragma once

#include <QString>
#include <QStringView>

// Sequential reading of a plain document's items: an item ends at a "," or at the end of
// a line, a quoted item loses its quotes (and may hold commas); a raw line is read whole.
// Lines end in CR LF (LF or CR alone are accepted). Running past the end raises error 62,
// a malformed number error 13, a number too large for its type error 6.
class PlainItems {
public:
    explicit PlainItems(QStringView text) : m_text(text) {}

    bool atEnd() const { return m_pos >= m_text.size(); }
    QString item();
    QString line();
    int integer();
    double number();

private:
    bool atLineEnd() const;
    void skipLineEnd();

    QStringView m_text;
    qsizetype m_pos = 0;
};
