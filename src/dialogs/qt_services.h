#pragma once

#include "core/dialog_service.h"
#include "core/messages.h"
#include "core/shell_service.h"

// The window program's message boxes, common dialogs and desktop opener, on Qt Widgets.
// Message boxes are owned by the active window and captioned "Curvista" unless a caption
// is given; file dialogs leave the overwrite question to the caller.
class QtMessageService : public MessageService {
public:
    int showMessage(const QString& text, int flags, const QString& caption) override;
};

class QtDialogService : public DialogService {
public:
    QString openFileName(const QString& caption, const QString& filter,
                         const QString& directory) override;
    QString saveFileName(const QString& caption, const QString& filter,
                         const QString& suggestedPath) override;
    std::optional<int> chooseColour(int currentColour) override;
};

class QtShellService : public ShellService {
public:
    bool open(const QString& target) override;
};
