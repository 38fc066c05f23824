// Copies of pixels that go on to memory without passing through the processor's caches: for
// large areas, which would only push the rest out of them (and read each line before writing
// it). What is streamed is in memory for the window system once StreamingDone has run.
#pragma once

#include <cstddef>

namespace platform {

void StreamBytes(const void* source, void* dest, std::size_t bytes);
void StreamingDone();

}  // namespace platform
