#include "app/app_state.h"
#include "app/app_style.h"
#include "app/frm_main.h"
#include "app/picture_view.h"
#include "app/startup.h"
#include "dialogs/qt_services.h"

#include <QApplication>
#include <QDialog>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstdio>

namespace {

// Set CURVISTA_STARTUP_PROBE for bench/startup: every start-up dialog closes as soon as it
// shows (as if dismissed at once), and "painted" goes to stdout once the first complete
// picture has been painted.
class StartupProbe : public QObject {
public:
    explicit StartupProbe(const AppState& state) : m_state(state) {}
    QWidget* picture = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && qobject_cast<QDialog*>(watched)) {
            QMetaObject::invokeMethod(
                watched, [watched] { static_cast<QDialog*>(watched)->close(); },
                Qt::QueuedConnection);
        } else if (event->type() == QEvent::Paint && watched == picture &&
                   m_state.StartupState == 1) {
            QCoreApplication::instance()->removeEventFilter(this);
            // Queued, so that it runs once the painted picture has been flushed.
            QMetaObject::invokeMethod(
                this,
                [] {
                    std::fputs("painted\n", stdout);
                    std::fflush(stdout);
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    const AppState& m_state;
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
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
    StartupProbe probe(state);
    if (qEnvironmentVariableIsSet("CURVISTA_STARTUP_PROBE")) app.installEventFilter(&probe);
    RunEntryPoint(state, QApplication::arguments());

    int result = 0;
    {
        frmMain window(state);
        probe.picture = window.picture();
        window.firstActivation = [&] {
            if (!RunFirstActivation(window, state)) {
                window.hide();
                QCoreApplication::exit(1);
            } else if (qEnvironmentVariableIntValue("CURVISTA_QUIT_AFTER_START") == 1) {
                // For scripts/check-package: the program started and read its command-line
                // document, which is all that an installed program has to prove.
                QCoreApplication::exit(0);
            }
        };
        window.afterFirstPicture = [&] { RunAfterFirstPicture(window, state); };
        window.show();
        result = QApplication::exec();
    }

    InstallShellService(nullptr);
    InstallDialogService(nullptr);
    InstallMessageService(nullptr);
    return result;
}
