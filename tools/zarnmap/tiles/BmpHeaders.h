// The headers of a 24-bit bottom-up BI_RGB bitmap file, and whether the format can hold a
// picture at all: its sizes and the file's length are 32-bit fields.
#pragma once

#include <array>
#include <cstdint>

constexpr int kBmpHeadersSize = 54;

// Rows padded to four bytes, the bottom row first.
long long BmpFileSize(long long width, long long height);
bool BmpHolds(long long width, long long height);
std::array<std::uint8_t, kBmpHeadersSize> BmpHeaders(int width, int height);
