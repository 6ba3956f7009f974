/*
 * Pure functions over the SettingsRecord that holds the view: the centre, the per-axis grid sizes,
 * the visible world bounds, the frame flags and the read-out options. They only change fields;
 * redrawing is left to the caller. Key and wheel zooms both pass through ModifiedZoom and DoZoom,
 * so the lock and modifier rules are shared. XMin to YMax are read as they stand, so moves and
 * pixel mapping are relative to the last drawn view.
 */
#include "app/navigation.h"

#include "core/number_text.h"

#include <QCoreApplication>

#include <cmath>

namespace {

constexpr double ResetScale = 600;
constexpr double PiValue = 3.14159265358979323846;

}  // namespace

QString RoundedNumber(double value, int places) {
    // A negative places value gives a scale below 1 and rounds to tens and beyond. Example: 0.125
    // with places 2 scales to 12.5, which rounds half to even to 12, giving 0.12.
    const double scale = std::pow(10.0, places);
    double scaled = value * scale;
    // A product that overflows, or an infinite or NaN input, falls back to the unrounded text.
    if (!std::isfinite(scaled)) return NumberText(value);
    double result = RoundHalfEven(scaled) / scale;
    // -0.0 compares equal to 0, so this replaces negative zero, as from -0.001 at 2 places.
    if (result == 0) result = 0;  // no "-0"
    return NumberText(result);
}

void DoZoom(SettingsRecord& view, double factorX, double factorY) {
    // A factor above 1 enlarges one unit on screen, which zooms in; the + key passes 2 and the -
    // key 0.5.
    view.GridSize *= factorX;
    view.GridSizeY *= factorY;
}

void ZoomAbout(SettingsRecord& view, double wx, double wy, ZoomFactors factors) {
    // Dividing the offset from (wx, wy) by the factor keeps that point fixed. Example: centre 10,
    // wx 0, factor 2 gives centre 5; the point was 10 units from the centre at the old scale and
    // is now 5 units at twice the scale, so it is the same distance on screen.
    view.CentreX = (view.CentreX - wx) / factors.x + wx;
    view.CentreY = (view.CentreY - wy) / factors.y + wy;
    DoZoom(view, factors.x, factors.y);
}

void ResetView(SettingsRecord& view) {
    view.CentreX = 0;
    view.CentreY = 0;
    view.GridSize = ResetScale;
    view.GridSizeY = ResetScale;
}

void SwitchFrames(SettingsRecord& s) {
    // The scale flags play no part in deciding the pure polar state.
    const bool purePolar =
        !s.ShowGrid && !s.ShowAxesX && !s.ShowAxesY && s.ShowPolarGrid && s.ShowPolarAxes;
    const int cartesian = purePolar ? 1 : 0;
    // All five Cartesian flags take one value and the three polar flags its complement, so
    // afterwards exactly one frame is shown.
    s.ShowAxesX = s.ShowAxesY = s.ShowGrid = s.ShowScaleX = s.ShowScaleY = cartesian;
    s.ShowPolarGrid = s.ShowPolarAxes = s.ShowPolarScale = 1 - cartesian;
}

ZoomFactors ModifiedZoom(double factor, Qt::KeyboardModifiers modifiers, bool lockSize,
                         bool altZoomsY) {
    ZoomFactors f{factor, factor};
    // LockSize keeps both axes equal whatever modifiers are held.
    if (lockSize) return f;
    // Shift is tested first, so Shift+Ctrl zooms y only. Alt counts only when altZoomsY is set,
    // and the wheel passes false.
    if (modifiers & Qt::ShiftModifier || (altZoomsY && modifiers & Qt::AltModifier))
        f.x = 1;
    else if (modifiers & Qt::ControlModifier)
        f.y = 1;
    return f;
}

ZoomFactors WheelZoom(int delta, Qt::KeyboardModifiers modifiers, bool lockSize) {
    // Example: delta 120 gives 2, -120 gives 0.5, and 60 from a fine-grained wheel gives about
    // 1.414.
    return ModifiedZoom(std::pow(2.0, delta / 120.0), modifiers, lockSize, false);
}

QPointF PixelToWorld(const SettingsRecord& view, QPointF pixel, QSize surfacePixels) {
    // A zero or negative size counts as 1, so the division never uses zero.
    const double w = surfacePixels.width() > 0 ? surfacePixels.width() : 1;
    const double h = surfacePixels.height() > 0 ? surfacePixels.height() : 1;
    // Pixel rows grow downwards, so row 0 maps to YMax.
    return {view.XMin + pixel.x() * (view.XMax - view.XMin) / w,
            view.YMax - pixel.y() * (view.YMax - view.YMin) / h};
}

KeyResult ApplySurfaceKey(SettingsRecord& view, int key, Qt::KeyboardModifiers modifiers) {
    // Taken from the last drawn bounds before any change below.
    const double w = view.XMax - view.XMin;
    const double h = view.YMax - view.YMin;
    const bool lock = view.LockSize != 0;
    switch (key) {
        case Qt::Key_Space:
            return KeyResult::TogglePanel;
        case Qt::Key_Plus:
        case Qt::Key_Equal: {
            const ZoomFactors f = ModifiedZoom(2, modifiers, lock, true);
            DoZoom(view, f.x, f.y);
            break;
        }
        case Qt::Key_Underscore:
            // Shift turns the minus key into "_"; on its own "_" is another key.
            if (!(modifiers & Qt::ShiftModifier)) return KeyResult::Ignored;
            [[fallthrough]];
        case Qt::Key_Minus: {
            const ZoomFactors f = ModifiedZoom(0.5, modifiers, lock, true);
            DoZoom(view, f.x, f.y);
            break;
        }
        case Qt::Key_0:
            ResetView(view);
            break;
        case Qt::Key_Up:
            // Example: a visible height of 10 moves the centre by 1.5.
            view.CentreY += 0.15 * h;
            break;
        case Qt::Key_Down:
            view.CentreY -= 0.15 * h;
            break;
        case Qt::Key_Left:
            view.CentreX -= 0.15 * w;
            break;
        case Qt::Key_Right:
            view.CentreX += 0.15 * w;
            break;
        case Qt::Key_Home:
            view.CentreX -= w;
            break;
        case Qt::Key_End:
            view.CentreX += w;
            break;
        case Qt::Key_PageUp:
            view.CentreY += h;
            break;
        case Qt::Key_PageDown:
            view.CentreY -= h;
            break;
        // Other keys leave the view untouched and report Ignored, so the caller can pass them on.
        default:
            return KeyResult::Ignored;
    }
    return KeyResult::ViewChanged;
}

QString PositionText(const SettingsRecord& s, double x, double y) {
    // Wei sets the decimal places for every value in the read-out.
    const int places = s.Wei;
    if (!s.MouseShowType)
        return QCoreApplication::translate("frmMain", "鼠标当前位置直角坐标(") +
               RoundedNumber(x, places) + u',' + RoundedNumber(y, places) + u')';
    const double r = std::sqrt(x * x + y * y);
    double theta = std::atan2(y, x);
    // atan2 yields (-π, π]; adding 2π moves negative angles into (π, 2π).
    if (theta < 0) theta += 2 * PiValue;
    // Adding 2π to a tiny negative angle, such as atan2(-1e-20, 1), rounds to exactly 2π in double
    // precision, which is folded back to 0.
    if (theta >= 2 * PiValue) theta = 0;
    // A nonzero MouseShowPolarType shows radians; zero shows a multiple of π, for example θ = π/2
    // at 2 places gives "0.5π".
    const QString angle = s.MouseShowPolarType ? RoundedNumber(theta, places)
                                               : RoundedNumber(theta / PiValue, places) + u'π';
    return QCoreApplication::translate("frmMain", "鼠标当前位置极坐标(") +
           RoundedNumber(r, places) + u',' + angle + u')';
}
