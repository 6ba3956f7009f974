/*
 * Turns the joined pieces of a CStringBuilder into file bytes. ToArray writes UTF-16 by hand. The
 * two Ansi forms go through EncodeGbk, Qt's UTF-8 conversion or a QStringEncoder, and give nullopt
 * instead of writing substitute characters.
 */
#include "document/string_builder.h"

#include "document/text_codec.h"

#include <QStringEncoder>

CStringBuilder& CStringBuilder::Append(const QString& text) {
    m_pieces.append(text);
    return *this;
}

CStringBuilder& CStringBuilder::AppendLine(const QString& text) {
    m_pieces.append(text);
    m_pieces.append(QStringLiteral("\r\n"));
    return *this;
}

QByteArray CStringBuilder::ToArray() const {
    const QString text = ToString();
    QByteArray bytes;
    // Two bytes per code unit, low byte first, with no byte order mark; a surrogate pair is
    // written as its two units.
    bytes.reserve(text.size() * 2);
    for (const QChar c : text) {
        bytes.append(char(c.unicode() & 0xFF));
        bytes.append(char(c.unicode() >> 8));
    }
    return bytes;
}

std::optional<QByteArray> CStringBuilder::ToAnsiArray(const QLocale& locale) const {
    // A Chinese locale whose script is anything but traditional, including an unspecified script,
    // takes GBK.
    if (locale.language() == QLocale::Chinese &&
        locale.script() != QLocale::TraditionalChineseScript)
        return ToAnsiArrayByCP(936);
    QStringEncoder encoder(QStringEncoder::System, QStringEncoder::Flag::Stateless);
    QByteArray bytes = encoder.encode(ToString());
    if (encoder.hasError()) return std::nullopt;
    return bytes;
}

std::optional<QByteArray> CStringBuilder::ToAnsiArrayByCP(int codePage) const {
    if (codePage == 936) return EncodeGbk(ToString());
    if (codePage == 65001) return ToString().toUtf8();
    // Any other number becomes a Qt codec name, so 1252 gives "windows-1252"; isValid rejects a
    // name Qt has no codec for.
    const QByteArray name = "windows-" + QByteArray::number(codePage);
    QStringEncoder encoder(name.constData(), QStringEncoder::Flag::Stateless);
    if (!encoder.isValid()) return std::nullopt;
    QByteArray bytes = encoder.encode(ToString());
    if (encoder.hasError()) return std::nullopt;
    return bytes;
}
