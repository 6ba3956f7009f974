/*
 * Each View row becomes one parameterised test. The fixture writes a one-curve document, and
 * render() writes the view's settings to a fresh store. render() then runs the render command with
 * the view's size, centre and scale, and hands the SVG to readTexts(). readTexts() walks the XML,
 * sums the shifts of nested g elements, and measures every text with QFontMetricsF to build its
 * box in picture pixels. The test body checks those boxes against the picture's edges and against
 * each other, and groups size-12 texts by their shared line to check they differ.
 */
#include "cli_runner.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QRectF>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

// Renders a table of views to SVG with curvista-cli and measures every text it wrote with
// the font it names: no two texts closer than 3 pixels, none cut by the picture's edge, and
// the labels along each axis all different.

using namespace Qt::StringLiterals;

namespace {

// MinGap is in picture pixels and is the least clear space apart() accepts between two boxes.
constexpr double MinGap = 3;

struct View {
    const char* name;
    int width, height;
    double centreX, centreY;
    // For example, px(40) = 600 twips per unit, which is 40 pixels per unit. Huge's 15000 / 1e19
    // puts 1000 pixels on 1e19 units, so its 1000-pixel width spans 1e19.
    double scaleX, scaleY;  // twips per unit; 15 twips make a pixel
    const char* settings;   // registry lines under the settings key
    int minLabels = 4;      // a small window may have room for a single grid line
};

struct SvgText {
    QString text;
    QRectF box;
    // x and y already include the shifts of all enclosing g elements.
    double x, y, size;  // as written: left end, baseline, pixel size
};

constexpr double px(double pixelsPerUnit) {
    // Converts pixels per unit to twips per unit at 15 twips a pixel, so px(10) = 150.
    return 15 * pixelsPerUnit;
}

// Each snippet is appended below the section header that render() writes, one "name" = type:value
// line per setting.
const char* const Pi = "\"ScalePiX\" = dword:1\n\"ScalePiY\" = dword:1\n";
const char* const Polar = "\"ShowPolarAxes\" = dword:1\n\"ShowPolarScale\" = dword:1\n";
const char* const Units = "\"UnitX\" = sz:\"km\"\n\"UnitY\" = sz:\"kg/m3\"\n";
const char* const Steps2 = "\"AxesStepX\" = sz:\"2\"\n\"AxesStepY\" = sz:\"2\"\n";
// Also moves AxesInitX to 0.25, so the X labels do not start at 0.
const char* const Steps100 =
    "\"AxesInitX\" = sz:\"0.25\"\n\"AxesStepX\" = sz:\"100\"\n\"AxesStepY\" = sz:\"100\"\n";

std::vector<View> views() {
    std::vector<View> table = {
        {"StartUp", 1280, 800, 0, 0, px(40), px(40), ""},
        {"FarRight", 800, 600, 1e5, 0, px(40), px(40), ""},
        {"FarCorner", 800, 600, -123456.789, 98765.4321, px(10), px(10), ""},
        {"FarCornerClose", 1000, 700, 1e5, -1e5, px(400), px(400), ""},
        {"FarFine", 1600, 900, 1e5 + 0.5, 3, px(4e6), px(40), ""},
        {"Huge", 1000, 800, 0, 0, 15000 / 1e19, 12000 / 1e19, ""},
        {"HugeOffOrigin", 600, 400, 3e19, -7e18, 15000 / 1e19, 15000 / 1e19, ""},
        {"Tiny", 1000, 800, 0, 0, 15000 / 1e-9, 12000 / 1e-9, ""},
        {"TinyOffOrigin", 1000, 800, 1, 1, 15000 / 1e-9, 12000 / 1e-9, ""},
        {"TinyAwayNarrow", 300, 300, 3.7, -2.2, 4500 / 1e-9, 4500 / 1e-9, ""},
        {"TinyLateDigits", 300, 300, 10000, 1000, 4500 / 1e-9, 4500 / 1e-9, ""},
        {"TinyLateDigitsWide", 1600, 1000, 1000, -1000, 24000 / 1e-9, 15000 / 1e-9, ""},
        {"UnequalWideX", 1200, 700, 0, 0, px(10), px(400), ""},
        {"UnequalTallY", 700, 1200, 0, 0, px(400), px(10), ""},
        {"TinyXHugeY", 900, 600, 2, 0, 13500 / 1e-9, 9000 / 1e19, ""},
        {"AxesNearBottomRight", 400, 300, -4.9, 3.625, px(40), px(40), ""},
        {"AxesNearTopLeft", 400, 300, 4.95, -3.7, px(40), px(40), ""},
        {"AxesOnTheEdges", 500, 300, 6.25, 3.75, px(40), px(40), Units},
        {"PiScaled", 800, 600, 0, 0, px(40), px(40), Pi},
        {"PiScaledFine", 1600, 900, -7, 2, px(400), px(250), Pi},
        {"PiScaledCoarse", 300, 300, 40, -40, px(10), px(10), Pi, 3},
        {"PolarScale", 800, 600, 3, 1, px(40), px(40), Polar},
        {"PolarScaleUnderPi", 1000, 600, 0, 0, px(25), px(25),
         "\"ScalePiX\" = dword:1\n\"ShowPolarScale\" = dword:1\n"},
        {"PolarScaleOnly", 600, 400, 2, 1, px(17), px(17),
         "\"ShowScaleX\" = dword:0\n\"ShowPolarScale\" = dword:1\n"},
        {"UnitsNarrow", 300, 400, 0, 0, px(33), px(33), Units},
        {"StepsOfTwo", 700, 500, 0, 0, px(37), px(37), Steps2},
        {"StepsOfHundred", 900, 600, 20, 0, px(11), px(11), Steps100},
    };
    // Every zoom from 10 to 400 pixels a unit, on the narrowest and the widest windows.
    for (const double pixels :
         {10.0, 11.0, 13.0, 17.0, 18.3, 25.0, 33.0, 50.0, 99.0, 130.0, 183.0, 250.0, 400.0}) {
        // This small window may show a single grid line per axis, so the least label count drops
        // to 1.
        table.push_back({"Zoom", 300, 300, 0.3, -0.2, px(pixels), px(pixels), "", 1});
        // The Y scale is 1.7 times the X scale, so the two axes are tested at different spacings
        // in one picture.
        table.push_back({"Zoom", 1600, 1000, -1e4, 1e4, px(pixels), px(pixels * 1.7), ""});
    }
    return table;
}

std::string viewName(const testing::TestParamInfo<View>& info) {
    // Appends the row index, because all the "Zoom" rows share one name and GoogleTest needs
    // distinct names.
    return info.param.name + std::to_string(info.index);
}

// The texts of the SVG in picture pixels, their boxes measured as the painter measured them.
std::vector<SvgText> readTexts(QIODevice& svg) {
    std::vector<SvgText> texts;
    // This is a stack of accumulated offsets, with the document level at zero. Each g pushes its
    // parent's offset plus its own shift, and its end tag pops it.
    std::vector<QPointF> offsets{QPointF()};
    QXmlStreamReader xml(&svg);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == u"g") {
            QPointF offset = offsets.back();
            const QString transform = xml.attributes().value(u"transform"_s).toString();
            if (transform.startsWith(u"matrix(")) {
                // Drops "matrix(" (7 characters) and the closing ")" to leave six numbers. A
                // missing number reads as 0 through value().
                const QStringList m = transform.mid(7).chopped(1).split(u',');
                EXPECT_EQ(m.mid(0, 4), (QStringList{u"1"_s, u"0"_s, u"0"_s, u"1"_s}))
                    << "a plain shift";
                // Adds the last two matrix entries, the translation, to the parent's offset.
                offset += QPointF(m.value(4).toDouble(), m.value(5).toDouble());
            }
            offsets.push_back(offset);
        } else if (xml.isEndElement() && xml.name() == u"g") {
            offsets.pop_back();
        } else if (xml.isStartElement() && xml.name() == u"text") {
            const QXmlStreamAttributes a = xml.attributes();
            SvgText t;
            t.x = a.value(u"x"_s).toDouble() + offsets.back().x();
            t.y = a.value(u"y"_s).toDouble() + offsets.back().y();
            t.size = a.value(u"font-size"_s).toDouble();
            QFont font(a.value(u"font-family"_s).toString());
            // QFont takes whole pixel sizes, so the written size is rounded, as with 11.6 → 12.
            font.setPixelSize(qRound(t.size));
            const QFontMetricsF metrics(font);
            // Reads through the text's end tag, so that end is never taken for the end of a g.
            t.text = xml.readElementText();
            // The top is the baseline minus the ascent, the width is the advance of the whole
            // string, and the height is the font's line height.
            t.box = QRectF(t.x, t.y - metrics.ascent(), metrics.horizontalAdvance(t.text),
                           metrics.height());
            texts.push_back(t);
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return texts;
}

bool apart(const QRectF& a, const QRectF& b) {
    // The slack keeps rounding noise from failing boxes that are exactly MinGap apart, such as
    // a.right() = 10 and b.left() = 13.
    const double slack = 1e-9;
    // Two boxes are apart when either one clears the other by MinGap horizontally or vertically.
    // Overlap along one axis alone is allowed.
    return a.right() + MinGap <= b.left() + slack || b.right() + MinGap <= a.left() + slack ||
           a.bottom() + MinGap <= b.top() + slack || b.bottom() + MinGap <= a.top() + slack;
}

std::string describe(const SvgText& t) {
    // Formats a text and its box for failure messages.
    return "\"" + t.text.toStdString() + "\" at (" + std::to_string(t.box.left()) + ", " +
           std::to_string(t.box.top()) + ") " + std::to_string(t.box.width()) + " x " +
           std::to_string(t.box.height());
}

class SvgLabels : public testing::TestWithParam<View> {
protected:
    // One curve, so that its legend line is among the texts.
    SvgLabels() {
        // The curve y=x/4 is drawn over the whole double range.
        QFile doc(dir.filePath(u"line.krx"_s));
        EXPECT_TRUE(doc.open(QIODevice::WriteOnly));
        doc.write(
            "<?xml version=\"2.0\" encoding=\"utf-8\"?>\r\n<KR>\r\n<version/9>\r\n<template/>\r\n"
            "<count/1>\r\n<func>\r\n<def/y=x/4>\r\n<begin/-1.79769313486231E+308>"
            "<end/1.79769313486231E+308><a/0>\r\n<prop>\r\n<show/1>\r\n<colour/255>\r\n"
            "<width/1>\r\n<draw/1>\r\n</prop></func>\r\n</KR>\r\n");
    }

    // The texts of the view's picture; the settings not named keep their defaults.
    std::vector<SvgText> render(const View& v) {
        // Rewrites the store for every view, with only the header and the view's lines, so each
        // render starts from the defaults.
        EXPECT_TRUE(QDir(dir.path()).mkpath(u"VQSoft/Curvista"_s));
        QFile store(dir.filePath(u"VQSoft/Curvista/registry.txt"_s));
        EXPECT_TRUE(store.open(QIODevice::WriteOnly));
        store.write(QByteArray("[HKEY_CURRENT_USER\\Software\\VQSoft\\Curvista\\Settings]\n") +
                    v.settings);
        store.close();
        const QString out = dir.filePath(u"view.svg"_s);
        // Centre and scale are printed with 17 significant digits, so the child reads back the
        // same doubles, such as 1e5 + 0.5.
        const CliResult r = RunCli(
            {u"render"_s, dir.filePath(u"line.krx"_s), u"-o"_s, out, u"--size"_s,
             QString::number(v.width) + u'x' + QString::number(v.height), u"--centre"_s,
             QString::number(v.centreX, 'g', 17) + u',' + QString::number(v.centreY, 'g', 17),
             u"--scale"_s,
             QString::number(v.scaleX, 'g', 17) + u',' + QString::number(v.scaleY, 'g', 17)},
            {u"XDG_DATA_HOME="_s + dir.path(), u"XDG_CONFIG_HOME="_s + dir.path(), u"AppData="_s});
        // These are EXPECT rather than ASSERT checks, so a failed render still reaches
        // readTexts(), which then reports what it could parse.
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        QFile svg(out);
        EXPECT_TRUE(svg.open(QIODevice::ReadOnly));
        return readTexts(svg);
    }
    QTemporaryDir dir;
};

TEST_P(SvgLabels, TextsKeepApartInsideThePictureAndNeighboursDiffer) {
    const View& v = GetParam();
    const std::vector<SvgText> texts = render(v);

    int labels = 0;
    // Labels along one axis share their baseline (x) or their left or right end (y).
    std::map<double, QStringList> rows, lefts, rights;
    for (const SvgText& t : texts) {
        // Every text, labels and axis letters alike, must lie fully inside the picture.
        EXPECT_GE(t.box.left(), 0) << describe(t);
        EXPECT_GE(t.box.top(), 0) << describe(t);
        EXPECT_LE(t.box.right(), v.width) << describe(t);
        EXPECT_LE(t.box.bottom(), v.height) << describe(t);
        if (t.size != 12) continue;  // the axis letters
        // Only size-12 texts count toward minLabels and the grouping checks.
        ++labels;
        // X labels share a baseline. Y labels share their left end when left-aligned, or their
        // right end when right-aligned.
        rows[t.y].append(t.text);
        lefts[t.x].append(t.text);
        // The right end is computed from a float width, so it is rounded to 1/1000 px first. For
        // example, 123.4561 and 123.4564 both land in 123.456.
        rights[std::round(t.box.right() * 1000) / 1000].append(t.text);
    }
    // Checks every pair of texts, labels, legend line and axis letters alike, against MinGap.
    for (std::size_t i = 0; i < texts.size(); ++i)
        for (std::size_t j = i + 1; j < texts.size(); ++j)
            EXPECT_TRUE(apart(texts[i].box, texts[j].box))
                << describe(texts[i]) << " and " << describe(texts[j]);

    EXPECT_GE(labels, v.minLabels);
    for (const auto* groups : {&rows, &lefts, &rights})
        for (const auto& [at, group] : *groups)
            EXPECT_EQ(QSet<QString>(group.begin(), group.end()).size(), group.size())
                << group.join(u'|').toStdString();
}

// Builds one test per row of views(), named by viewName().
INSTANTIATE_TEST_SUITE_P(Views, SvgLabels, testing::ValuesIn(views()), viewName);

}  // namespace
