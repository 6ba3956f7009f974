#include "core/dialog_service.h"

namespace {

// Without a window nothing can be chosen: every dialog counts as cancelled.
class CancellingDialogService : public DialogService {
public:
    QString openFileName(const QString&, const QString&, const QString&) override { return {}; }
    QString saveFileName(const QString&, const QString&, const QString&) override { return {}; }
    std::optional<int> chooseColour(int) override { return std::nullopt; }
};

DialogService* g_installed = nullptr;

}  // namespace

void InstallDialogService(DialogService* service) {
    g_installed = service;
}

DialogService& CurrentDialogService() {
    static CancellingDialogService cancelling;
    return g_installed ? *g_installed : cancelling;
}
