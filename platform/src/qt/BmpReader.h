// Decodes a bitmap file held in memory with Qt's BMP reader (and no other format).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

// `pixels` receives width × height values 0x00RRGGBB, top row first. False when Qt refuses
// the data or decodes a size other than the expected one.
bool DecodeBmp(const std::uint8_t* data, std::size_t size, int width, int height, std::vector<std::uint32_t>* pixels);

}  // namespace platform
