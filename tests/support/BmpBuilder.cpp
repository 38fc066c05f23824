/*
 * Builds BMP files in memory for tests, byte by byte and little-endian. PixelRows turns a function
 * of x and y into padded rows, and Bytes puts the headers, masks and palette in front of them.
 * Bmp24 and Bmp32Alpha fill in a builder for two common kinds. Bytes does not compare the fields
 * with each other, so whoever sets them must keep size, bit count and pixels in step.
 */
#include "support/BmpBuilder.h"

#include "support/TestFiles.h"

namespace test_support {

std::vector<std::uint8_t> BmpBuilder::Bytes() const {
    std::vector<std::uint8_t> out;
    // Headers of 52 bytes and more hold the masks themselves; after a shorter one they follow
    // separately and count towards the pixel offset. Three masks after a 40-byte header give 14 +
    // 40 + 12 = 66.
    const bool masksInHeader = headerSize >= 52;
    const std::size_t tableBytes = palette.size() * (headerSize == 12 ? 3 : 4) + (masksInHeader ? 0 : masks.size() * 4);
    const std::uint32_t offset = static_cast<std::uint32_t>(14 + headerSize + tableBytes);
    PutLittleEndian(out, 'B', 1);
    PutLittleEndian(out, 'M', 1);
    PutLittleEndian(out, offset + pixels.size(), 4);
    PutLittleEndian(out, 0, 4);
    PutLittleEndian(out, offset, 4);
    PutLittleEndian(out, headerSize, 4);
    // The 12-byte header has 16-bit sizes and ends after the bit count; its palette entries have
    // three bytes instead of four.
    if (headerSize == 12) {
        PutLittleEndian(out, width, 2);
        PutLittleEndian(out, height, 2);
        PutLittleEndian(out, 1, 2);
        PutLittleEndian(out, bitCount, 2);
    } else {
        PutLittleEndian(out, width, 4);
        PutLittleEndian(out, height, 4);
        PutLittleEndian(out, 1, 2);
        PutLittleEndian(out, bitCount, 2);
        PutLittleEndian(out, compression, 4);
        PutLittleEndian(out, pixels.size(), 4);
        PutLittleEndian(out, 2835, 4);
        PutLittleEndian(out, 2835, 4);
        PutLittleEndian(out, palette.size(), 4);
        PutLittleEndian(out, 0, 4);
        if (masksInHeader)
            for (std::uint32_t mask : masks) PutLittleEndian(out, mask, 4);
        // Fills the header with zeros up to its stated size: with 108 bytes and four masks, from
        // 70 to 122. It also cuts what does not fit, such as a fourth mask in a 52-byte header.
        out.resize(14 + headerSize, 0);
    }
    if (!masksInHeader)
        for (std::uint32_t mask : masks) PutLittleEndian(out, mask, 4);
    for (std::uint32_t colour : palette) PutLittleEndian(out, colour & 0xFFFFFF, headerSize == 12 ? 3 : 4);
    out.insert(out.end(), pixels.begin(), pixels.end());
    return out;
}

std::vector<std::uint8_t> PixelRows(int width, int height, int bitCount, bool topDown, const PixelValue& value) {
    // Rows are padded to whole groups of four bytes: three pixels of 24 bits are 72 bits, (72 +
    // 31) / 32 = 3 groups, so 12 bytes.
    const std::size_t rowBytes = (static_cast<std::size_t>(width) * bitCount + 31) / 32 * 4;
    std::vector<std::uint8_t> rows;
    rows.reserve(rowBytes * height);
    for (int row = 0; row < height; ++row) {
        const int y = topDown ? row : height - 1 - row;
        const std::size_t start = rows.size();
        rows.resize(start + rowBytes, 0);
        for (int x = 0; x < width; ++x) {
            const std::uint32_t pixel = value(x, y);
            const std::size_t bit = static_cast<std::size_t>(x) * bitCount;
            if (bitCount < 8) {
                // The leftmost pixel takes the highest bits: at 4 bits, x = 0 shifts by 4 and x =
                // 1 by 0. The value must fit in bitCount bits, or it spills into its neighbour.
                rows[start + bit / 8] |= static_cast<std::uint8_t>(pixel << (8 - bitCount - bit % 8));
            } else {
                for (int i = 0; i < bitCount / 8; ++i)
                    rows[start + bit / 8 + i] = static_cast<std::uint8_t>(pixel >> (8 * i));
            }
        }
    }
    return rows;
}

std::vector<std::uint8_t> Bmp24(int width, int height, const PixelValue& colour) {
    BmpBuilder bmp;
    bmp.width = width;
    bmp.height = height;
    bmp.pixels = PixelRows(width, height, 24, false, colour);
    return bmp.Bytes();
}

std::vector<std::uint8_t> Bmp32Alpha(int width, int height, const PixelValue& colour) {
    BmpBuilder bmp;
    bmp.width = width;
    // A negative height marks the rows as stored top down, so it has to go with the true passed to
    // PixelRows.
    bmp.height = -height;
    bmp.bitCount = 32;
    bmp.compression = 3;
    bmp.headerSize = 108;
    // Red, green, blue and alpha, in the order the header stores them; compression 3 is what makes
    // a reader use them.
    bmp.masks = {0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000};
    bmp.pixels = PixelRows(width, height, 32, true, colour);
    return bmp.Bytes();
}

}  // namespace test_support
