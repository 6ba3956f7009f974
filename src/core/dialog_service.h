#pragma once

#include <QString>

#include <optional>

// The common dialogs (file open/save, colour chooser) behind one interface: the window
// program shows Qt's dialogs, tests answer from a script, the command line has none.
class DialogService {
public:
    virtual ~DialogService() = default;
    // The chosen path, or "" when cancelled. filter uses Qt's "描述 (*.krx *.kr)" syntax,
    // entries separated by ";;". A save dialog gives a name typed without an extension the
    // one of the chosen entry (WithFilterSuffix).
    virtual QString openFileName(const QString& caption, const QString& filter,
                                 const QString& directory) = 0;
    virtual QString saveFileName(const QString& caption, const QString& filter,
                                 const QString& suggestedPath) = 0;
    // The chosen colour (24-bit RGB, red in the low byte), or nullopt when cancelled.
    virtual std::optional<int> chooseColour(int currentColour) = 0;
};

// The path a save dialog returns for the typed one: a file name without an extension gets
// the first extension of the chosen filter entry ("XML 函数文件 (*.krx)" gives "mydoc.krx");
// an entry that names no single extension ("所有文件 (*)") adds nothing.
QString WithFilterSuffix(const QString& typedPath, const QString& chosenFilter);

// The service every caller uses; one that cancels everything until one is installed.
// The installer keeps ownership and reinstalls nullptr before it dies.
void InstallDialogService(DialogService* service);
DialogService& CurrentDialogService();
