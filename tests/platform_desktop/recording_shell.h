#pragma once

#include "core/shell_service.h"

#include <QStringList>

// Installs itself for its lifetime and records every target instead of opening it.
class RecordingShell : public ShellService {
public:
    RecordingShell() { InstallShellService(this); }
    ~RecordingShell() override { InstallShellService(nullptr); }

    bool open(const QString& target) override {
        opened.append(target);
        return accept;
    }

    QStringList opened;
    bool accept = true;
};
