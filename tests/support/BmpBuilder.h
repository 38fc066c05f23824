// Bitmap files for the tests, benchmarks and fuzz targets to load, built byte by byte: every
// kind the loader takes, and the plain 24-bit kind most of them need.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace test_support {

struct BmpBuilder {
    int width = 0;
    int height = 0;  // negative: rows top-down
    int bitCount = 24;
    std::uint32_t compression = 0;
    std::uint32_t headerSize = 40;
    std::vector<std::uint32_t> palette;  // 0x00RRGGBB
    // Red, green, blue (and alpha) for bit fields: after a 40-byte header, inside a longer one.
    std::vector<std::uint32_t> masks;
    std::vector<std::uint8_t> pixels;    // the pixel data exactly as stored in the file

    std::vector<std::uint8_t> Bytes() const;
};

using PixelValue = std::function<std::uint32_t(int x, int y)>;

// Pixel rows as a file stores them, the bottom row first unless `topDown`: each pixel's value
// in `bitCount` bits (below 8 packed from the high bits of each byte, from 8 on in little-endian
// bytes), each row padded to four bytes.
std::vector<std::uint8_t> PixelRows(int width, int height, int bitCount, bool topDown, const PixelValue& value);

// A bottom-up 24-bit bitmap file whose pixel (x, y) is colour(x, y), 0x00RRGGBB.
std::vector<std::uint8_t> Bmp24(int width, int height, const PixelValue& colour);
// A top-down 32-bit bit-field bitmap with a 108-byte header and an alpha mask, whose pixel
// (x, y) is colour(x, y), 0xAARRGGBB.
std::vector<std::uint8_t> Bmp32Alpha(int width, int height, const PixelValue& colour);

}  // namespace test_support
