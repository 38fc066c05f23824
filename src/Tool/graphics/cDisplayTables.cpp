// The computed contents of the display manager: the blend tables and the palettes of the
// 4- and 8-bit display modes.
#include "Tool/graphics/cDisplay.h"

#include <algorithm>
#include <cstring>

namespace {

// Table k's entry for destination channel a and source channel b (both 0 to 31).
BYTE BlendEntry(int k, int a, int b) {
    switch (k) {
        case 0: return b == 0 ? a : b;
        case 1: return b == 0 ? a : (b == 1 ? a / 2 : b);
        case 2: return (a + b) / 2;
        case 3: return b == 0 ? a : std::min(b + 8, 31);
        case 4: return std::min(b + 8, 31);
        case 5: return b == 0 ? a : b / 2;
        case 6: return std::min(a + b, 31);
        case 7: return a & b;
        case 8: return a | b;
        case 9: return std::min(a, b);
        case 10: return std::max(a, b);
        case 11: return std::min(32 * a / (32 - b), 31);
        default: return b == 0 ? a : a / 4;
    }
}

// Whether every row of a table (one destination value each) holds the same 32 entries.
bool RowsAreEqual(const BYTE* table) {
    for (int a = 1; a < 32; ++a)
        if (std::memcmp(table + a * 32, table, 32) != 0) return false;
    return true;
}

PALETTEENTRY Entry(int red, int green, int blue) {
    return {static_cast<BYTE>(std::min(red, 255)), static_cast<BYTE>(std::min(green, 255)),
            static_cast<BYTE>(std::min(blue, 255)), 0};
}

}  // namespace

void cDisplay::BuildBlendTables() {
    for (int k = 0; k < kBlendTableCount; ++k) {
        for (int a = 0; a < 32; ++a)
            for (int b = 0; b < 32; ++b) m_BlendTables[k][a * 32 + b] = BlendEntry(k, a, b);
        m_bSourceOnlyTables[k] = RowsAreEqual(m_BlendTables[k]);
    }
}

// Bit 3 of the index adds half intensity to every channel; bits 2, 1, 0 to red, green, blue.
// Channels saturate at 255.
void cDisplay::FillPalette4Bit() {
    for (int i = 0; i < 16; ++i) {
        const int bright = 128 * ((i >> 3) & 1);
        m_PaletteEntries[i] = Entry(128 * ((i >> 2) & 1) + bright, 128 * ((i >> 1) & 1) + bright, 128 * (i & 1) + bright);
    }
}

// Two bits each for red, green and blue; the top two bits add to all three.
void cDisplay::FillPalette8Bit() {
    for (int i = 0; i < 256; ++i) {
        const int bright = 64 * ((i >> 6) & 3);
        m_PaletteEntries[i] = Entry(64 * ((i >> 4) & 3) + bright, 64 * ((i >> 2) & 3) + bright, 64 * (i & 3) + bright);
    }
}
