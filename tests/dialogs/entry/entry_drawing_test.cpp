// A curve entered through each entry dialog, drawn and exported as a picture: it must
// appear in the colour picked in the dialog, where the curve runs.

#include "entry_test_support.h"

#include "dialogs/colour_label.h"
#include "dialogs/frm_func_add_func.h"
#include "dialogs/frm_func_add_param.h"
#include "dialogs/frm_func_add_poly.h"
#include "dialogs/frm_func_add_quad.h"
#include "platform/image_export.h"
#include "render/colour.h"
#include "render/painter_surface.h"
#include "render/renderer.h"
#include "render/status_sink.h"

#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <numbers>

namespace {

// 320 x 240 pixels at 600 twips per unit: x -4 .. 4, y -3 .. 3.
const QSize PicturePixels(320, 240);

// Picks the colour and a pen wide enough to have fully covered pixels under antialiasing,
// then adds the curve.
void finishEntry(QDialog& dialog, EntryFixture& f, int colour) {
    // The scripted dialog service answers the next colour request with this colour, so the click
    // on the label below takes it, and the table check later confirms it was stored.
    f.dialogs.queueColour(colour);
    QTest::mouseClick(Child<ColourLabel>(&dialog, "lbColour"), Qt::LeftButton);
    Retype(Child<QLineEdit>(&dialog, "txWidth"), QStringLiteral("3"));
    QTest::mouseClick(Child<QPushButton>(&dialog, "cmdAdd"), Qt::LeftButton);
    // Accepted means the add button stored the curve; if a check in the dialog refused the input,
    // the row fails here rather than at the picture.
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

// Enters one curve through the dialog of that kind.
void enterCurve(const QString& kind, EntryFixture& f, int colour) {
    if (kind == u"func") {
        frmFuncAddFunc dialog(f.context());
        // Mode 1 is y=f(x); the other dialogs need no Init call here.
        dialog.Init(1);
        dialog.show();
        // x/2+1 passes through the row's point: at x = 2 it gives 2/2+1 = 2.
        TypeText(Child<QLineEdit>(&dialog, "txIn"), QStringLiteral("x/2+1"));
        finishEntry(dialog, f, colour);
    } else if (kind == u"param") {
        frmFuncAddParam dialog(f.context());
        dialog.show();
        // An ellipse with half-axes 2 and 1.5 around the origin; the row's point is where it is at
        // t = π/4.
        TypeText(Child<QLineEdit>(&dialog, "txX"), QStringLiteral("2*cos[t]"));
        TypeText(Child<QLineEdit>(&dialog, "txY"), QStringLiteral("1.5*sin[t]"));
        finishEntry(dialog, f, colour);
    } else if (kind == u"poly") {
        frmFuncAddPoly dialog(f.context());
        dialog.show();
        // A segment from (-3, -2) to (3, 2) with slope 2/3, so x = 1.5 gives y = 1, the row's
        // point.
        Retype(Child<QLineEdit>(&dialog, "txXB"), QStringLiteral("-3"));
        Retype(Child<QLineEdit>(&dialog, "txYB"), QStringLiteral("-2"));
        Retype(Child<QLineEdit>(&dialog, "txXE"), QStringLiteral("3"));
        Retype(Child<QLineEdit>(&dialog, "txYE"), QStringLiteral("2"));
        finishEntry(dialog, f, colour);
    } else if (kind == u"quad") {
        frmFuncAddQuad dialog(f.context());
        dialog.show();
        Child<QTabWidget>(&dialog, "SSTab")->setCurrentIndex(0);  // circle
        // Centre (0.5, -0.5) and radius 2, so (2.5, -0.5) lies on the circle, straight right of
        // the centre.
        Retype(Child<QLineEdit>(&dialog, "txCA"), QStringLiteral("0.5"));
        Retype(Child<QLineEdit>(&dialog, "txCB"), QStringLiteral("-0.5"));
        Retype(Child<QLineEdit>(&dialog, "txCR"), QStringLiteral("2"));
        finishEntry(dialog, f, colour);
    } else {
        // Only the four kinds in the data table are handled.
        QFAIL("unknown dialog");
    }
}

// Draws the table, exports the picture as PNG and reads the file back.
QImage drawnAndExported(EntryFixture& f, const QString& path, QPoint* pixelOf = nullptr,
                        QPointF world = QPointF()) {
    // Each call builds its own surface and renderer from the fixture's current table, so the
    // before picture holds no curve and the after picture holds the one just entered.
    PainterSurface surface(PicturePixels);
    StatusSink status;
    Renderer renderer(f.settings, f.table, surface, status);
    renderer.Init();
    // The point is mapped by the same surface that draws, so it lands where the renderer puts that
    // world point; with the ranges above, one unit spans 40 pixels each way.
    if (pixelOf) *pixelOf = surface.toPixel(world.x(), world.y()).toPoint();
    ExportImage(path, surface.picture());
    // Reading the exported file back tests the export too, and converting to RGB32 gives pixel()
    // values that compare directly with the wanted QRgb.
    return QImage(path).convertToFormat(QImage::Format_RGB32);
}

// Counts pixels exactly equal to the colour inside an area, clipped to the image so a window near
// an edge reads nothing outside it; blended antialiased pixels do not count.
int pixelsOf(const QImage& image, int colour, const QRect& area) {
    const QRgb wanted = ColourToQColor(colour).rgb();
    const QRect inside = area.intersected(image.rect());
    int count = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            count += image.pixel(x, y) == wanted ? 1 : 0;
    return count;
}

}  // namespace

class EntryDrawingTest : public QObject {
    Q_OBJECT

private slots:
    void enteredCurveIsDrawnInItsColour_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("colour");
        QTest::addColumn<QPointF>("onCurve");  // a world point the curve passes through
        QTest::newRow("y=f(x)") << "func" << 0x2050E0 << QPointF(2, 2);
        QTest::newRow("parametric")
            << "param" << 0xC03010
            << QPointF(2 * std::cos(std::numbers::pi / 4), 1.5 * std::sin(std::numbers::pi / 4));
        QTest::newRow("polygon") << "poly" << 0x10B040 << QPointF(1.5, 1);
        QTest::newRow("circle") << "quad" << 0x9020A0 << QPointF(2.5, -0.5);
    }

    void enteredCurveIsDrawnInItsColour() {
        QFETCH(QString, kind);
        QFETCH(int, colour);
        QFETCH(QPointF, onCurve);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        EntryFixture f;
        f.settings.ShowFormulae = 0;  // the legend would show the colour without any curve

        const QImage before = drawnAndExported(f, dir.filePath(QStringLiteral("before.png")));
        QCOMPARE(before.size(), PicturePixels);
        // No pixel may have the curve's colour before entry, so any match afterwards comes from
        // the new curve.
        QCOMPARE(pixelsOf(before, colour, before.rect()), 0);

        enterCurve(kind, f, colour);
        QVERIFY(f.messages.shown().isEmpty());
        QCOMPARE(f.table.FunctionCount, 1);
        QCOMPARE(f.table[1].Colour, colour);

        QPoint at;
        const QImage after =
            drawnAndExported(f, dir.filePath(QStringLiteral("after.png")), &at, onCurve);
        // Counted over the whole picture, so this threshold does not depend on where the curve
        // runs.
        QVERIFY2(pixelsOf(after, colour, after.rect()) >= 50, "the curve is drawn at length");
        // A 7 x 7 window from at-(3,3) to at+(3,3) around the mapped point allows for rounding in
        // the mapping and for a pen only three pixels wide.
        QVERIFY2(pixelsOf(after, colour, QRect(at - QPoint(3, 3), QSize(7, 7))) > 0,
                 "the curve runs through its point");
    }
};

QTEST_MAIN(EntryDrawingTest)
#include "entry_drawing_test.moc"
