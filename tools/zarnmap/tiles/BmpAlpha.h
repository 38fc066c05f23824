// The alpha channel of a 32-bit bitmap file whose header names an alpha mask (a bit-field
// bitmap with a header of 56 bytes or more), which the layer's bitmap loader leaves out: the
// masked bits of every pixel as they are, widened to 8 bits by repeating them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The width x height alpha values, top row first, into `alpha`; `alpha` is left empty for a
// bitmap without an alpha mask, whose pixels are all opaque. False when the file no longer
// reads as a bitmap of that size.
bool ReadBmpAlpha(const std::string& path, int width, int height, std::vector<std::uint8_t>& alpha);
