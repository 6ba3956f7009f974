// Any bytes as the settings store's text: no crash, no hang. A text that parses must be
// written back within the size limit, parse again, and give the same text a second time
// (whatever the reader accepts, the program can save and read again).

#include "settings/registry_text_format.h"

#include <QByteArray>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray text(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::optional<RegistryHive> hive = ParseRegistryText(text);
    if (!hive) return 0;
    const QByteArray written = RegistryText(*hive);
    if (written.size() > MaxRegistryTextSize) std::abort();
    const std::optional<RegistryHive> again = ParseRegistryText(written);
    if (!again || RegistryText(*again) != written) std::abort();
    return 0;
}
