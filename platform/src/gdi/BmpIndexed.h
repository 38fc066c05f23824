// Decodes bitmaps of 1, 4 and 8 bits a pixel, plain or run-length encoded, through their colour
// table. Every pixel comes out defined: pixels a run-length bitmap skips or never reaches take
// entry 0 of the table, and an index beyond the table is black.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "gdi/BmpHeader.h"

namespace platform {

// `pixels` receives width × height values 0x00RRGGBB, top row first. `info` is what
// CheckBmpFile accepted for the same bytes.
void DecodeIndexedBmp(const std::uint8_t* data, const BmpInfo& info, std::vector<std::uint32_t>* pixels);

}  // namespace platform
