/*
 * Checks ExportImage, which picks an encoder from the file's extension and writes the picture. For
 * SVG and PDF it calls the optional vector painter callback with the picture size; for raster
 * formats it does not. Also checked: GIF palette reduction, icon scaling, refusal of unknown
 * extensions without touching an existing file, and that every entry in ImageExportFilter maps to
 * a distinct encoder. Each fixture test writes into its own temporary folder.
 */
#include "platform/image_export.h"
#include "core/dialog_service.h"
#include "core/program_error.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QPaintDevice>
#include <QPainter>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A 320 x 200 drawing with a few colours, or with a gradient of many.
QImage drawing(bool manyColours) {
    QImage image(320, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // The gradient gives each pixel its own mix, so the picture has far more than 256 colours, as
    // the palette test requires.
    if (manyColours) {
        for (int x = 0; x < 320; ++x)
            for (int y = 0; y < 200; ++y)
                image.setPixel(x, y, qRgb(x % 256, y, (x * y) % 256));
    }
    painter.setPen(QPen(Qt::red, 3));
    painter.drawLine(10, 10, 300, 180);
    painter.fillRect(20, 150, 40, 30, Qt::blue);
    return image;
}

QSet<QRgb> coloursOf(const QImage& image) {
    QSet<QRgb> colours;
    // Converting first means a palette image read back from a GIF is compared by its real colour
    // values, not its indexes.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x)
            colours.insert(rgb.pixel(x, y));
    return colours;
}

class ExportTest : public testing::Test {
protected:
    // QTemporaryDir is removed with the fixture, so each test starts in an empty folder.
    QString path(const QString& name) const { return dir.filePath(name); }
    QTemporaryDir dir;
};

struct FormatCase {
    const char* file;
    const char* format;  // what QImageReader finds in the file
};

// Joins the temporary-folder fixture with one FormatCase per instantiation.
class ExportFormatTest : public ExportTest, public testing::WithParamInterface<FormatCase> {};

TEST_P(ExportFormatTest, WritesAFileThatReadsBack) {
    const QString file = path(QString::fromLatin1(GetParam().file));
    int vectorCalls = 0;
    // The callback counts its calls so the test can check that only vector formats use it.
    ExportImage(file, drawing(false), [&](QPaintDevice& device, QSize size) {
        ++vectorCalls;
        EXPECT_EQ(size, QSize(320, 200));
        QPainter painter(&device);
        painter.setPen(Qt::red);
        painter.drawLine(0, 0, 320, 200);
        painter.drawText(20, 20, QStringLiteral("x"));
    });
    QImageReader reader(file);
    const QByteArray format = reader.format();
    EXPECT_EQ(format, GetParam().format);
    const QImage back = reader.read();
    ASSERT_FALSE(back.isNull()) << reader.errorString().toStdString();
    // SVG must draw through the callback exactly once; every raster format must never call it.
    EXPECT_EQ(vectorCalls, format == "svg" ? 1 : 0);
    if (format == "ico") {
        // 320 x 200 scaled down to a 256-pixel width keeps the aspect ratio: 200 x 256 / 320 =
        // 160.
        EXPECT_EQ(back.size(), QSize(256, 160)) << "icons are at most 256 pixels a side";
    } else if (format == "svg") {
        // Qt reads millimetres at 90 dpi, the generator (like browsers) writes them at 96.
        QFile svg(file);
        ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
        EXPECT_TRUE(svg.readAll().contains("viewBox=\"0 0 320 200\""));
    } else {
        EXPECT_EQ(back.size(), QSize(320, 200));
    }
}

INSTANTIATE_TEST_SUITE_P(Extensions, ExportFormatTest,
                         testing::Values(FormatCase{"a.png", "png"}, FormatCase{"a.PNG", "png"},
                                         FormatCase{"a.bmp", "bmp"}, FormatCase{"a.jpg", "jpeg"},
                                         FormatCase{"a.jpeg", "jpeg"}, FormatCase{"a.jfif", "jpeg"},
                                         FormatCase{"a.gif", "gif"}, FormatCase{"a.tif", "tiff"},
                                         FormatCase{"a.tiff", "tiff"}, FormatCase{"a.ico", "ico"},
                                         FormatCase{"a.svg", "svg"}),
                         [](const auto& info) {
                             std::string name = info.param.file;
                             // Test names may hold only letters, digits and underscores, so the
                             // dot is replaced: "a.png" becomes "a_png". Case is kept, so "a_PNG"
                             // stays a separate name.
                             name[1] = '_';
                             return name;
                         });

// Every format written is offered, and a name typed without an extension under any entry
// gets one that the export writes in that entry's format.
TEST(ExportFilter, OffersEveryFormatWritten) {
    QList<ImageEncoder> offered;
    // Entries are separated by ";;" as in Qt file dialog filters.
    for (const QString& entry : ImageExportFilter().split(QStringLiteral(";;"))) {
        SCOPED_TRACE(entry.toStdString());
        const std::optional<ImageEncoder> typed =
            EncoderForPath(WithFilterSuffix(QStringLiteral("/tmp/picture"), entry));
        ASSERT_TRUE(typed);
        // Two entries resolving to the same encoder would fail here.
        EXPECT_FALSE(offered.contains(*typed)) << "one entry per format";
        offered.append(*typed);
        // Captures each "*.ext" pattern in the entry; every listed extension must map to the same
        // encoder as the entry's default suffix.
        static const QRegularExpression pattern(QStringLiteral("\\*(\\.\\w+)"));
        for (const auto& match : pattern.globalMatch(entry))
            EXPECT_EQ(EncoderForPath(QStringLiteral("a") + match.captured(1)), typed);
    }
    // Relies on ImageEncoder counting from zero with Pdf last, so Pdf + 1 is the number of
    // encoders.
    EXPECT_EQ(offered.size(), int(ImageEncoder::Pdf) + 1) << "every encoder";
}

TEST_F(ExportTest, PdfIsAVectorDocumentOfThePictureSize) {
    const QString file = path(QStringLiteral("a.pdf"));
    int vectorCalls = 0;
    ExportImage(file, drawing(false), [&](QPaintDevice& device, QSize size) {
        ++vectorCalls;
        EXPECT_EQ(size, QSize(320, 200));
        QPainter painter(&device);
        painter.drawLine(0, 0, 320, 200);
    });
    EXPECT_EQ(vectorCalls, 1);
    QFile pdf(file);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF-"));
    // Trimming allows trailing whitespace after the end marker.
    EXPECT_TRUE(bytes.trimmed().endsWith("%%EOF"));
    // 320 x 200 pixels at 96 dpi are 240 x 150 points.
    EXPECT_TRUE(QString::fromLatin1(bytes).contains(
        QRegularExpression(QStringLiteral("/MediaBox \\[0 0 240(\\.0*)? 150(\\.0*)?\\]"))));
}

TEST_F(ExportTest, GifIsExactUpTo256Colours) {
    const QImage image = drawing(false);
    const QString file = path(QStringLiteral("exact.gif"));
    ExportImage(file, image);
    const QImage back(file);
    ASSERT_EQ(back.size(), image.size());
    // With only a few colours, GIF must reproduce every pixel exactly.
    EXPECT_EQ(back.convertToFormat(QImage::Format_RGB32),
              image.convertToFormat(QImage::Format_RGB32));
}

TEST_F(ExportTest, GifOfManyColoursHasAPaletteOf256) {
    const QImage image = drawing(true);
    // Guards the premise: if the picture had 256 colours or fewer, the check below would prove
    // nothing.
    ASSERT_GT(coloursOf(image).size(), 256);
    const QString file = path(QStringLiteral("many.gif"));
    ExportImage(file, image);
    const QImage back(file);
    ASSERT_EQ(back.size(), image.size());
    EXPECT_LE(coloursOf(back).size(), 256);
}

TEST_F(ExportTest, UnknownExtensionFailsAndLeavesTheFileAlone) {
    // The three names cover an unknown extension, no extension, and an extension that is not
    // offered for export.
    for (const QString& name :
         {QStringLiteral("a.xyz"), QStringLiteral("noextension"), QStringLiteral("a.emf")}) {
        const QString file = path(name);
        {
            QFile existing(file);
            ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
            // Known content lets the test see afterwards that the failed export left the file
            // untouched.
            existing.write("keep");
        }
        try {
            ExportImage(file, drawing(false));
            // Reached only when ExportImage returns without throwing.
            ADD_FAILURE() << "no error for " << name.toStdString();
        } catch (const ProgramError& error) {
            // Every failing name must produce the same error number and description.
            EXPECT_EQ(error.number(), 64021);
            EXPECT_EQ(error.description(), u"导出图像失败!"_qs);
        }
        QFile existing(file);
        ASSERT_TRUE(existing.open(QIODevice::ReadOnly));
        EXPECT_EQ(existing.readAll(), "keep");
    }
}

TEST_F(ExportTest, UnwritableFolderFails) {
    // The "missing" subfolder is not created, so opening the file fails and ExportImage throws.
    EXPECT_THROW(ExportImage(path(QStringLiteral("missing/a.png")), drawing(false)), ProgramError);
}

}  // namespace
