/*
 * Runs the command-line render subcommand through RunCli with its own environment and checks the
 * files it writes, its exit codes and its error text. The fixture writes a one-function document,
 * y = x/4 in colour 255 over an open range, into a temporary folder, and each run points the user
 * data and config folders there. Exit code 0 means a picture was written, 1 a user error in the
 * program's own message, and 2 a usage error with the usage line. Tests of refused runs also check
 * that no output file is left behind.
 */
#include "cli_runner.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct RenderCli : testing::Test {
    RenderCli() {
        QFile doc(temp("doc.krx"));
        EXPECT_TRUE(doc.open(QIODevice::WriteOnly));
        // Begin and end are written just under the largest double, leaving the range open; colour
        // 255 is what reddish() looks for.
        doc.write(
            "<?xml version=\"2.0\" encoding=\"utf-8\"?>\r\n<KR>\r\n<version/9>\r\n<template/>\r\n"
            "<count/1>\r\n<func>\r\n<def/y=x/4>\r\n<begin/-1.79769313486231E+308>"
            "<end/1.79769313486231E+308><a/0>\r\n<prop>\r\n<show/1>\r\n<colour/255>\r\n"
            "<width/3>\r\n<draw/1>\r\n</prop></func>\r\n</KR>\r\n");
    }
    // User folders of its own: no stored settings or startup module of the machine's user.
    CliResult run(QStringList arguments) {
        // The subcommand name goes first, so tests pass only its own arguments.
        arguments.prepend(QStringLiteral("render"));
        return RunCli(arguments, {QStringLiteral("XDG_DATA_HOME=") + dir.path(),
                                  QStringLiteral("XDG_CONFIG_HOME=") + dir.path(),
                                  QStringLiteral("AppData=")});
    }
    // All paths lie in the temporary folder, which QTemporaryDir removes along with the fixture.
    QString temp(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }
    QTemporaryDir dir;
};

bool dark(QRgb pixel) {
    // Axes are drawn dark, and a gray value under 100 separates them from the white background.
    return qGray(pixel) < 100;
}
bool reddish(QRgb pixel) {
    return qRed(pixel) > 200 && qGreen(pixel) < 120 && qBlue(pixel) < 120;
}

TEST_F(RenderCli, DrawsTheStartUpViewAtTheDefaultSize) {
    const CliResult r = run({temp("doc.krx"), QStringLiteral("-o"), temp("out.png")});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QImage picture(temp("out.png"));
    // Without --size the picture is 1280 by 800.
    ASSERT_EQ(picture.size(), QSize(1280, 800));
    // The bottom-left corner, away from the axes and the curve, is background white.
    EXPECT_EQ(picture.pixel(3, 799), qRgb(255, 255, 255));
    // Origin at the centre, 40 pixels a unit: the y axis at column 640, y = x/4 through
    // (8, 2), that is pixel (960, 320).
    EXPECT_TRUE(dark(picture.pixel(640, 700)));
    EXPECT_TRUE(reddish(picture.pixel(960, 320)));
}

TEST_F(RenderCli, OptionsAnywhereMoveAndScaleTheView) {
    // Options come before, between and after the document, and --size takes its value after '=' as
    // well as in the next argument.
    const CliResult r =
        run({QStringLiteral("--scale"), QStringLiteral("1200,600"), QStringLiteral("-o"),
             temp("out.bmp"), QStringLiteral("--centre"), QStringLiteral("-2,1"), temp("doc.krx"),
             QStringLiteral("--size=400x300"), QStringLiteral("--defaults")});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    // A scale of 1200,600 twips a unit at 15 twips a pixel gives 80 and 40 pixels; the y axis is 2
    // units right of centre, 200 + 2 * 80 = 360, and the x axis 1 unit below, 150 + 40 = 190.
    const QImage picture(temp("out.bmp"));
    ASSERT_EQ(picture.size(), QSize(400, 300));
    // 80 pixels a unit along x, 40 along y; (-2, 1) at (200, 150): the y axis at column
    // 360, the x axis at row 190.
    EXPECT_TRUE(dark(picture.pixel(360, 20)));
    EXPECT_TRUE(dark(picture.pixel(100, 190)));
    // Column 200 is x = -2, where no axis runs, so its pixel at row 20 is not dark.
    EXPECT_FALSE(dark(picture.pixel(200, 20)));
}

TEST_F(RenderCli, EveryExtensionWritesAFileOtherToolsRead) {
    // Each raster and icon format must read back through QImageReader, which checks the bytes and
    // not just the exit code.
    for (const char* name : {"a.png", "a.gif", "a.bmp", "a.jpg", "a.jpeg", "a.jfif", "a.tif",
                             "a.tiff", "a.ico", "a.svg"}) {
        const CliResult r = run({temp("doc.krx"), QStringLiteral("-o"), temp(name),
                                 QStringLiteral("--size"), QStringLiteral("200x100")});
        ASSERT_EQ(r.exitCode, 0) << name << r.err.toStdString();
        QImageReader reader(temp(name));
        EXPECT_FALSE(reader.read().isNull()) << name << reader.errorString().toStdString();
    }
    // QImageReader does not read PDF, so the file is checked by its header instead; this run uses
    // the default size.
    const CliResult r = run({temp("doc.krx"), QStringLiteral("-o"), temp("a.pdf")});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    QFile pdf(temp("a.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.readAll().startsWith("%PDF-"));
}

TEST_F(RenderCli, UserErrorsInTheProgramsWords) {
    // A missing document is a user error: exit 1 with the program's message for a file that cannot
    // be opened.
    CliResult r = run({temp("missing.krx"), QStringLiteral("-o"), temp("out.png")});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains(u"打开文件失败!")) << r.err.toStdString();

    // An unknown extension is also exit 1, not a usage error, with the export-failure message, and
    // no file of that name is created.
    r = run({temp("doc.krx"), QStringLiteral("-o"), temp("out.xyz")});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains(u"导出图像失败!")) << r.err.toStdString();
    EXPECT_FALSE(QFile::exists(temp("out.xyz")));
}

TEST_F(RenderCli, ACollapsedViewIsRefusedAsAScaleOutOfRange) {
    // At a centre of 1e18 doubles are 128 apart while a pixel is 0.025 units, and a scale of 1e17
    // twips a unit makes a pixel 1.5e-16 units, under the spacing of doubles near 1, so
    // neighbouring pixels share a world x.
    const QList<QStringList> collapsed = {
        {QStringLiteral("--centre"), QStringLiteral("1e18,0")},
        {QStringLiteral("--centre"), QStringLiteral("1,1"), QStringLiteral("--scale"),
         QStringLiteral("1e17")},
    };
    for (const QStringList& view : collapsed) {
        const CliResult r =
            run(QStringList{temp("doc.krx"), QStringLiteral("-o"), temp("c.png")} + view);
        EXPECT_EQ(r.exitCode, 1) << view.join(u' ').toStdString();
        // The refusal must be the last line of the error text, and no picture may be written.
        EXPECT_TRUE(r.err.endsWith(QStringLiteral("你把坐标轴放得太大或太小了!\n")))
            << r.err.toStdString();
        EXPECT_FALSE(QFile::exists(temp("c.png")));
    }

    // Far out, but every pixel still has its own x: the x axis is drawn across.
    const CliResult r = run({temp("doc.krx"), QStringLiteral("-o"), temp("far.png"),
                             QStringLiteral("--centre"), QStringLiteral("1e12,0")});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QImage picture(temp("far.png"));
    EXPECT_TRUE(dark(picture.pixel(100, 400)));
}

TEST_F(RenderCli, UsageErrors) {
    const QString doc = temp("doc.krx"), out = temp("out.png");
    // Every usage failure must give exit 2 and the usage line; the result is returned so callers
    // can check more of the text.
    const auto expectUsage = [this](const QStringList& args) {
        SCOPED_TRACE(args.join(u' ').toStdString());
        const CliResult r = run(args);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_TRUE(r.err.contains(u"usage: curvista-cli render")) << r.err.toStdString();
        return r;
    };
    // Cases: no -o, no document, two documents, -o without a value, and an unknown option.
    for (const QStringList& args :
         QList<QStringList>{{doc},
                            {QStringLiteral("-o"), out},
                            {doc, doc, QStringLiteral("-o"), out},
                            {doc, QStringLiteral("-o")},
                            {doc, QStringLiteral("-o"), out, QStringLiteral("--frobnicate")}})
        expectUsage(args);

    // A refused value: the option is named with what it needs.
    const QList<std::pair<const char*, const char*>> refused = {
        {"--size", "0x100"}, {"--size", "100"},   {"--size", "40000x10"}, {"--size", "20000x20000"},
        {"--centre", "1"},   {"--centre", "a,b"}, {"--scale", "0"},       {"--scale", "1,2,3"},
    };
    // Cases: a zero side, a single side, a side or an area too large, a centre that is not two
    // numbers, a zero scale and a scale of three values.
    for (const auto& [option, value] : refused) {
        const QString name = QString::fromLatin1(option);
        const CliResult r =
            expectUsage({doc, QStringLiteral("-o"), out, name, QString::fromLatin1(value)});
        // The message must name the refused option followed by what it needs.
        EXPECT_TRUE(r.err.contains(name + QStringLiteral(" needs "))) << r.err.toStdString();
    }
}

}  // namespace
