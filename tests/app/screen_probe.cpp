// Screen checks for the real-window test, run on the X display under test:
//   screen_probe grab OUT.png            saves the whole screen
//   screen_probe pixel IMAGE X Y         prints the colour of a pixel as #rrggbb
//   screen_probe curve BEFORE AFTER #RRGGBB X0 Y0 X1 Y1
//       checks that the change between two screenshots painted a curve of that colour
//       across the rectangle (exit 0) or not (exit 1)
#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

int grab(const QString& path) {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return 2;
    return screen->grabWindow(0).save(path) ? 0 : 2;
}

// True when `now` is `colour` painted over `was` with some coverage: antialiased lines one
// pixel wide are seldom painted in their full colour.
bool paintedIn(QRgb was, QRgb now, QRgb colour) {
    const int b[3] = {qRed(was), qGreen(was), qBlue(was)};
    const int a[3] = {qRed(now), qGreen(now), qBlue(now)};
    const int c[3] = {qRed(colour), qGreen(colour), qBlue(colour)};
    int channel = 0;
    for (int k = 1; k < 3; ++k)
        if (std::abs(c[k] - b[k]) > std::abs(c[channel] - b[channel])) channel = k;
    if (std::abs(c[channel] - b[channel]) < 40) return false;
    const double t = double(a[channel] - b[channel]) / (c[channel] - b[channel]);
    if (t < 0.3 || t > 1.15) return false;
    for (int k = 0; k < 3; ++k)
        if (std::abs(a[k] - (b[k] + t * (c[k] - b[k]))) > 30) return false;
    return true;
}

int pixel(const QString& path, int x, int y) {
    const QImage image(path);
    if (!image.valid(x, y)) return 2;
    QTextStream(stdout) << QStringLiteral("#%1\n").arg(image.pixel(x, y) & 0xFFFFFF, 6, 16,
                                                       QLatin1Char('0'));
    return 0;
}

// Pixels that the change painted in the given colour: a curve across the area has
// them in nearly every column while covering little of it.
int curve(const QString& beforePath, const QString& afterPath, QRgb colour, const QRect& area) {
    const QImage before = QImage(beforePath).convertToFormat(QImage::Format_RGB32);
    const QImage after = QImage(afterPath).convertToFormat(QImage::Format_RGB32);
    if (before.isNull() || before.size() != after.size()) return 2;
    const QRect region = area.intersected(after.rect());
    int pixels = 0, columns = 0;
    for (int x = region.left(); x <= region.right(); ++x) {
        bool inColumn = false;
        for (int y = region.top(); y <= region.bottom(); ++y) {
            const QRgb now = after.pixel(x, y);
            if (now != before.pixel(x, y) && paintedIn(before.pixel(x, y), now, colour)) {
                ++pixels;
                inColumn = true;
            }
        }
        columns += inColumn;
    }
    QTextStream(stdout) << QStringLiteral("colour #%1: %2 pixels in %3 of %4 columns\n")
                               .arg(colour & 0xFFFFFF, 6, 16, QLatin1Char('0'))
                               .arg(pixels)
                               .arg(columns)
                               .arg(region.width());
    const bool acrossTheArea = columns >= region.width() * 8 / 10;
    const bool thin = pixels < region.width() * region.height() / 10;
    return acrossTheArea && thin ? 0 : 1;
}

}  // namespace

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    if (args.size() == 3 && args[1] == u"grab") return grab(args[2]);
    if (args.size() == 5 && args[1] == u"pixel")
        return pixel(args[2], args[3].toInt(), args[4].toInt());
    if (args.size() == 9 && args[1] == u"curve")
        return curve(args[2], args[3], QColor::fromString(args[4]).rgb(),
                     QRect(QPoint(args[5].toInt(), args[6].toInt()),
                           QPoint(args[7].toInt(), args[8].toInt())));
    std::fputs(
        "usage: screen_probe grab OUT.png | pixel IMAGE X Y |"
        " curve BEFORE AFTER #RRGGBB X0 Y0 X1 Y1\n",
        stderr);
    return 2;
}
