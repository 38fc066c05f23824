// The sixteen binary raster operations of SetROP2, applied to raw pixel values.
#pragma once

#include <cstdint>

namespace platform {

// `mode` is R2_BLACK (1) to R2_WHITE (16); its value less one is a truth table over (pen,
// destination) bits: bit 3 for pen 1 and destination 1, bit 2 for 1 and 0, bit 1 for 0 and 1,
// bit 0 for 0 and 0.
inline std::uint32_t ApplyRop2(int mode, std::uint32_t pen, std::uint32_t dest) {
    const unsigned table = static_cast<unsigned>(mode - 1);
    std::uint32_t result = 0;
    if (table & 1) result |= ~pen & ~dest;
    if (table & 2) result |= ~pen & dest;
    if (table & 4) result |= pen & ~dest;
    if (table & 8) result |= pen & dest;
    return result;
}

}  // namespace platform
