// The window program as bench/startup launches it: the real program (RunProgram) with a
// probe that closes every start-up dialog as soon as it shows (as if dismissed at once) and
// prints "painted" on stdout once the first complete picture has been painted.

#include "app/app_state.h"
#include "app/program.h"

#include <QApplication>
#include <QDialog>

#include "painted_report.h"

namespace {

class StartupProbe : public QObject {
public:
    const AppState* state = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && qobject_cast<QDialog*>(watched)) {
            QMetaObject::invokeMethod(
                watched, [watched] { static_cast<QDialog*>(watched)->close(); },
                Qt::QueuedConnection);
        } else if (event->type() == QEvent::Paint &&
                   watched->objectName() == QStringLiteral("picFunc") && state &&
                   state->StartupState == 1) {
            QCoreApplication::instance()->removeEventFilter(this);
            ReportPaintedWhenFlushed(this);
        }
        return false;
    }
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    StartupProbe probe;
    return RunProgram(app, [&](const AppState& state) {
        probe.state = &state;
        app.installEventFilter(&probe);
    });
}
