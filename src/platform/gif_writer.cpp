/*
 * Encodes a picture as a single-frame GIF held in memory. The picture is first converted to 32-bit
 * RGB. exactPalette then tries to build a palette from its distinct colours, with alpha dropped.
 * When there are more than 256 colours, the red, green and blue planes go to GifQuantizeBuffer,
 * which returns a 256-entry map and the pixel indices. The indices are then written row by row
 * through a giflib encoder whose output callback appends to a QByteArray. Any failure along the
 * way returns an empty array.
 */
#include "platform/image_export.h"

#include <gif_lib.h>

#include <QHash>

#include <memory>
#include <vector>

// Qt has no GIF writer: giflib encodes, either with the picture's own colours when there
// are at most 256 of them, or with giflib's median-cut palette of 256 colours.

namespace {

// giflib's output callback. UserData is the QByteArray handed to EGifOpen. Returning the full
// length tells giflib that every byte was taken.
int appendBytes(GifFileType* gif, const GifByteType* bytes, int length) {
    static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(bytes), length);
    return length;
}

// unique_ptr deleter, so that each early return in EncodeGif still closes the encoder. The close
// error code is discarded.
struct GifCloser {
    void operator()(GifFileType* gif) const {
        int error = 0;
        EGifCloseFile(gif, &error);
    }
};

struct MapFreer {
    void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};

// The smallest power of two from 2 up that holds count colours (GIF palettes need one).
int paletteSize(int count) {
    // For example, count 5 doubles 2 → 4 → 8 and gives 8. Count 1 gives 2 and count 256 gives 256.
    int size = 2;
    while (size < count)
        size *= 2;
    return size;
}

// The exact palette and the pixel indices, or nothing when there are over 256 colours.
bool exactPalette(const QImage& image, std::vector<QRgb>& palette,
                  std::vector<GifByteType>& pixels) {
    QHash<QRgb, int> index;
    pixels.resize(std::size_t(image.width()) * std::size_t(image.height()));
    std::size_t k = 0;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Alpha is masked off, so two pixels that differ only in alpha share one palette
            // entry.
            const QRgb colour = line[x] & 0xFFFFFF;
            auto it = index.find(colour);
            if (it == index.end()) {
                // The check comes before the 257th distinct colour is inserted. On this return,
                // palette and pixels are left partly filled, and EncodeGif's quantizing branch
                // resets pixels with assign.
                if (index.size() == 256) return false;
                it = index.insert(colour, int(palette.size()));
                palette.push_back(colour);
            }
            pixels[k++] = GifByteType(*it);
        }
    }
    return true;
}

}  // namespace

QByteArray EncodeGif(const QImage& picture) {
    // RGB32 makes every scanline an array of QRgb, which both the palette scan and the plane split
    // rely on. A null picture converts to a null image.
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    if (image.isNull()) return QByteArray();
    const int width = image.width(), height = image.height();
    std::vector<QRgb> palette;
    std::vector<GifByteType> pixels;
    std::unique_ptr<ColorMapObject, MapFreer> map;
    if (exactPalette(image, palette, pixels)) {
        // The map size is rounded up to a power of two. Only the first palette.size() entries are
        // filled by the loop below.
        map.reset(GifMakeMapObject(paletteSize(int(palette.size())), nullptr));
        if (!map) return QByteArray();
        for (std::size_t i = 0; i < palette.size(); ++i)
            map->Colors[i] = {GifByteType(qRed(palette[i])), GifByteType(qGreen(palette[i])),
                              GifByteType(qBlue(palette[i]))};
    } else {
        const std::size_t count = std::size_t(width) * std::size_t(height);
        std::vector<GifByteType> red(count), green(count), blue(count);
        std::size_t k = 0;
        for (int y = 0; y < height; ++y) {
            const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < width; ++x, ++k) {
                red[k] = GifByteType(qRed(line[x]));
                green[k] = GifByteType(qGreen(line[x]));
                blue[k] = GifByteType(qBlue(line[x]));
            }
        }
        // size is passed in as the wanted palette size and may come back smaller.
        // GifQuantizeBuffer writes the colours into map->Colors and one index per pixel into
        // pixels.
        map.reset(GifMakeMapObject(256, nullptr));
        if (!map) return QByteArray();
        int size = 256;
        pixels.assign(count, 0);
        if (GifQuantizeBuffer(unsigned(width), unsigned(height), &size, red.data(), green.data(),
                              blue.data(), pixels.data(), map->Colors) == GIF_ERROR)
            return QByteArray();
    }

    QByteArray bytes;
    int error = 0;
    // bytes becomes the encoder's UserData. It must outlive gif, which it does because it is
    // declared first.
    std::unique_ptr<GifFileType, GifCloser> gif(EGifOpen(&bytes, appendBytes, &error));
    if (!gif) return QByteArray();
    // true selects the GIF89 version string in the header.
    EGifSetGifVersion(gif.get(), true);
    // The map is the global colour table, with background index 0. The one image covers the whole
    // screen, is not interlaced and has no local map.
    if (EGifPutScreenDesc(gif.get(), width, height, map->BitsPerPixel, 0, map.get()) == GIF_ERROR ||
        EGifPutImageDesc(gif.get(), 0, 0, width, height, false, nullptr) == GIF_ERROR)
        return QByteArray();
    for (int y = 0; y < height; ++y)
        if (EGifPutLine(gif.get(), pixels.data() + std::size_t(y) * std::size_t(width), width) ==
            GIF_ERROR)
            return QByteArray();
    // release() hands the handle to the explicit close, so the deleter does not close it a second
    // time. Closing writes the trailer, so bytes is only complete after this call.
    if (EGifCloseFile(gif.release(), &error) == GIF_ERROR) return QByteArray();
    return bytes;
}
