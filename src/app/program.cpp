/*
 * Prepares the application, installs the Qt message, dialog and shell services and the interface
 * translators, runs the entry point, then shows the main window and runs the event loop. The
 * services are installed before anything that may show a message. After the loop ends, the window
 * is destroyed before the services are removed.
 */
#include "app/program.h"

#include "app/app_state.h"
#include "app/app_style.h"
#include "app/frm_main.h"
#include "app/interface_language.h"
#include "app/startup.h"
#include "dialogs/qt_services.h"

#include <QApplication>

int RunProgram(QApplication& app, const std::function<void(const AppState&)>& beforeStart) {
    QApplication::setStyle(new AppStyle);
    QApplication::setApplicationName(QStringLiteral("Curvista"));
    QApplication::setOrganizationName(QStringLiteral("VQSoft"));
    QApplication::setDesktopFileName(QStringLiteral("curvista"));

    // These services are locals, so each is uninstalled before it goes out of scope and no global
    // pointer is left dangling.
    QtMessageService messages;
    QtDialogService dialogs;
    QtShellService shell;
    InstallMessageService(&messages);
    InstallDialogService(&dialogs);
    InstallShellService(&shell);

    InstallInterfaceTranslators(app, ChosenInterfaceLanguage());

    AppState state;
    if (beforeStart) beforeStart(state);
    RunEntryPoint(state, QApplication::arguments());

    int result = 0;
    {
        frmMain window(state);
        window.firstActivation = [&] {
            // A failed first activation hides the window and ends the loop with code 1, which
            // becomes the result.
            if (!RunFirstActivation(window, state)) {
                window.hide();
                QCoreApplication::exit(1);
            }
        };
        window.afterFirstPicture = [&] { RunAfterFirstPicture(window, state); };
        window.show();
        result = app.exec();
    }

    // Removed in the reverse order of installation.
    InstallShellService(nullptr);
    InstallDialogService(nullptr);
    InstallMessageService(nullptr);
    return result;
}
