/*
 * Holds one replaceable ShellService. Until one is installed, ShellOpen hands its target to
 * xdg-open, started as a detached process.
 */
#include "core/shell_service.h"

#include <QProcess>

namespace {

class XdgOpenShellService : public ShellService {
public:
    bool open(const QString& target) override {
        // An empty target gives false without starting anything. Otherwise the result says only
        // whether xdg-open could be started, not whether it opened the target.
        return !target.isEmpty() &&
               QProcess::startDetached(QStringLiteral("xdg-open"), QStringList{target});
    }
};

ShellService* g_installed = nullptr;

}  // namespace

void InstallShellService(ShellService* service) {
    g_installed = service;
}

ShellService& CurrentShellService() {
    static XdgOpenShellService xdgOpen;
    return g_installed ? *g_installed : xdgOpen;
}

bool ShellOpen(const QString& target) {
    return CurrentShellService().open(target);
}
