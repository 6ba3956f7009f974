/*
 * Loads the tips file as lines and keeps a 1-based cursor over them that wraps at both ends.
 */
#include "platform/tips.h"

#include "document/markup_parser.h"

#include <QCoreApplication>
#include <QFile>

std::optional<QStringList> ReadTipsFile(const QString& path) {
    if (path.isEmpty()) return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) return std::nullopt;
    const std::optional<QString> text = mXMLParser::Utf8Decode(bytes);
    if (!text) return std::nullopt;
    return text->split(u'\n');
}

QString TipsFileName() {
    return QCoreApplication::translate("Platform", "TIPOFDAY.TXT");
}

void TipCycle::step(int by) {
    if (m_tips.isEmpty()) return;
    m_current += by;
    // With 3 tips, step(1) from 3 goes to 4, which wraps to 1. From the initial 0, step(-1) gives
    // -1, which wraps to 3.
    if (m_current > count()) m_current = 1;
    if (m_current < 1) m_current = count();
}

QString TipCycle::currentTip() const {
    // Before the first step, m_current is 0 and the result is an empty text.
    return m_current >= 1 && m_current <= count() ? m_tips.at(m_current - 1) : QString();
}
