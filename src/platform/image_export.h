#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <functional>
#include <optional>

class QPaintDevice;

// Writing the drawing to a picture file. The encoder is chosen from the text after the
// last dot of the path, upper-cased: PNG, BMP, JPG / JPEG / JFIF, GIF, TIF / TIFF, ICO
// write the raster picture; SVG and PDF write the same drawing as vectors.
enum class ImageEncoder { Png, Bmp, Jpeg, Gif, Tiff, Ico, Svg, Pdf };

std::optional<ImageEncoder> EncoderForPath(const QString& path);

// The export dialog's filter (entries separated by ";;"): one entry per format written,
// PNG first, each listing every extension of its format.
QString ImageExportFilter();

// Paints the drawing onto a vector device whose logical size (pixels at 96 dpi) is given.
using VectorPainter = std::function<void(QPaintDevice& device, QSize logicalSize)>;

// Writes the picture to path, atomically: a failed export leaves an existing file as it
// was. SVG and PDF call paintVectors (or, without one, embed the raster picture) on a
// device of the picture's logical size. GIF has a 256-colour palette, exact when the
// picture has at most 256 colours. Raises error 64021 "导出图像失败!" when there is no
// encoder for the extension or the file cannot be written.
void ExportImage(const QString& path, const QImage& picture,
                 const VectorPainter& paintVectors = VectorPainter());

// The GIF encoding of a picture (the same bytes ExportImage writes); empty on failure.
QByteArray EncodeGif(const QImage& picture);
