// The headers of an uncompressed bottom-up BI_RGB bitmap file without colour table, and
// whether the format can hold a picture at all: its sizes and the file's length are 32-bit
// fields. Pictures save through them and zarnmap renders through them.
#pragma once

#include <array>
#include <cstdint>

constexpr int kBmpHeadersSize = 54;

// Bytes of one row of `bitCount`-bit pixels, padded to four; the bottom row comes first.
long long BmpStride(long long width, int bitCount);
long long BmpFileSize(long long width, long long height, int bitCount);
bool BmpHolds(long long width, long long height, int bitCount);
std::array<std::uint8_t, kBmpHeadersSize> BmpHeaders(int width, int height, int bitCount);
