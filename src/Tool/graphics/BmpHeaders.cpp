/*
 * Works out the sizes of an uncompressed bitmap file and lays out its 54 header bytes. BmpHeaders
 * narrows the file size to 32 bits without a check, so BmpHolds has to be asked first.
 */
#include "Tool/graphics/BmpHeaders.h"

#include <limits>

namespace {

constexpr int kInfoHeaderSize = 40;

// Writes the low byte first on any host and moves `out` past the field.
void Put(std::uint8_t*& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) *out++ = static_cast<std::uint8_t>(value >> (8 * i));
}

}  // namespace

// Adding 3 and clearing the low two bits rounds up: 5 pixels of 24 bits take 15 bytes, padded to
// 16.
long long BmpStride(long long width, int bitCount) { return (width * (bitCount / 8) + 3) & ~3LL; }

long long BmpFileSize(long long width, long long height, int bitCount) {
    return kBmpHeadersSize + BmpStride(width, bitCount) * height;
}

bool BmpHolds(long long width, long long height, int bitCount) {
    return width <= std::numeric_limits<std::int32_t>::max() && height <= std::numeric_limits<std::int32_t>::max() &&
           BmpFileSize(width, height, bitCount) <= std::numeric_limits<std::uint32_t>::max();
}

std::array<std::uint8_t, kBmpHeadersSize> BmpHeaders(int width, int height, int bitCount) {
    std::array<std::uint8_t, kBmpHeadersSize> headers{};
    std::uint8_t* out = headers.data();
    Put(out, 0x4D42, 2);
    Put(out, static_cast<std::uint32_t>(BmpFileSize(width, height, bitCount)), 4);
    Put(out, 0, 4);  // reserved
    Put(out, kBmpHeadersSize, 4);
    Put(out, kInfoHeaderSize, 4);
    Put(out, width, 4);
    Put(out, height, 4);  // positive: bottom-up
    Put(out, 1, 2);
    Put(out, bitCount, 2);
    return headers;  // BI_RGB, no sizes, no colour table: the remaining fields stay 0
}
