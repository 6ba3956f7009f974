/*
 * Writes the drawing to a file whose format is chosen by the extension. A QSaveFile is opened, and
 * the work is dispatched: GIF to EncodeGif, SVG and PDF to vector devices sized at 96 dpi, and
 * everything else to QImageWriter. The save file is committed only when the writer succeeded and
 * the device reports no error. Otherwise writing is cancelled, so an existing file stays as it
 * was, and ExportFailed is raised.
 */
#include "platform/image_export.h"

#include "core/error_table.h"
#include "core/messages.h"

#include <QCoreApplication>
#include <QImageWriter>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>

namespace {

// Logical pixels per inch for the vector outputs. The PDF page size is converted from this to
// points at 72 per inch.
constexpr int VectorDpi = 96;

// deviceIndependentSize divides by the device pixel ratio, so a high-DPI picture exports at its
// logical size.
QSize logicalSize(const QImage& picture) {
    return picture.deviceIndependentSize().toSize();
}

// With a painter callback, the callback draws the vectors. Without one, the raster is drawn scaled
// into the logical rectangle.
void paintVectorsOn(QPaintDevice& device, const QImage& picture, const VectorPainter& paint) {
    if (paint) {
        paint(device, logicalSize(picture));
        return;
    }
    QPainter painter(&device);
    painter.drawImage(QRectF(QPointF(0, 0), picture.deviceIndependentSize()), picture);
}

bool writeSvg(QSaveFile& file, const QImage& picture, const VectorPainter& paint) {
    QSvgGenerator svg;
    svg.setOutputDevice(&file);
    svg.setResolution(VectorDpi);
    svg.setSize(logicalSize(picture));
    svg.setViewBox(QRect(QPoint(0, 0), logicalSize(picture)));
    svg.setTitle(QStringLiteral("Curvista"));
    paintVectorsOn(svg, picture, paint);
    // Always reports success. Errors from the generator's writes show up as file.error() in
    // ExportImage.
    return true;
}

bool writePdf(QSaveFile& file, const QImage& picture, const VectorPainter& paint) {
    QPdfWriter pdf(&file);
    pdf.setResolution(VectorDpi);
    pdf.setCreator(QStringLiteral("Curvista"));
    // For example, a 960×480 logical picture gives a 720×360 pt page.
    const QSizeF points = QSizeF(logicalSize(picture)) * 72.0 / VectorDpi;
    pdf.setPageLayout(QPageLayout(QPageSize(points, QPageSize::Point), QPageLayout::Portrait,
                                  QMarginsF(0, 0, 0, 0)));
    paintVectorsOn(pdf, picture, paint);
    return true;
}

bool writeRaster(QSaveFile& file, const QImage& picture, const char* format) {
    QImageWriter writer(&file, format);
    // Lossless either way: zlib level 4 instead of 6 halves the time for a few per cent
    // more bytes on drawings (flat areas and thin lines).
    if (qstrcmp(format, "png") == 0) writer.setQuality(50);
    return writer.write(picture);
}

// Gif, Svg and Pdf map to nullptr. ExportImage handles those three before its default case, so
// they never reach here.
const char* rasterFormat(ImageEncoder encoder) {
    switch (encoder) {
        case ImageEncoder::Png:
            return "png";
        case ImageEncoder::Bmp:
            return "bmp";
        case ImageEncoder::Jpeg:
            return "jpeg";
        case ImageEncoder::Tiff:
            return "tiff";
        case ImageEncoder::Ico:
            return "ico";
        default:
            return nullptr;
    }
}

}  // namespace

std::optional<ImageEncoder> EncoderForPath(const QString& path) {
    // lastIndexOf gives -1 when there is no dot, so the whole path is compared. A bare "png"
    // therefore matches, while "a.b/c" yields "B/C" and no encoder.
    const QString extension = path.mid(path.lastIndexOf(u'.') + 1).toUpper();
    if (extension == u"PNG") return ImageEncoder::Png;
    if (extension == u"BMP") return ImageEncoder::Bmp;
    if (extension == u"JPG" || extension == u"JPEG" || extension == u"JFIF")
        return ImageEncoder::Jpeg;
    if (extension == u"GIF") return ImageEncoder::Gif;
    if (extension == u"TIF" || extension == u"TIFF") return ImageEncoder::Tiff;
    if (extension == u"ICO") return ImageEncoder::Ico;
    if (extension == u"SVG") return ImageEncoder::Svg;
    if (extension == u"PDF") return ImageEncoder::Pdf;
    return std::nullopt;
}

QString ImageExportFilter() {
    return QCoreApplication::translate("Platform",
                                       "PNG 图像 (*.png);;GIF 图像 (*.gif);;位图文件 (*.bmp);;"
                                       "JPEG 图像 (*.jpg *.jpeg *.jfif);;TIFF 图像 (*.tif *.tiff);;"
                                       "图标文件 (*.ico);;SVG 矢量图 (*.svg);;PDF 文档 (*.pdf)");
}

void ExportImage(const QString& path, const QImage& picture, const VectorPainter& paintVectors) {
    const std::optional<ImageEncoder> encoder = EncoderForPath(path);
    // Both checks run before the QSaveFile is opened.
    if (!encoder || picture.isNull()) RaiseStringError(ErrorNumber::ExportFailed);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) RaiseStringError(ErrorNumber::ExportFailed);
    bool written = false;
    switch (*encoder) {
        case ImageEncoder::Gif: {
            const QByteArray bytes = EncodeGif(picture);
            // A short write counts as a failure, the same as an empty encoding.
            written = !bytes.isEmpty() && file.write(bytes) == bytes.size();
            break;
        }
        case ImageEncoder::Svg:
            written = writeSvg(file, picture, paintVectors);
            break;
        case ImageEncoder::Pdf:
            written = writePdf(file, picture, paintVectors);
            break;
        default:
            written = writeRaster(file, picture, rasterFormat(*encoder));
            break;
    }
    // file.error() catches device errors raised while QSvgGenerator or QPdfWriter wrote. commit()
    // replaces the target only on success.
    if (!written || file.error() != QFileDevice::NoError || !file.commit()) {
        file.cancelWriting();
        RaiseStringError(ErrorNumber::ExportFailed);
    }
}
