// One pixel of the software blend, for the plain loops and the row ends of the AVX2 ones.
#pragma once

#include <windows.h>

// Red and green at their shifts in the layout (10 and 5 for 5-5-5, 11 and 6 for 5-6-5), blue
// at bit 0; three table reads.
template <int RedShift, int GreenShift>
inline WORD TablePixel(unsigned dp, unsigned sp, const BYTE* table) {
    const unsigned red = table[((dp >> (RedShift - 5)) & 0x3E0) | ((sp >> RedShift) & 31)];
    const unsigned green = table[((dp >> (GreenShift - 5)) & 0x3E0) | ((sp >> GreenShift) & 31)];
    const unsigned blue = table[((dp & 31) << 5) | (sp & 31)];
    return static_cast<WORD>((red << RedShift) | (green << GreenShift) | blue);
}

inline WORD MaskPixel(WORD dp, WORD sp, WORD mask) { return sp ? static_cast<WORD>(sp & mask) : dp; }
