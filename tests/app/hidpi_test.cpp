/*
 * Runs the main window under QT_SCALE_FACTOR 2 and checks that the picture, the pointer mapping
 * and the toolbar icons work in device pixels. ScaledProgram prepares the environment before the
 * window exists: it stores default settings, switches off the file-association check and empties
 * the recent list. It then shows the window and runs its first activation. Each test builds its
 * own ScaledProgram and drives the picture with synthetic mouse and wheel events. What the window
 * reads is compared against expectedWorld, which maps a logical pixel through the visible
 * rectangle in the settings alone.
 */
#include "app/app_state.h"
#include "app/frm_main.h"
#include "app/navigation.h"
#include "app/picture_view.h"
#include "app/startup.h"
#include "settings/recent_files_store.h"
#include "settings/registry_access.h"
#include "settings/settings_io.h"
#include "settings/settings_schema.h"
#include "support/scripted_dialog_service.h"
#include "support/scripted_message_service.h"
#include "window_test_support.h"

#include <QApplication>
#include <QDir>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

#include <cmath>
#include <memory>

namespace {

// The window at a device pixel ratio of 2, as on a HiDPI screen.
struct ScaledProgram {
    ScriptedMessageService messages;
    ScriptedDialogService dialogs;
    AppState state;
    std::unique_ptr<frmMain> window;

    ScaledProgram() {
        SaveSettings(SettingsRecord());
        // Stored before RunFirstActivation, so the setting is already in place when the activation
        // runs.
        RegWrite(SettingsKeyPath() + QStringLiteral("DontCheckFileAssoc"), 1, RegistryType::Dword);
        WriteRecentFiles({});
        state.AppFolder = Home().path() + u'/';
        state.UserDataFolder = Home().path() + QStringLiteral("/data/");
        QDir().mkpath(state.UserDataFolder);
        state.modules.StartupModulePath = state.UserDataFolder + QStringLiteral("startup.krmx");
        window = std::make_unique<frmMain>(state);
        window->resize(900, 600);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QVERIFY(RunFirstActivation(*window, state));
    }

    PictureView* picture() const { return window->picture(); }

    // Where a logical pixel of the picture lies in the world, from the visible rectangle
    // alone: what the pointer must read at any scale.
    QPointF expectedWorld(QPointF pixel) const {
        // The mapping is linear on each axis, with y flipped. With XMin -10, XMax 10 and a width
        // of 400, pixel x 100 maps to -10 + 100*20/400 = -5. Pixel y 0 maps to YMax.
        const QSize size = picture()->size();
        const SettingsRecord& s = state.settings;
        return QPointF(s.XMin + pixel.x() * (s.XMax - s.XMin) / size.width(),
                       s.YMax - pixel.y() * (s.YMax - s.YMin) / size.height());
    }
};

bool Near(QPointF a, QPointF b) {
    // Absolute tolerance of 1e-9 world units, applied to both coordinates.
    return std::abs(a.x() - b.x()) < 1e-9 && std::abs(a.y() - b.y()) < 1e-9;
}

}  // namespace

class HiDpiTest : public QObject {
    Q_OBJECT

private slots:
    // The picture has a device pixel for each of the screen's, and the screen shows it as
    // it is, without scaling.
    void pictureHasTheScreensPixels() {
        ScaledProgram p;
        PictureView* picture = p.picture();
        // The view reports ratio 2. Its backing image carries the same ratio and twice the logical
        // size in each dimension, while the surface's pixelSize stays in logical pixels.
        QCOMPARE(picture->devicePixelRatioF(), 2.0);
        const QImage image = picture->surface().picture();
        QCOMPARE(image.devicePixelRatio(), 2.0);
        QCOMPARE(image.size(), picture->size() * 2);
        QCOMPARE(picture->surface().pixelSize(), picture->size());

        // The grab is converted to the image's format, so that both are compared pixel by pixel in
        // one format.
        const QImage shown = picture->grab().toImage().convertToFormat(image.format());
        QCOMPARE(shown.size(), image.size());
        QVERIFY(shown == image);

        // The axes cross where the pointer reads the origin.
        const QPointF origin(picture->width() * (0 - p.state.settings.XMin) /
                                 (p.state.settings.XMax - p.state.settings.XMin),
                             picture->height() * p.state.settings.YMax /
                                 (p.state.settings.YMax - p.state.settings.YMin));
        // The logical origin times 2 gives the device pixel in the backing image. A lightness
        // under 160 there is taken as the axis line.
        const QColor axis = image.pixelColor((origin * 2).toPoint());
        QVERIFY2(axis.lightness() < 160, qPrintable(axis.name()));
    }

    void pointerMapsAsAtOneToOne() {
        ScaledProgram p;
        PictureView* picture = p.picture();
        // Half-pixel logical positions land on whole device pixels at ratio 2. The read-out must
        // match the exact fractional position, not a rounded one.
        const QPointF at(151.5, 90.5);
        QMouseEvent move(QEvent::MouseMove, at, picture->mapToGlobal(at), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(picture, &move);
        const QPointF world = p.expectedWorld(at);
        QCOMPARE(p.window->statusText(), PositionText(p.state.settings, world.x(), world.y()));

        // One wheel notch of 120 upward zooms the view. The world point under the pointer must
        // stay where it was.
        QWheelEvent wheel(at, picture->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(picture, &wheel);
        QVERIFY(Near(p.expectedWorld(at), world));
    }

    void dragMovesTheWorldWithThePointer() {
        ScaledProgram p;
        PictureView* picture = p.picture();
        const QPointF from(200, 150);
        const QPointF to(260, 110);
        const QPointF grabbed = p.expectedWorld(from);
        QMouseEvent press(QEvent::MouseButtonPress, from, picture->mapToGlobal(from),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(picture, &press);
        // Two moves with the button held, the last at the release point, so the drag ends exactly
        // where the release happens.
        for (const QPointF& at : {QPointF(230, 130), to}) {
            QMouseEvent move(QEvent::MouseMove, at, picture->mapToGlobal(at), Qt::NoButton,
                             Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(picture, &move);
        }
        QMouseEvent release(QEvent::MouseButtonRelease, to, picture->mapToGlobal(to),
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(picture, &release);
        // The world point grabbed at the press must end up under the release point.
        QVERIFY(Near(p.expectedWorld(to), grabbed));
    }

    // Toolbar pictures are drawn for the screen's pixels, not enlarged.
    void toolbarIconsHaveTheScreensPixels() {
        ScaledProgram p;
        auto* open = p.window->findChild<QToolButton*>(QStringLiteral("Open"));
        // Asks the icon for a pixmap at ratio 2. It must come back with twice the icon size and
        // carry ratio 2.
        const QPixmap pixmap = open->icon().pixmap(open->iconSize(), 2.0);
        QCOMPARE(pixmap.size(), open->iconSize() * 2);
        QCOMPARE(pixmap.devicePixelRatio(), 2.0);
    }
};

// A hand-written main instead of a QTest macro, so that the environment variable is set before
// QApplication exists.
int main(int argc, char* argv[]) {
    // Before the application object: Qt reads the scale once.
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    HiDpiTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "hidpi_test.moc"
