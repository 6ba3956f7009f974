/*
 * Checks the Qt-painter drawing surface on a 200 by 100 picture whose world window maps one unit
 * to one logical pixel, with world y growing upward. Each test builds a Picture, draws through the
 * surface's calls, takes picture() as a QImage and reads single pixels. Colours go in as integers
 * with red in the low byte, as Red and the green clears show, and come back as QRgb. The tests
 * cover clipping of far or invalid coordinates, device pixel ratio, opaque text boxes, font-size
 * measurement, pictures held across a clear, and the drag image a Renderer keeps after Init.
 */
#include "render/painter_surface.h"
#include "document/function_table.h"
#include "render/renderer.h"
#include "render/status_sink.h"
#include "settings/settings_record.h"

#include <gtest/gtest.h>

namespace {

constexpr int Red = 0x0000FF;

// Accepts any pixel where red clearly dominates, so partly covered or antialiased stroke pixels
// still pass where an exact comparison would fail.
bool isReddish(QRgb pixel) {
    return qRed(pixel) > 200 && qGreen(pixel) < 150 && qBlue(pixel) < 150;
}

// A 200 x 100 picture showing x in [0, 200], y in [0, 100]: one world unit per pixel.
struct Picture {
    explicit Picture(qreal ratio = 1) : surface(QSize(200, 100), ratio) {
        // World y = 100 is the top row and y = 0 the bottom, so world y maps to logical row 100 -
        // y.
        surface.setWorldWindow(0, 100, 200, 0);
        surface.clear(0xFFFFFF);
        surface.setPen(1, Red);
    }
    PainterSurface surface;
};

TEST(PainterSurface, LinesWithFarEndsAreClippedNotLost) {
    Picture p;
    PainterSurface& surface = p.surface;
    // A vertical line whose ends lie 1e14 pixels off the picture must still be drawn, clipped to
    // its visible part.
    EXPECT_TRUE(surface.drawLine(50.5, -1e14, 50.5, 1e14));
    // Coordinates beyond whole-pixel precision in a double, and NaN, make drawLine return false
    // instead of drawing.
    EXPECT_FALSE(surface.drawLine(0, 0, 1e300, 50)) << "beyond 2^53 pixels";
    EXPECT_FALSE(surface.drawLine(0, 0, NAN, 50));
    const QImage picture = surface.picture();
    EXPECT_TRUE(isReddish(picture.pixel(50, 50)));
    EXPECT_EQ(picture.pixel(120, 50), qRgb(255, 255, 255));
}

TEST(PainterSurface, HugeCirclesDrawTheirVisibleArc) {
    Picture p;
    PainterSurface& surface = p.surface;
    // A circle of radius 1e9 pixels about a centre far below whose top passes y = 50.
    EXPECT_TRUE(surface.drawEllipse(100, 50 - 1e9, 1e9, 1e9));
    const QImage picture = surface.picture();
    // Ninety pixels from the centre line the arc sags by only about 90^2 / 2e9 pixels, so the
    // stroke stays at world y = 50, row 50; either neighbouring row is accepted.
    EXPECT_TRUE(isReddish(picture.pixel(10, 49)) || isReddish(picture.pixel(10, 50)));
    EXPECT_TRUE(isReddish(picture.pixel(190, 49)) || isReddish(picture.pixel(190, 50)));
}

TEST(PainterSurface, DevicePixelRatioKeepsLogicalSizeAndDoublesPixels) {
    Picture p(2);
    PainterSurface& surface = p.surface;
    // Size queries stay logical: 200 pixels and 3000 twips, 15 twips a pixel, while picture() has
    // twice as many pixels each way.
    EXPECT_EQ(surface.pixelSize(), QSize(200, 100));
    EXPECT_EQ(surface.widthTwips(), 3000);
    surface.drawLine(0.5, 20, 199.5, 20);
    const QImage picture = surface.picture();
    EXPECT_EQ(picture.size(), QSize(400, 200));
    // A one-pixel pen covers two device rows exactly: crisp, not smeared over three.
    // World y = 20 is logical pixel row 80, device rows 160 and 161.
    const int row = 2 * (100 - 20);
    EXPECT_TRUE(isReddish(picture.pixel(100, row)));
    EXPECT_TRUE(isReddish(picture.pixel(100, row + 1)));
    EXPECT_EQ(picture.pixel(100, row - 1), qRgb(255, 255, 255));
    EXPECT_EQ(picture.pixel(100, row + 2), qRgb(255, 255, 255));
}

TEST(PainterSurface, OpaqueTextIsBoxedInTheBackground) {
    Picture p;
    PainterSurface& surface = p.surface;
    // A green background tells the opaque text box apart from both the white default and the red
    // line.
    surface.clear(0x00FF00);
    surface.setFontSize(12);
    surface.setTextColour(0);
    EXPECT_GT(surface.textWidth(QStringLiteral("abc")), 0);
    surface.setPen(20, Red);
    surface.drawLine(0, 50, 200, 50);
    surface.setTextTransparent(false);
    // Four spaces draw no glyphs, so green over the line at (12, 50) can only come from the opaque
    // box filled in the cleared colour.
    surface.drawText(10, 60, QStringLiteral("    "));
    const QImage picture = surface.picture();
    EXPECT_EQ(picture.pixel(12, 50), qRgb(0, 255, 0)) << "the box covers the line";
    // Past the four spaces the 20-pixel line is left untouched.
    EXPECT_TRUE(isReddish(picture.pixel(150, 50)));
}

TEST(PainterSurface, TextWidthsFollowTheFontSizeWhenMeasuredAgain) {
    Picture p;
    PainterSurface& surface = p.surface;
    const QString text = QStringLiteral("y=sin[x] 一阶导数");
    surface.setFontSize(12);
    const double small = surface.textWidth(text);
    surface.setFontSize(24);
    const double large = surface.textWidth(text);
    EXPECT_GT(large, 1.5 * small);
    surface.setFontSize(12);
    // Going back to 12 points must give exactly the first width, so a width measured at 24 points
    // is not handed back.
    EXPECT_EQ(surface.textWidth(text), small);
    EXPECT_LT(surface.textWidth(QStringLiteral("y")), small);
}

TEST(PainterSurface, ClearingLeavesAHeldPictureAsItWas) {
    Picture p(2);
    PainterSurface& surface = p.surface;
    surface.drawLine(0.5, 20, 199.5, 20);
    // A picture taken before clear keeps its stroke, while the new picture keeps the device size
    // and the ratio of 2.
    const QImage held = surface.picture();
    surface.clear(0x00FF00);
    const QImage cleared = surface.picture();
    // Device row 160 is world y = 20 at ratio 2.
    EXPECT_TRUE(isReddish(held.pixel(100, 160)));
    EXPECT_EQ(cleared.pixel(100, 160), qRgb(0, 255, 0));
    EXPECT_EQ(cleared.size(), QSize(400, 200));
    EXPECT_EQ(cleared.devicePixelRatio(), 2);
}

TEST(PainterSurface, InitKeepsTheFinishedPictureForDragging) {
    PainterSurface surface(QSize(200, 100), 2);
    SettingsRecord settings;
    FunctionTable table;
    StatusSink status;
    Renderer renderer(settings, table, surface, status);
    // Init renders the frame for empty settings and table and keeps it as the drag image, at
    // device size.
    renderer.Init();
    const QImage drag = renderer.DragImage();
    ASSERT_EQ(drag.size(), QSize(400, 200));
    EXPECT_EQ(drag, surface.picture());
    // Dragging paints the kept picture moved by a world offset over a cleared surface.
    surface.clear(0xFFFFFF);
    // Ten logical pixels at 15 twips each, divided by GridSize twips a unit, is the world shift of
    // ten pixels, so the kept pixel at device column 200 must reappear at column 220.
    surface.paintPicture(drag, 10 * 15 / settings.GridSize, 0);
    EXPECT_EQ(surface.picture().pixel(2 * 110, 2 * 20), drag.pixel(2 * 100, 2 * 20));
}

}  // namespace
