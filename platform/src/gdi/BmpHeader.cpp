/*
 * Decides from a bitmap file's headers whether it can be decoded, and describes its layout for the
 * decoder. The header variants are first read into one common form; then dimensions, format and
 * pixel position are checked in that order, since later arithmetic relies on the earlier limits.
 * The result is filled in before the channel masks are checked, so its contents count only when
 * CheckBmpFile returns true.
 */
#include "gdi/BmpHeader.h"

#include <initializer_list>

namespace platform {

namespace {

// Assembled byte by byte, so neither the host's byte order nor the alignment of `p` matters.
std::uint32_t Read16(const std::uint8_t* p) { return p[0] | (p[1] << 8); }
std::uint32_t Read32(const std::uint8_t* p) { return Read16(p) | (Read16(p + 2) << 16); }

constexpr std::size_t kFileHeader = 14;

enum Compression : std::uint32_t { kRgb = 0, kRle8 = 1, kRle4 = 2, kBitFields = 3 };

struct InfoHeader {
    std::uint32_t size = 0;
    // Wider than the file's 32-bit fields, so that negating the lowest height or multiplying the
    // sides cannot overflow.
    long long width = 0;
    long long height = 0;
    std::uint32_t planes = 0;
    std::uint32_t bitCount = 0;
    std::uint32_t compression = kRgb;
    std::uint32_t imageSize = 0;
    std::uint32_t colorsUsed = 0;
};

bool KnownHeaderSize(std::uint32_t size) {
    for (std::uint32_t known : {12u, 40u, 52u, 56u, 64u, 108u, 124u})
        if (size == known) return true;
    return false;
}

bool ReadInfo(const std::uint8_t* data, std::size_t size, InfoHeader* info) {
    // The header's size field must be present before it is read; the next check then covers the
    // whole header.
    if (size < kFileHeader + 4) return false;
    info->size = Read32(data + kFileHeader);
    if (!KnownHeaderSize(info->size) || size < kFileHeader + info->size) return false;
    const std::uint8_t* h = data + kFileHeader;
    // This short header has unsigned 16-bit sides, so its rows are never top-down, and it names no
    // compression, which stays kRgb.
    if (info->size == 12) {
        info->width = Read16(h + 4);
        info->height = Read16(h + 6);
        info->planes = Read16(h + 8);
        info->bitCount = Read16(h + 10);
        return true;
    }
    info->width = static_cast<std::int32_t>(Read32(h + 4));
    info->height = static_cast<std::int32_t>(Read32(h + 8));
    info->planes = Read16(h + 12);
    info->bitCount = Read16(h + 14);
    info->compression = Read32(h + 16);
    info->imageSize = Read32(h + 20);
    info->colorsUsed = info->size >= 36 ? Read32(h + 32) : 0;
    return true;
}

bool BitsFitCompression(const InfoHeader& info) {
    switch (info.compression) {
        case kRgb:
            for (std::uint32_t bits : {1u, 4u, 8u, 16u, 24u, 32u})
                if (info.bitCount == bits) return true;
            return false;
        // Run-length data is accepted only with a positive height, that is, stored bottom-up.
        case kRle8: return info.bitCount == 8 && info.height > 0;
        case kRle4: return info.bitCount == 4 && info.height > 0;
        case kBitFields: return info.bitCount == 16 || info.bitCount == 32;
        default: return false;
    }
}

int CountBits(std::uint32_t mask) {
    int count = 0;
    // Each turn clears the lowest set bit, so 0xF800 takes five turns and gives 5.
    for (; mask; mask &= mask - 1) ++count;
    return count;
}

// The width of each colour channel of 16- and 32-bit pixels: 5-5-5 by default for 16 bits, the
// masks (which follow a 40-byte header, or lie inside a longer one) for bit fields.
bool ReadChannelBits(const std::uint8_t* data, std::size_t size, const InfoHeader& info, int* bits) {
    if (info.bitCount == 16 && info.compression == kRgb) {
        bits[0] = bits[1] = bits[2] = 5;
        return true;
    }
    // Other formats leave `bits` untouched, at the 8 each that a fresh BmpInfo starts with.
    if (info.compression != kBitFields) return true;
    // Byte 54 of the file holds the masks in both layouts. A longer header has them in its own
    // fields from byte 40 on.
    constexpr std::size_t kMasks = kFileHeader + 40;
    if (size < kMasks + 12) return false;
    for (int i = 0; i < 3; ++i) {
        bits[i] = CountBits(Read32(data + kMasks + 4 * i));
        if (bits[i] == 0) return false;
    }
    return true;
}

// The colour table lies between the headers (and the masks of a 40-byte bit-field header) and
// the pixels; a table that names no count has one entry for every value of a pixel.
void DescribePalette(const InfoHeader& info, BmpInfo* result) {
    if (info.bitCount > 8) return;
    result->paletteOffset = kFileHeader + info.size;
    result->paletteEntrySize = info.size == 12 ? 3 : 4;
    const std::uint32_t full = 1u << info.bitCount;
    const std::uint32_t named = info.colorsUsed == 0 || info.colorsUsed > full ? full : info.colorsUsed;
    // Needs pixelOffset set and not below paletteOffset, or the subtraction would wrap;
    // CheckBmpFile sees to both. With 8 bits, a 40-byte header and pixels at 118, there is room
    // for (118 - 54) / 4 = 16 entries, so a full table of 256 is cut to 16.
    const std::size_t room = (result->pixelOffset - result->paletteOffset) / result->paletteEntrySize;
    result->paletteEntries = static_cast<int>(named < room ? named : room);
}

}  // namespace

bool CheckBmpFile(const std::uint8_t* data, std::size_t size, BmpInfo* result) {
    InfoHeader info;
    if (size < kFileHeader || data[0] != 'B' || data[1] != 'M' || !ReadInfo(data, size, &info)) return false;
    const long long rows = info.height < 0 ? -info.height : info.height;
    // These limits also make the later narrowing to int lossless. 8192 × 4096 is exactly the
    // largest pixel count allowed.
    if (info.width < 1 || rows < 1 || info.width > kLargestBmpSide || rows > kLargestBmpSide ||
        info.width * rows > kLargestBmpPixels)
        return false;
    if (info.planes != 1 || !BitsFitCompression(info)) return false;
    const std::size_t offset = Read32(data + 10);
    // Pixels must start after the header and before the end of the file, so `available` is at
    // least 1.
    if (offset < kFileHeader + info.size || offset >= size) return false;
    const std::size_t available = size - offset;
    if (info.compression == kRle8 || info.compression == kRle4) {
        // The size of packed rows does not follow from the dimensions, so the header's own figure
        // is compared; 0 passes.
        if (info.imageSize > available) return false;
    } else {
        // Rows are padded to whole 4-byte units: 5 pixels of 24 bits are 120 bits, and (120 + 31)
        // / 32 * 4 gives 16 bytes.
        const long long stride = (info.width * info.bitCount + 31) / 32 * 4;
        if (static_cast<unsigned long long>(stride * rows) > available) return false;
    }
    result->width = static_cast<int>(info.width);
    result->height = static_cast<int>(rows);
    result->bitCount = static_cast<int>(info.bitCount);
    result->compression = info.compression;
    result->topDown = info.height < 0;
    result->pixelOffset = offset;
    result->pixelBytes = available;
    DescribePalette(info, result);
    return ReadChannelBits(data, size, info, result->channelBits);
}

}  // namespace platform
