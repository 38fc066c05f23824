#include "ddraw/Widen565.h"

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define ZARN_WIDEN_SIMD 1
#endif

namespace platform {

namespace {

// One pixel, as the vector forms below compute it.
std::uint32_t WidenOne(std::uint32_t p, std::uint32_t fixed) {
    return fixed | ((p & 0xF800) << 8) | ((p & 0xE000) << 3) | ((p & 0x07E0) << 5) | ((p & 0x0600) >> 1) |
           ((p & 0x001F) << 3) | ((p & 0x001C) >> 2);
}

#if ZARN_WIDEN_SIMD

// In 16-bit lanes the high half of a product, x * m / 65536, widens a channel: red at bits
// 11-15 times 264 gives r * 33 / 4 = (r << 3) | (r >> 2); green at bits 5-10 times 8320 gives
// g * 65 / 16 = (g << 2) | (g >> 4); blue is first shifted to red's place. Blue and green pair
// up in the low half of each 32-bit pixel, red in the high half.
__attribute__((target("avx2"))) int WidenAvx2(const std::uint16_t* source, std::uint32_t* dest, int count,
                                              std::uint32_t fixed) {
    const __m256i redMask = _mm256_set1_epi16(static_cast<short>(0xF800));
    const __m256i greenMask = _mm256_set1_epi16(0x07E0);
    const __m256i five = _mm256_set1_epi16(264), six = _mm256_set1_epi16(8320);
    const __m256i alpha = _mm256_set1_epi32(static_cast<int>(fixed));
    int i = 0;
    for (; i + 16 <= count; i += 16) {
        // Quarters 0, 2, 1, 3: the in-lane unpacks below then give pixels 0-7 and 8-15.
        const __m256i p = _mm256_permute4x64_epi64(
            _mm256_loadu_si256(reinterpret_cast<const __m256i*>(source + i)), 0xD8);
        const __m256i red = _mm256_mulhi_epu16(_mm256_and_si256(p, redMask), five);
        const __m256i green = _mm256_mulhi_epu16(_mm256_and_si256(p, greenMask), six);
        const __m256i blue = _mm256_mulhi_epu16(_mm256_slli_epi16(p, 11), five);
        const __m256i low = _mm256_or_si256(blue, _mm256_slli_epi16(green, 8));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dest + i),
                            _mm256_or_si256(_mm256_unpacklo_epi16(low, red), alpha));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dest + i + 8),
                            _mm256_or_si256(_mm256_unpackhi_epi16(low, red), alpha));
    }
    return i;
}

// The same eight pixels at a time, with the instructions every x86-64 processor has.
int WidenSse2(const std::uint16_t* source, std::uint32_t* dest, int count, std::uint32_t fixed) {
    const __m128i redMask = _mm_set1_epi16(static_cast<short>(0xF800));
    const __m128i greenMask = _mm_set1_epi16(0x07E0);
    const __m128i five = _mm_set1_epi16(264), six = _mm_set1_epi16(8320);
    const __m128i alpha = _mm_set1_epi32(static_cast<int>(fixed));
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + i));
        const __m128i red = _mm_mulhi_epu16(_mm_and_si128(p, redMask), five);
        const __m128i green = _mm_mulhi_epu16(_mm_and_si128(p, greenMask), six);
        const __m128i blue = _mm_mulhi_epu16(_mm_slli_epi16(p, 11), five);
        const __m128i low = _mm_or_si128(blue, _mm_slli_epi16(green, 8));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dest + i), _mm_or_si128(_mm_unpacklo_epi16(low, red), alpha));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dest + i + 4),
                         _mm_or_si128(_mm_unpackhi_epi16(low, red), alpha));
    }
    return i;
}

#endif

}  // namespace

void Widen565(const std::uint16_t* source, std::uint32_t* dest, int count, std::uint32_t fixed) {
    int done = 0;
#if ZARN_WIDEN_SIMD
    if (__builtin_cpu_supports("avx2")) done = WidenAvx2(source, dest, count, fixed);
    done += WidenSse2(source + done, dest + done, count - done, fixed);
#endif
    for (int i = done; i < count; ++i) dest[i] = WidenOne(source[i], fixed);
}

}  // namespace platform
