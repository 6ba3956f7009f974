#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The plain documents' code page (GBK, code page 936). Both directions report failure
// instead of substituting characters: invalid or truncated input bytes when decoding, a
// character that GBK cannot hold when encoding.
std::optional<QString> DecodeGbk(const QByteArray& bytes);
std::optional<QByteArray> EncodeGbk(const QString& text);
