// A second program on the per-user store (XDG_CONFIG_HOME as inherited):
//   load              LoadSettings as at start-up; prints "options-dialog" if the reset asked
//                     for it, then "Name<TAB>value" for every setting
//   list              the stored settings as curvista-cli settings prints them
//   write PREFIX N    N separate RegWrites of the dwords PREFIX0..PREFIX(N-1) = 0..N-1
//   crash-mid-write   saves generation 1 of a value, then is stopped by the kernel in the
//                     middle of writing generation 2
#include "setting_text.h"
#include "settings/registry_access.h"
#include "settings/settings_io.h"
#include "settings/stored_settings.h"

#include <QByteArray>
#include <QStringList>

#include <cstdio>

#include <sys/resource.h>

namespace {

const QString testKey = QStringLiteral("HKCU\\Software\\VQSoft\\Curvista\\Test\\");

void print(const QString& line) {
    std::fputs((line + u'\n').toUtf8().constData(), stdout);
    std::fflush(stdout);
}

int load() {
    SettingsRecord settings;
    SettingsHooks hooks;
    hooks.showOptionsDialog = [] { print(QStringLiteral("options-dialog")); };
    LoadSettings(settings, hooks, false);
    for (const QString& line : RecordDump(settings))
        print(line);
    return 0;
}

int write(const QString& prefix, int count) {
    for (int i = 0; i < count; ++i)
        RegWrite(testKey + prefix + QString::number(i), i);
    return 0;
}

void saveGeneration(int generation, int size) {
    RegWriteBatch([&](RegistryHive& hive) {
        RegWrite(hive, testKey + u"Bulk", QByteArray(size, char(generation)));
        RegWrite(hive, testKey + u"Generation", generation);
    });
}

int crashMidWrite() {
    saveGeneration(1, 1024);
    // A file size limit that the next save cannot stay under: the kernel ends the process
    // with SIGXFSZ part way through writing the file (and no core file is left behind).
    const rlimit noCore{0, 0};
    const rlimit sizeLimit{64 * 1024, 64 * 1024};
    if (setrlimit(RLIMIT_CORE, &noCore) != 0 || setrlimit(RLIMIT_FSIZE, &sizeLimit) != 0) return 1;
    saveGeneration(2, 256 * 1024);
    print(QStringLiteral("survived"));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args.append(QString::fromLocal8Bit(argv[i]));
    try {
        if (args == QStringList{QStringLiteral("load")}) return load();
        if (args == QStringList{QStringLiteral("list")}) {
            for (const QString& line : StoredSettingsListing())
                print(line);
            return 0;
        }
        if (args.size() == 3 && args[0] == u"write") return write(args[1], args[2].toInt());
        if (args == QStringList{QStringLiteral("crash-mid-write")}) return crashMidWrite();
    } catch (const ProgramError& error) {
        std::fprintf(stderr, "error %d\n", error.number());
        return 1;
    }
    std::fputs("usage: settings_store_helper load|list|write PREFIX N|crash-mid-write\n", stderr);
    return 2;
}
