#pragma once

#include <QString>

// Opening a file, a program or a web address with the desktop's default action. The window
// program installs one on the desktop services; tests install one that records targets.
class ShellService {
public:
    virtual ~ShellService() = default;
    // True when the desktop took the target.
    virtual bool open(const QString& target) = 0;
};

// Until one is installed: the desktop's opener (xdg-open), started detached.
void InstallShellService(ShellService* service);
ShellService& CurrentShellService();

// Opens the target with its default action, shown normally, no parameters, no folder.
bool ShellOpen(const QString& target);
