// 5-6-5 pixels widened to 32 bits: each channel moved to its byte and its top bits repeated
// below it (bit replication), with `fixed` (the alpha byte) set in every pixel.
#pragma once

#include <cstdint>

namespace platform {

void Widen565(const std::uint16_t* source, std::uint32_t* dest, int count, std::uint32_t fixed);

}  // namespace platform
