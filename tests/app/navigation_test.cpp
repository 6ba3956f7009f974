/*
 * Checks the view navigation rules against a 600 by 400 pixel picture: wheel zoom about the
 * pointer, the drawing surface's keys, switching between Cartesian and polar frames, resetting the
 * view and the pointer position text. Most slots pair a _data table with a test that fetches one
 * row at a time, so each row runs as its own case. Views start from a default SettingsRecord,
 * whose two scales are 600. Their visible rectangle is derived from centre and scale by
 * SetViewRectangle.
 */
#include "app/navigation.h"
#include "render/view.h"

#include <QTest>

#include <cmath>

namespace {

// The picture these tests navigate: 600 x 400 pixels, in twips.
constexpr double PictureWidthTwips = 600 * 15, PictureHeightTwips = 400 * 15;

// Init's rectangle after a change of centre or scale.
void Recompute(SettingsRecord& view) {
    // The rectangle follows from centre and both scales. The wheel test therefore calls this after
    // ZoomAbout, before mapping the pixel again and reading the new spans.
    SetViewRectangle(view, PictureWidthTwips, PictureHeightTwips);
}

// A view of the picture around the given centre, as Init leaves it.
SettingsRecord ViewOf(double centreX, double centreY) {
    SettingsRecord view;
    view.CentreX = centreX;
    view.CentreY = centreY;
    Recompute(view);
    return view;
}

}  // namespace

class NavigationTest : public QObject {
    Q_OBJECT

private slots:
    // One wheel notch is a delta of 120: forward doubles a scale, back halves it, and a doubled
    // scale halves the visible span. Without LockSize, Shift zooms only y and Ctrl only x. With
    // it, both axes zoom whatever the modifier. GridSize ends at 600 × factorX.
    void wheelKeepsThePointUnderThePointer_data() {
        QTest::addColumn<int>("delta");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("lockSize");
        QTest::addColumn<double>("factorX");
        QTest::addColumn<double>("factorY");
        QTest::newRow("notch forward") << 120 << 0 << 1 << 2.0 << 2.0;
        QTest::newRow("notch back") << -120 << 0 << 1 << 0.5 << 0.5;
        QTest::newRow("shift zooms y") << 120 << int(Qt::ShiftModifier) << 0 << 1.0 << 2.0;
        QTest::newRow("ctrl zooms x") << 120 << int(Qt::ControlModifier) << 0 << 2.0 << 1.0;
        QTest::newRow("locked shift zooms both")
            << 120 << int(Qt::ShiftModifier) << 1 << 2.0 << 2.0;
        QTest::newRow("locked ctrl zooms both")
            << 120 << int(Qt::ControlModifier) << 1 << 2.0 << 2.0;
    }
    void wheelKeepsThePointUnderThePointer() {
        QFETCH(int, delta);
        QFETCH(int, modifiers);
        QFETCH(int, lockSize);
        QFETCH(double, factorX);
        QFETCH(double, factorY);
        // The centre is off the origin and world (2, 1) is off the centre, so a zoom about the
        // centre rather than the pointer would move that point and fail the check.
        SettingsRecord view = ViewOf(0.5, -0.25);
        view.LockSize = lockSize;
        const QSize size(600, 400);
        // The pixel where world (2, 1) lies.
        const QPointF pixel((2 - view.XMin) / (view.XMax - view.XMin) * 600,
                            (view.YMax - 1) / (view.YMax - view.YMin) * 400);
        const double width = view.XMax - view.XMin, height = view.YMax - view.YMin;

        // The world point comes from the same pixel the check maps afterwards. WheelZoom turns
        // delta, modifiers and lock into the zoom that ZoomAbout applies around that point.
        const QPointF world = PixelToWorld(view, pixel, size);
        ZoomAbout(view, world.x(), world.y(),
                  WheelZoom(delta, Qt::KeyboardModifiers(modifiers), lockSize));
        Recompute(view);

        // The point under the pointer stays put: the unchanged pixel must map back to (2, 1)
        // within 1e-9 once the rectangle is recomputed.
        const QPointF after = PixelToWorld(view, pixel, size);
        QVERIFY(std::abs(after.x() - 2) < 1e-9);
        QVERIFY(std::abs(after.y() - 1) < 1e-9);
        QCOMPARE(view.GridSize, 600 * factorX);
        QCOMPARE(view.GridSizeY, 600 * factorY);
        QVERIFY(std::abs((view.XMax - view.XMin) - width / factorX) < 1e-9);
        QVERIFY(std::abs((view.YMax - view.YMin) - height / factorY) < 1e-9);
    }

    // Expected centres follow from the 20 by 10 view. Arrows move 15% of a span: up and down 1.5,
    // left and right 3. Home and End move a whole width (1 − 20 = −19, 1 + 20 = 21), and the page
    // keys a whole height (2 + 10 = 12). Plus and equals double a scale, minus halves it, and 0
    // returns to the origin with both scales at 600.
    void keys_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("lockSize");
        QTest::addColumn<double>("centreX");
        QTest::addColumn<double>("centreY");
        QTest::addColumn<double>("gridSize");
        QTest::addColumn<double>("gridSizeY");
        // The view is 20 x 10 units around (1, 2), both scales 600.
        QTest::newRow("up") << int(Qt::Key_Up) << 0 << 1 << 1.0 << 3.5 << 600.0 << 600.0;
        QTest::newRow("down") << int(Qt::Key_Down) << 0 << 1 << 1.0 << 0.5 << 600.0 << 600.0;
        QTest::newRow("left") << int(Qt::Key_Left) << 0 << 1 << -2.0 << 2.0 << 600.0 << 600.0;
        QTest::newRow("right") << int(Qt::Key_Right) << 0 << 1 << 4.0 << 2.0 << 600.0 << 600.0;
        QTest::newRow("home") << int(Qt::Key_Home) << 0 << 1 << -19.0 << 2.0 << 600.0 << 600.0;
        QTest::newRow("end") << int(Qt::Key_End) << 0 << 1 << 21.0 << 2.0 << 600.0 << 600.0;
        QTest::newRow("page up") << int(Qt::Key_PageUp) << 0 << 1 << 1.0 << 12.0 << 600.0 << 600.0;
        QTest::newRow("page down")
            << int(Qt::Key_PageDown) << 0 << 1 << 1.0 << -8.0 << 600.0 << 600.0;
        QTest::newRow("equals") << int(Qt::Key_Equal) << 0 << 1 << 1.0 << 2.0 << 1200.0 << 1200.0;
        QTest::newRow("keypad plus")
            << int(Qt::Key_Plus) << int(Qt::KeypadModifier) << 1 << 1.0 << 2.0 << 1200.0 << 1200.0;
        QTest::newRow("minus") << int(Qt::Key_Minus) << 0 << 1 << 1.0 << 2.0 << 300.0 << 300.0;
        // Alt acts like Shift here: with the size unlocked, only GridSizeY doubles.
        QTest::newRow("alt plus zooms y")
            << int(Qt::Key_Plus) << int(Qt::AltModifier) << 0 << 1.0 << 2.0 << 600.0 << 1200.0;
        QTest::newRow("shift plus zooms y")
            << int(Qt::Key_Plus) << int(Qt::ShiftModifier) << 0 << 1.0 << 2.0 << 600.0 << 1200.0;
        // Shift with the main keyboard's "-" and "=" keys arrives as "_" and "+".
        QTest::newRow("shift minus zooms y out")
            << int(Qt::Key_Underscore) << int(Qt::ShiftModifier) << 0 << 1.0 << 2.0 << 600.0
            << 300.0;
        QTest::newRow("shift equals zooms y in")
            << int(Qt::Key_Plus) << int(Qt::ShiftModifier) << 0 << 1.0 << 2.0 << 600.0 << 1200.0;
        QTest::newRow("locked shift minus zooms both")
            << int(Qt::Key_Underscore) << int(Qt::ShiftModifier) << 1 << 1.0 << 2.0 << 300.0
            << 300.0;
        // With Ctrl and Shift together only y zooms, so Shift decides the axis over Ctrl.
        QTest::newRow("ctrl shift minus zooms y")
            << int(Qt::Key_Underscore) << int(Qt::ShiftModifier | Qt::ControlModifier) << 0 << 1.0
            << 2.0 << 600.0 << 300.0;
        QTest::newRow("ctrl minus zooms x")
            << int(Qt::Key_Minus) << int(Qt::ControlModifier) << 0 << 1.0 << 2.0 << 300.0 << 600.0;
        QTest::newRow("locked shift plus")
            << int(Qt::Key_Plus) << int(Qt::ShiftModifier) << 1 << 1.0 << 2.0 << 1200.0 << 1200.0;
        QTest::newRow("zero resets") << int(Qt::Key_0) << 0 << 1 << 0.0 << 0.0 << 600.0 << 600.0;
    }
    // The rectangle is set by hand rather than through Recompute, giving the exact 20 by 10 span
    // the table's moves are worked from. Every row must report ViewChanged.
    void keys() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, lockSize);
        SettingsRecord view;
        view.LockSize = lockSize;
        view.CentreX = 1;
        view.CentreY = 2;
        view.XMin = -9;
        view.XMax = 11;
        view.YMin = -3;
        view.YMax = 7;
        QCOMPARE(ApplySurfaceKey(view, key, Qt::KeyboardModifiers(modifiers)),
                 KeyResult::ViewChanged);
        QTEST(view.CentreX, "centreX");
        QTEST(view.CentreY, "centreY");
        QTEST(view.GridSize, "gridSize");
        QTEST(view.GridSizeY, "gridSizeY");
    }

    // Neither Space nor an unknown key may touch the view, so scale and centre keep their defaults
    // afterwards.
    void spaceTogglesThePanelAndOtherKeysAreLeft() {
        SettingsRecord view;
        QCOMPARE(ApplySurfaceKey(view, Qt::Key_Space, Qt::NoModifier), KeyResult::TogglePanel);
        QCOMPARE(ApplySurfaceKey(view, Qt::Key_A, Qt::NoModifier), KeyResult::Ignored);
        // A layout whose "_" needs no Shift: that key is not the minus key.
        QCOMPARE(ApplySurfaceKey(view, Qt::Key_Underscore, Qt::NoModifier), KeyResult::Ignored);
        QCOMPARE(view.GridSize, 600.0);
        QCOMPARE(view.CentreX, 0.0);
    }

    // From the Cartesian default, a switch turns the rectangular grid off and the polar grid, axes
    // and scale on. A second switch restores the original Cartesian flags and turns the polar ones
    // off. With both grids on, a switch lands in the polar frame.
    void switchingFrames() {
        SettingsRecord s;  // the Cartesian default
        const SettingsRecord original = s;
        SwitchFrames(s);
        QCOMPARE(s.ShowGrid, 0);
        QCOMPARE(s.ShowPolarGrid, 1);
        QCOMPARE(s.ShowPolarAxes, 1);
        QCOMPARE(s.ShowPolarScale, 1);
        SwitchFrames(s);
        QCOMPARE(s.ShowGrid, original.ShowGrid);
        QCOMPARE(s.ShowAxesX, original.ShowAxesX);
        QCOMPARE(s.ShowScaleY, original.ShowScaleY);
        QCOMPARE(s.ShowPolarGrid, 0);
        QCOMPARE(s.ShowPolarScale, 0);

        SettingsRecord mixed;
        mixed.ShowPolarGrid = 1;  // grid and polar grid both on
        SwitchFrames(mixed);
        QCOMPARE(mixed.ShowGrid, 0);
        QCOMPARE(mixed.ShowPolarGrid, 1);
    }

    // Any centre and scale, even a y scale of 1e6, return to the origin and 600 on both axes.
    void resetView() {
        SettingsRecord view;
        view.CentreX = 5;
        view.GridSize = 37;
        view.GridSizeY = 1e6;
        ResetView(view);
        QCOMPARE(view.CentreX, 0.0);
        QCOMPARE(view.CentreY, 0.0);
        QCOMPARE(view.GridSize, 600.0);
        QCOMPARE(view.GridSizeY, 600.0);
    }

    // showType 0 gives Cartesian text and 1 polar. polarType 0 writes the angle as a multiple of
    // π, 1 in plain radians, and wei is the number of decimals. Trailing zeros drop (−0.50 shows
    // as −0.5) and ties go to even: 0.25 at one decimal gives 0.2, 2.5 at none gives 2. −0.2 at
    // none shows 0, not −0.
    void positionText_data() {
        QTest::addColumn<int>("showType");
        QTest::addColumn<int>("polarType");
        QTest::addColumn<int>("wei");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<QString>("text");
        QTest::newRow("cartesian")
            << 0 << 0 << 2 << 1.23456 << -0.5 << QStringLiteral("鼠标当前位置直角坐标(1.23,-0.5)");
        QTest::newRow("half to even")
            << 0 << 0 << 1 << 0.25 << 0.35 << QStringLiteral("鼠标当前位置直角坐标(0.2,0.4)");
        QTest::newRow("no decimals")
            << 0 << 0 << 0 << 2.5 << -0.2 << QStringLiteral("鼠标当前位置直角坐标(2,0)");
        QTest::newRow("negative x axis")
            << 1 << 0 << 2 << -2.0 << 0.0 << QStringLiteral("鼠标当前位置极坐标(2,1π)");
        QTest::newRow("positive y axis")
            << 1 << 0 << 2 << 0.0 << 3.0 << QStringLiteral("鼠标当前位置极坐标(3,0.5π)");
        // The angle of (0, −1) appears as 3π/2 ≈ 4.712 rather than −π/2, and (−2, 0) shows as 1π.
        QTest::newRow("negative y axis plain")
            << 1 << 1 << 3 << 0.0 << -1.0 << QStringLiteral("鼠标当前位置极坐标(1,4.712)");
        QTest::newRow("origin") << 1 << 1 << 2 << 0.0 << 0.0
                                << QStringLiteral("鼠标当前位置极坐标(0,0)");
    }
    void positionText() {
        QFETCH(int, showType);
        QFETCH(int, polarType);
        QFETCH(int, wei);
        QFETCH(double, x);
        QFETCH(double, y);
        SettingsRecord s;
        s.MouseShowType = showType;
        s.MouseShowPolarType = polarType;
        s.Wei = wei;
        QTEST(PositionText(s, x, y), "text");
    }
};

// No GUI application is started: every call here works on a SettingsRecord and plain values.
QTEST_GUILESS_MAIN(NavigationTest)
#include "navigation_test.moc"
