#include "gdi/BmpIndexed.h"

#include <algorithm>

namespace platform {

namespace {

constexpr std::uint32_t kRle8 = 1;
constexpr std::uint32_t kRle4 = 2;

// Pixel indices, one byte each, top row first; all 0 until something is written.
class IndexImage {
public:
    IndexImage(int width, int height)
        : width_(width), height_(height), indices_(static_cast<std::size_t>(width) * height, 0) {}

    // Row `fileRow` counted as the file stores rows: from the bottom unless top-down.
    void Put(int fileRow, int x, std::uint8_t index, bool topDown) {
        if (fileRow < 0 || fileRow >= height_ || x < 0 || x >= width_) return;
        const int y = topDown ? fileRow : height_ - 1 - fileRow;
        indices_[static_cast<std::size_t>(y) * width_ + x] = index;
    }
    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::vector<std::uint8_t>& Indices() const { return indices_; }

private:
    int width_;
    int height_;
    std::vector<std::uint8_t> indices_;
};

// Rows of packed indices, each padded to four bytes; the file holds all of them (checked).
void ReadPlainRows(const std::uint8_t* bits, const BmpInfo& info, IndexImage& image) {
    const std::size_t stride = (static_cast<std::size_t>(info.width) * info.bitCount + 31) / 32 * 4;
    const int perByte = 8 / info.bitCount;
    const std::uint8_t mask = static_cast<std::uint8_t>((1u << info.bitCount) - 1);
    for (int row = 0; row < info.height; ++row) {
        const std::uint8_t* line = bits + stride * row;
        for (int x = 0; x < info.width; ++x) {
            const int shift = 8 - info.bitCount * (x % perByte + 1);
            image.Put(row, x, static_cast<std::uint8_t>(line[x / perByte] >> shift & mask), info.topDown);
        }
    }
}

// Run-length pixels: (count, value) pairs, or an escape (0, code): 0 ends the row, 1 the
// bitmap, 2 moves by the next two bytes, 3 and more start that many literal pixels, padded to
// two bytes. Runs past the row's end and moves past the bitmap write nothing.
void ReadRunLengths(const std::uint8_t* bits, std::size_t size, bool fourBits, IndexImage& image) {
    auto nibble = [fourBits](std::uint8_t value, int i) {
        return fourBits ? static_cast<std::uint8_t>(i % 2 == 0 ? value >> 4 : value & 0x0F) : value;
    };
    std::size_t at = 0;
    int x = 0;
    int row = 0;
    while (at + 2 <= size && row < image.Height()) {
        const int count = bits[at];
        const std::uint8_t value = bits[at + 1];
        at += 2;
        if (count > 0) {
            for (int i = 0; i < count; ++i) image.Put(row, x++, nibble(value, i), false);
        } else if (value == 0) {
            x = 0;
            ++row;
        } else if (value == 1) {
            return;
        } else if (value == 2) {
            if (at + 2 > size) return;
            x += bits[at];
            row += bits[at + 1];
            at += 2;
        } else {
            const std::size_t bytes = fourBits ? (value + 1u) / 2 : value;
            for (int i = 0; i < value && at + (fourBits ? i / 2 : i) < size; ++i)
                image.Put(row, x++, nibble(bits[at + (fourBits ? i / 2 : i)], i), false);
            at += (bytes + 1) / 2 * 2;
        }
        x = std::min(x, image.Width());
    }
}

// The colour table as 0x00RRGGBB, 256 entries: those the file has, black after them.
std::vector<std::uint32_t> ReadPalette(const std::uint8_t* data, const BmpInfo& info) {
    std::vector<std::uint32_t> colours(256, 0);
    for (int i = 0; i < info.paletteEntries; ++i) {
        const std::uint8_t* entry = data + info.paletteOffset + static_cast<std::size_t>(i) * info.paletteEntrySize;
        colours[i] = static_cast<std::uint32_t>(entry[2]) << 16 | entry[1] << 8 | entry[0];
    }
    return colours;
}

}  // namespace

void DecodeIndexedBmp(const std::uint8_t* data, const BmpInfo& info, std::vector<std::uint32_t>* pixels) {
    IndexImage image(info.width, info.height);
    const std::uint8_t* bits = data + info.pixelOffset;
    if (info.compression == kRle8 || info.compression == kRle4)
        ReadRunLengths(bits, info.pixelBytes, info.compression == kRle4, image);
    else
        ReadPlainRows(bits, info, image);
    const std::vector<std::uint32_t> colours = ReadPalette(data, info);
    pixels->resize(image.Indices().size());
    std::transform(image.Indices().begin(), image.Indices().end(), pixels->begin(),
                   [&colours](std::uint8_t index) { return colours[index]; });
}

}  // namespace platform
