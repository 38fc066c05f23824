// The AVX2 pixel loops of the software blend: 16 pixels a step. A row whose width is not a
// multiple of 16 ends with a step that overlaps the one before; blending a pixel again gives
// the same value, since the result depends only on the source and, for black source pixels
// of the mask blend, on the unchanged destination. Rows narrower than 16 take the plain loops.
#include "Tool/graphics/BlendRows.h"

#include <cstddef>

#if defined(__x86_64__)

#include <immintrin.h>

#define ZARN_AVX2 __attribute__((target("avx2")))

namespace {

constexpr int kStep = 16;

ZARN_AVX2 __m256i Load(const WORD* pixels) { return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(pixels)); }

ZARN_AVX2 void Store(WORD* pixels, __m256i value) { _mm256_storeu_si256(reinterpret_cast<__m256i*>(pixels), value); }

// A table's first row of 32 entries, each half repeated in both 128-bit lanes for vpshufb.
struct sTableRow {
    __m256i low;
    __m256i high;
};

ZARN_AVX2 sTableRow LoadTableRow(const BYTE* table) {
    const auto* entries = reinterpret_cast<const __m128i*>(table);
    return {_mm256_broadcastsi128_si256(_mm_loadu_si128(entries)),
            _mm256_broadcastsi128_si256(_mm_loadu_si128(entries + 1))};
}

// The row's entry for each byte's channel value (0 to 31). vpshufb reads the entry that an
// index byte's low four bits name, from the low or the high half of the row as bit 4 says.
ZARN_AVX2 __m256i LookUp(const sTableRow& row, __m256i channels) {
    const __m256i fromLow = _mm256_shuffle_epi8(row.low, channels);
    const __m256i fromHigh = _mm256_shuffle_epi8(row.high, channels);
    return _mm256_blendv_epi8(fromLow, fromHigh, _mm256_cmpgt_epi8(channels, _mm256_set1_epi8(15)));
}

// Red is looked up alone, in the low byte of each lane, and shifted back into place, which
// drops what the high byte looked up. Green and blue share one look-up: green moves to the
// high byte, blue stays in the low one, and one multiply-add of the two result bytes
// (blue + green × 2^GreenShift) puts them back. Table entries are below 32, so nothing spills.
template <int RedShift, int GreenShift>
ZARN_AVX2 __m256i SourceTablePixels(const sTableRow& row, __m256i source) {
    const __m256i five = _mm256_set1_epi16(31);
    const __m256i red = LookUp(row, _mm256_and_si256(_mm256_srli_epi16(source, RedShift), five));
    const __m256i greenHigh = _mm256_slli_epi16(_mm256_and_si256(source, _mm256_set1_epi16(31 << GreenShift)), 8 - GreenShift);
    const __m256i greenAndBlue = LookUp(row, _mm256_or_si256(greenHigh, _mm256_and_si256(source, five)));
    const __m256i placed = _mm256_maddubs_epi16(greenAndBlue, _mm256_set1_epi16((1 << GreenShift) << 8 | 1));
    return _mm256_or_si256(_mm256_slli_epi16(red, RedShift), placed);
}

// Rows of 16 or more pixels; the last step may overlap the one before.
template <typename Step>
ZARN_AVX2 void WideRows(const sBlendRows& rows, Step step) {
    const int last = rows.width - kStep;
    WORD* d = rows.dest;
    const WORD* s = rows.source;
    for (int y = 0; y < rows.height; ++y, d += rows.destStep, s += rows.sourceStep) {
        for (int i = 0; i < last; i += kStep) step(d + i, s + i);
        step(d + last, s + last);
    }
}

template <int RedShift, int GreenShift>
ZARN_AVX2 void SourceTableRows(const sBlendRows& rows, const BYTE* table) {
    const sTableRow row = LoadTableRow(table);
    WideRows(rows, [&](WORD* d, const WORD* s) ZARN_AVX2 { Store(d, SourceTablePixels<RedShift, GreenShift>(row, Load(s))); });
}

ZARN_AVX2 __m256i MaskPixels(__m256i dest, __m256i source, __m256i mask) {
    const __m256i black = _mm256_cmpeq_epi16(source, _mm256_setzero_si256());
    return _mm256_blendv_epi8(_mm256_and_si256(source, mask), dest, black);
}

}  // namespace

bool CanBlendWithAvx2() { return __builtin_cpu_supports("avx2"); }

ZARN_AVX2 void SourceTableBlendRowsAvx2(const sBlendRows& rows, const BYTE* table, bool is555) {
    if (rows.width < kStep)
        TableBlendRows(rows, table, is555);
    else if (is555)
        SourceTableRows<10, 5>(rows, table);
    else
        SourceTableRows<11, 6>(rows, table);
}

ZARN_AVX2 void MaskBlendRowsAvx2(const sBlendRows& rows, WORD mask) {
    if (rows.width < kStep) return MaskBlendRows(rows, mask);
    const __m256i masks = _mm256_set1_epi16(static_cast<short>(mask));
    WideRows(rows, [&](WORD* d, const WORD* s) ZARN_AVX2 { Store(d, MaskPixels(Load(d), Load(s), masks)); });
}

#else

// Elsewhere there is no AVX2 and the plain loops do all the work.
bool CanBlendWithAvx2() { return false; }

void SourceTableBlendRowsAvx2(const sBlendRows& rows, const BYTE* table, bool is555) {
    TableBlendRows(rows, table, is555);
}

void MaskBlendRowsAvx2(const sBlendRows& rows, WORD mask) { MaskBlendRows(rows, mask); }

#endif
