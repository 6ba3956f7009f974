/*
 * Wraps Qt's GBK codec in both directions and turns a missing codec (isValid) or a conversion
 * error (hasError) into nullopt.
 */
#include "document/text_codec.h"

#include <QStringDecoder>
#include <QStringEncoder>

std::optional<QString> DecodeGbk(const QByteArray& bytes) {
    // Stateless: each call starts fresh, so no partial byte sequence is carried from one call to
    // the next.
    QStringDecoder decoder("GBK", QStringDecoder::Flag::Stateless);
    if (!decoder.isValid()) return std::nullopt;
    QString text = decoder.decode(bytes);
    if (decoder.hasError()) return std::nullopt;
    return text;
}

std::optional<QByteArray> EncodeGbk(const QString& text) {
    QStringEncoder encoder("GBK", QStringEncoder::Flag::Stateless);
    if (!encoder.isValid()) return std::nullopt;
    QByteArray bytes = encoder.encode(text);
    if (encoder.hasError()) return std::nullopt;
    return bytes;
}
