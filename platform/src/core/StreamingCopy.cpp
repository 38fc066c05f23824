/*
 * Copies bytes with SSE2 streaming stores where the target has them and with plain memcpy
 * elsewhere. Streamed stores are weakly ordered, so StreamingDone's fence has to follow the last
 * StreamBytes call.
 */
#include "core/StreamingCopy.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform {

#if defined(__SSE2__)

// Up to the first 16-byte boundary of the destination by memcpy, then 16 bytes a store.
void StreamBytes(const void* source, void* dest, std::size_t bytes) {
    auto* from = static_cast<const std::uint8_t*>(source);
    auto* to = static_cast<std::uint8_t*>(dest);
    // The streaming store needs a 16-byte aligned destination: an address ending in 5 gives a head
    // of 11 bytes.
    const std::size_t head = std::min(bytes, (16 - reinterpret_cast<std::uintptr_t>(to) % 16) % 16);
    std::memcpy(to, from, head);
    std::size_t done = head;
    for (; done + 16 <= bytes; done += 16)
        _mm_stream_si128(reinterpret_cast<__m128i*>(to + done),
                         _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + done)));
    std::memcpy(to + done, from + done, bytes - done);
}

void StreamingDone() { _mm_sfence(); }

#else

void StreamBytes(const void* source, void* dest, std::size_t bytes) { std::memcpy(dest, source, bytes); }

void StreamingDone() {}

#endif

}  // namespace platform
