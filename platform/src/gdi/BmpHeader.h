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
};

// The largest bitmap the layer loads: each side and the pixel count (32 bits a pixel in memory).
constexpr int kLargestBmpSide = 16384;
constexpr long long kLargestBmpPixels = 32LL << 20;

bool CheckBmpFile(const std::uint8_t* data, std::size_t size, BmpInfo* result);

}  // namespace platform
