#include "app/program.h"

#include "app/app_state.h"
#include "app/app_style.h"
#include "app/frm_main.h"
#include "app/startup.h"
#include "dialogs/qt_services.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int RunProgram(QApplication& app, const std::function<void(const AppState&)>& beforeStart) {
    QApplication::setStyle(new AppStyle);
    QApplication::setApplicationName(QStringLiteral("Curvista"));
    QApplication::setOrganizationName(QStringLiteral("VQSoft"));
    QApplication::setDesktopFileName(QStringLiteral("curvista"));

    // Qt's own buttons ("是(&Y)", "取消") in the interface's language.
    QTranslator qtTranslator;
    if (qtTranslator.load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qtbase"),
                          QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTranslator);

    QtMessageService messages;
    QtDialogService dialogs;
    QtShellService shell;
    InstallMessageService(&messages);
    InstallDialogService(&dialogs);
    InstallShellService(&shell);

    AppState state;
    if (beforeStart) beforeStart(state);
    RunEntryPoint(state, QApplication::arguments());

    int result = 0;
    {
        frmMain window(state);
        window.firstActivation = [&] {
            if (!RunFirstActivation(window, state)) {
                window.hide();
                QCoreApplication::exit(1);
            }
        };
        window.afterFirstPicture = [&] { RunAfterFirstPicture(window, state); };
        window.show();
        result = app.exec();
    }

    InstallShellService(nullptr);
    InstallDialogService(nullptr);
    InstallMessageService(nullptr);
    return result;
}
