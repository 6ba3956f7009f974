/*
 * Writes text as UTF-8 bytes, followed by a newline, to stdout (printLine) or stderr (printError).
 */
#include "cli/commands.h"

#include <cstdio>

namespace cli {

void printLine(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stdout);
    std::fputc('\n', stdout);
}

void printError(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stderr);
    std::fputc('\n', stderr);
}

}  // namespace cli
