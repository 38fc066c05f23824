// Checks a bitmap file's headers before it is decoded: the signature, a known header size,
// sane dimensions, a bit count and compression that belong together, and pixel data that the
// file really holds. A file refused here is never handed to the decoder.
#pragma once

#include <cstddef>
#include <cstdint>

namespace platform {

struct BmpInfo {
    int width = 0;
    int height = 0;                 // rows, whichever way the file stores them
    int channelBits[3] = {8, 8, 8};  // red, green, blue bits of 16- and 32-bit pixels
    int bitCount = 0;
    std::uint32_t compression = 0;  // 0 none, 1 RLE8, 2 RLE4, 3 bit fields
    bool topDown = false;
    // The colour table of 1- to 8-bit bitmaps: where it starts, its entries (3 bytes each after
    // a 12-byte header, 4 otherwise), as many as the header names and the file holds.
    std::size_t paletteOffset = 0;
    int paletteEntrySize = 4;
    int paletteEntries = 0;
    // The pixel data: where it starts and how many of its bytes the file holds.
    std::size_t pixelOffset = 0;
    std::size_t pixelBytes = 0;
};

// The largest bitmap the layer loads: each side and the pixel count (32 bits a pixel in memory).
constexpr int kLargestBmpSide = 16384;
constexpr long long kLargestBmpPixels = 32LL << 20;

bool CheckBmpFile(const std::uint8_t* data, std::size_t size, BmpInfo* result);

}  // namespace platform
