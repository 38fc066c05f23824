/*
 * Runs a Qt image reader over the caller's bytes, compares the size both before and after
 * decoding, and fills the output only once the checks have passed.
 */
#include "qt/BmpReader.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>

#include <cstring>

namespace platform {

bool DecodeBmp(const std::uint8_t* data, std::size_t size, int width, int height, std::vector<std::uint32_t>* pixels) {
    // Wraps the bytes without copying them, so they must stay valid until decoding ends.
    QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::ReadOnly)) return false;
    QImageReader reader(&buffer, "bmp");
    reader.setAutoDetectImageFormat(false);
    const QSize announced = reader.size();
    if (announced.isValid() && announced != QSize(width, height)) return false;
    QImage image;
    if (!reader.read(&image) || image.size() != QSize(width, height)) return false;
    image = image.convertToFormat(QImage::Format_RGB32);
    if (image.isNull()) return false;
    pixels->resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
        // Format_RGB32 holds 0xFF in the top byte; the mask turns 0xFF123456 into 0x00123456.
        for (int x = 0; x < width; ++x) (*pixels)[static_cast<std::size_t>(y) * width + x] = row[x] & 0x00FFFFFF;
    }
    return true;
}

}  // namespace platform
