/*
 * Tests the conic-section dialog conversions: the text codes for each form, the step from the
 * circle, ellipse, hyperbola and parabola forms to the six general coefficients A to F, and the
 * way back through GeneralToSpecial, including its faults. Each conversion reports its results
 * only through a BoxWriter callback. Written records every call as "name=text" so a test can
 * compare the exact boxes and their order. Data-driven slots supply the rows that their matching
 * slots check.
 */
#include "dialogs/conic_forms.h"
#include "core/program_error.h"

#include <QtTest>

using namespace conic;

namespace {

// The boxes a conversion wrote, in order, as "name=text".
struct Written {
    QStringList boxes;
    // The lambda captures this, so the Written must stay alive and in place for as long as the
    // conversion may call the writer.
    BoxWriter writer() {
        return
            [this](QStringView box, const QString& text) { boxes << box.toString() + u'=' + text; };
    }
};

// Reads the first six entries as A to F in order; a list shorter than six is out of range.
GeneralCoefficients coefficients(const QList<double>& v) {
    return {v[0], v[1], v[2], v[3], v[4], v[5]};
}

}  // namespace

class ConicFormsTest : public QObject {
    Q_OBJECT

private slots:
    void codeTexts() {
        // A radius of 3 for centre (1,-2) gives the code "QC,1,-2,3".
        QCOMPARE(CircleCode(1, -2, 3), QStringLiteral("QC,1,-2,3"));
        // The expected texts show how numbers are formatted: -0.0 prints as "0", 1e20 as "1E+20",
        // and 1/3 to fifteen significant digits.
        QCOMPARE(EllipseCode(3, 2, 0.5, -0.0, 1), QStringLiteral("QE,3,2,0.5,0,1"));
        QCOMPARE(HyperbolaCode(1, 2, 3, 4, 2, 1, 0), QStringLiteral("QH,1,2,3,4,2,1,0"));
        QCOMPARE(ParabolaCode(2, 1, 0, 0, 1), QStringLiteral("QP,2,1,0,0,1"));
        QCOMPARE(GeneralCode({1, 0, 1, -2, 4, 1e20}, 0, 1),
                 QStringLiteral("Quad,1,0,1,-2,4,1E+20,0,1"));
        QCOMPARE(CircleCode(1.0 / 3, 0, 0), QStringLiteral("QC,0.333333333333333,0,0"));
    }

    void toGeneral_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("direction");
        QTest::addColumn<QList<double>>("values");  // a, b, r | a, b, h, k | p, h, k
        QTest::addColumn<QStringList>("general");   // A..F
        // For centre (1,-2) and radius 3, (x-1)²+(y+2)²=9 expands to x²+y²-2x+4y-4=0.
        QTest::newRow("circle 1,-2,3") << int(CircleTab) << 0 << QList<double>{1, -2, 3}
                                       << QStringList{"1", "0", "1", "-2", "4", "-4"};
        // Multiplying x²/9+y²/4=1 by 36 gives 4x²+9y²-36=0.
        QTest::newRow("ellipse 3,2") << int(EllipseTab) << 0 << QList<double>{3, 2, 0, 0}
                                     << QStringList{"4", "0", "9", "0", "0", "-36"};
        // Moving the centre to (1,-1) adds -8x+18y and raises F from -36 to 4+9-36=-23.
        QTest::newRow("ellipse moved") << int(EllipseTab) << 0 << QList<double>{3, 2, 1, -1}
                                       << QStringList{"4", "0", "9", "-8", "18", "-23"};
        QTest::newRow("hyperbola X") << int(HyperbolaTab) << 1 << QList<double>{1, 1, 0, 0}
                                     << QStringList{"1", "0", "-1", "0", "0", "-1"};
        // Expanding -4(x-1)²+(y-2)²-4 gives -4x²+y²+8x-4y-4.
        QTest::newRow("hyperbola Y") << int(HyperbolaTab) << 2 << QList<double>{2, 1, 1, 2}
                                     << QStringList{"-4", "0", "1", "8", "-4", "-4"};
        // With direction 1, -(y-3)²+4(x-1)=0 expands to -y²+4x+6y-13=0.
        QTest::newRow("parabola X") << int(ParabolaTab) << 1 << QList<double>{2, 1, 3}
                                    << QStringList{"0", "0", "-1", "4", "6", "-13"};
        QTest::newRow("parabola Y") << int(ParabolaTab) << 2 << QList<double>{2, 1, 3}
                                    << QStringList{"-1", "0", "0", "2", "4", "-13"};
    }

    // Each form converts to the expected coefficients and back to its own numbers.
    void toGeneral() {
        QFETCH(int, tab);
        QFETCH(int, direction);
        QFETCH(QList<double>, values);
        QFETCH(QStringList, general);
        Written written;
        switch (tab) {
            case CircleTab:
                // In this slot, direction is used only for hyperbolas and parabolas.
                CircleToGeneral(values[0], values[1], values[2], written.writer());
                break;
            case EllipseTab:
                EllipseToGeneral(values[0], values[1], values[2], values[3], written.writer());
                break;
            case HyperbolaTab:
                HyperbolaToGeneral(direction, values[0], values[1], values[2], values[3],
                                   written.writer());
                break;
            default:
                ParabolaToGeneral(direction, values[0], values[1], values[2], written.writer());
        }
        QStringList expected;
        const char* names[] = {"txA", "txB", "txC", "txD", "txE", "txF"};
        for (int i = 0; i < 6; ++i)
            expected << QString::fromLatin1(names[i]) + u'=' + general[i];
        QCOMPARE(written.boxes, expected);

        QList<double> coefficientValues;
        // Reusing the expected text as input makes the round trip depend only on what was written.
        for (const QString& text : general)
            coefficientValues << text.toDouble();
        Written back;
        const SpecialForm form = GeneralToSpecial(coefficients(coefficientValues), back.writer());
        QCOMPARE(int(form.tab), tab);
        QCOMPARE(form.direction, direction);
        // Returns NaN for a box that was never written; NaN never compares equal, so a missing box
        // fails the check.
        const auto value = [&back](const QString& box) {
            for (const QString& entry : back.boxes)
                if (entry.startsWith(box + u'=')) return entry.mid(box.size() + 1).toDouble();
            return qQNaN();
        };
        switch (tab) {
            case CircleTab:
                // QCOMPARE on lists of doubles uses plain equality, so each round trip must give
                // back exactly the starting numbers.
                QCOMPARE((QList<double>{value("txCA"), value("txCB"), value("txCR")}), values);
                break;
            case EllipseTab:
                QCOMPARE(
                    (QList<double>{value("txEA"), value("txEB"), value("txEX"), value("txEY")}),
                    values);
                break;
            case HyperbolaTab: {
                // Direction 1 reads the X-named semi-axis boxes and direction 2 the Y-named ones;
                // txHX and txHY are shared by both.
                const QString a = direction == 1 ? "txHXA" : "txHYA";
                const QString b = direction == 1 ? "txHXB" : "txHYB";
                QCOMPARE((QList<double>{value(a), value(b), value("txHX"), value("txHY")}), values);
                break;
            }
            default: {
                const QString p = direction == 1 ? "txPXP" : "txPYP";
                QCOMPARE((QList<double>{value(p), value("txPX"), value("txPY")}), values);
            }
        }
    }

    void toSpecial_data() {
        QTest::addColumn<QList<double>>("general");
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("direction");
        QTest::addColumn<QStringList>("boxes");
        // Dividing by 2 gives x²+2x+y²=0, which is (x+1)²+y²=1.
        QTest::newRow("2x²+2y²+4x=0 is the circle (-1,0) r 1")
            << QList<double>{2, 0, 2, 4, 0, 0} << int(CircleTab) << 0
            << QStringList{"txCA=-1", "txCB=0", "txCR=1"};
        QTest::newRow("4x²+9y²-36=0") << QList<double>{4, 0, 9, 0, 0, -36} << int(EllipseTab) << 0
                                      << QStringList{"txEA=3", "txEB=2", "txEX=0", "txEY=0"};
        // A hyperbola writes all four semi-axis boxes in this interleaved order, whichever
        // direction it chooses.
        QTest::newRow("-x²+y²-1=0")
            << QList<double>{-1, 0, 1, 0, 0, -1} << int(HyperbolaTab) << 2
            << QStringList{"txHXA=1", "txHYB=1", "txHYA=1", "txHXB=1", "txHX=0", "txHY=0"};
        // x²-y²=0 still counts as a hyperbola, but with direction 0 and every box at 0.
        QTest::newRow("M = 0 leaves the direction")
            << QList<double>{1, 0, -1, 0, 0, 0} << int(HyperbolaTab) << 0
            << QStringList{"txHXA=0", "txHYB=0", "txHYA=0", "txHXB=0", "txHX=0", "txHY=0"};
        // y²=4x fits (y-k)²=2p(x-h) with p=2, and both p boxes get the same value.
        QTest::newRow("y²-4x=0") << QList<double>{0, 0, 1, -4, 0, 0} << int(ParabolaTab) << 1
                                 << QStringList{"txPXP=2", "txPYP=2", "txPX=0", "txPY=0"};
        QTest::newRow("x²-4y=0") << QList<double>{1, 0, 0, 0, -4, 0} << int(ParabolaTab) << 2
                                 << QStringList{"txPXP=2", "txPYP=2", "txPX=0", "txPY=0"};
    }

    void toSpecial() {
        QFETCH(QList<double>, general);
        QFETCH(int, tab);
        QFETCH(int, direction);
        QFETCH(QStringList, boxes);
        Written written;
        const SpecialForm form = GeneralToSpecial(coefficients(general), written.writer());
        QCOMPARE(int(form.tab), tab);
        QCOMPARE(form.direction, direction);
        QCOMPARE(written.boxes, boxes);
    }

    void faults_data() {
        QTest::addColumn<QList<double>>("general");
        QTest::addColumn<int>("number");
        QTest::addColumn<QStringList>("writtenBefore");
        // Any B term fails at once with 62001, before a box is written.
        QTest::newRow("xy term") << QList<double>{1, 1, 1, 0, 0, 0} << 62001 << QStringList{};
        QTest::newRow("x²+y²+1=0 has no real points")
            << QList<double>{1, 0, 1, 0, 0, 1} << 5 << QStringList{"txCA=0", "txCB=0"};
        QTest::newRow("straight line: A = C = 0")
            << QList<double>{0, 0, 0, 1, 1, 0} << 11 << QStringList{};
        // With D=0, y²+2y+1=0 writes both p boxes as 0 and then fails with 11.
        QTest::newRow("parabola with D = 0")
            << QList<double>{0, 0, 1, 0, 2, 1} << 11 << QStringList{"txPXP=0", "txPYP=0"};
        // The centre still fits in a double, since -1e300/(2·1e300) gives -0.5, but the radius
        // step then fails with 6.
        QTest::newRow("overflowing coefficients") << QList<double>{1e300, 0, 1e300, 1e300, 0, 0}
                                                  << 6 << QStringList{"txCA=-0.5", "txCB=0"};
    }

    // A fault stops the conversion with its number; the boxes written before it stay written.
    void faults() {
        QFETCH(QList<double>, general);
        QFETCH(int, number);
        QFETCH(QStringList, writtenBefore);
        Written written;
        try {
            GeneralToSpecial(coefficients(general), written.writer());
            // Reached only when the conversion returns normally, which marks the row as failed.
            QFAIL("no fault");
        } catch (const ProgramError& error) {
            QCOMPARE(error.number(), number);
            QVERIFY(!error.description().isEmpty());
        }
        // Checked after the catch so that partial output is verified on the fault path.
        QCOMPARE(written.boxes, writtenBefore);
    }
};

// Uses a non-GUI application object because the tests drive the conversion functions only, not
// widgets.
QTEST_GUILESS_MAIN(ConicFormsTest)
#include "conic_forms_test.moc"
