// The software blend of 16-bit pixels: every channel of every pixel is looked up in one of
// the display manager's blend tables, or one channel of the non-black source pixels is copied.
#include "Tool/cPicture.h"

#include <cstddef>

#include "Tool/cDisplay.h"

namespace {

constexpr int kTableModeCount = cDisplay::kBlendTableCount;

struct sPixelRows {
    WORD* dest;
    int destStep;  // in pixels
    const WORD* source;
    int sourceStep;
    int width;
    int height;
};

// Red and green at their shifts in the layout, blue at bit 0; three table reads a pixel.
template <int RedShift, int GreenShift>
void TableBlend(const sPixelRows& rows, const BYTE* table) {
    WORD* d = rows.dest;
    const WORD* s = rows.source;
    const int width = rows.width;
    for (int row = 0; row < rows.height; ++row, d += rows.destStep, s += rows.sourceStep) {
        for (int i = 0; i < width; ++i) {
            const unsigned dp = d[i];
            const unsigned sp = s[i];
            const unsigned red = table[((dp >> (RedShift - 5)) & 0x3E0) | ((sp >> RedShift) & 31)];
            const unsigned green = table[((dp >> (GreenShift - 5)) & 0x3E0) | ((sp >> GreenShift) & 31)];
            const unsigned blue = table[((dp & 31) << 5) | (sp & 31)];
            d[i] = static_cast<WORD>((red << RedShift) | (green << GreenShift) | blue);
        }
    }
}

// Non-black source pixels are written masked; black leaves the destination alone.
void MaskBlend(const sPixelRows& rows, WORD mask) {
    const int width = rows.width;
    for (int row = 0; row < rows.height; ++row) {
        // Both pictures are locked at once, so they are different surfaces: rows never overlap.
        WORD* __restrict d = rows.dest + static_cast<std::ptrdiff_t>(row) * rows.destStep;
        const WORD* __restrict s = rows.source + static_cast<std::ptrdiff_t>(row) * rows.sourceStep;
        for (int i = 0; i < width; ++i) d[i] = s[i] ? static_cast<WORD>(s[i] & mask) : d[i];
    }
}

// The channel mask of modes 14 (red), 15 (green) and 16 (blue).
WORD ChannelMask(int mode, bool is555) {
    static constexpr WORD kMasks555[] = {0x7C00, 0x03E0, 0x001F};
    static constexpr WORD kMasks565[] = {0xF800, 0x07C0, 0x001F};
    return is555 ? kMasks555[mode - 14] : kMasks565[mode - 14];
}

void BlendRows(const sPixelRows& rows, int mode) {
    const bool is555 = g_Display.GetPixelLayout() == 1;
    if (mode >= 0 && mode < kTableModeCount) {
        const BYTE* table = g_Display.GetBlendTable(mode);
        if (is555)
            TableBlend<10, 5>(rows, table);
        else
            TableBlend<11, 6>(rows, table);
    } else if (mode >= 14 && mode <= 16) {
        MaskBlend(rows, ChannelMask(mode, is555));
    }
}

}  // namespace

bool cPicture::BlendBlt(int x, int y, cPicture& source, const cRect* sourceRect, int mode) {
    cRect whole;
    whole.Set(0, 0, source.GetWidth(), source.GetHeight());
    cRect src = whole;
    if (sourceRect) {
        src = *sourceRect;
        if (!ClipSource(whole, src, x, y)) return true;
    }
    cRect target;
    target.Set(0, 0, GetWidth(), GetHeight());
    cRect dest;
    dest.Set(x, y, x + src.Width(), y + src.Height());
    if (!ClipFollowing(target, dest, src)) return true;

    DDSURFACEDESC2 destDesc;
    DDSURFACEDESC2 sourceDesc;
    void* destBits = LockSurface(dest + m_Rect.TopLeft(), DDLOCK_WAIT, destDesc);
    if (!destBits) return false;
    const void* sourceBits = source.LockSurface(src + source.m_Rect.TopLeft(), DDLOCK_WAIT, sourceDesc);
    if (!sourceBits) {
        Unlock();
        return false;
    }
    const bool sixteenBits =
        destDesc.ddpfPixelFormat.dwRGBBitCount == 16 && sourceDesc.ddpfPixelFormat.dwRGBBitCount == 16;
    if (sixteenBits) {
        const sPixelRows rows = {static_cast<WORD*>(destBits), m_Pitch / 2, static_cast<const WORD*>(sourceBits),
                                 source.m_Pitch / 2, dest.Width(), dest.Height()};
        BlendRows(rows, mode);
    }
    source.Unlock();
    Unlock();
    return sixteenBits;
}

bool cPicture::BlendBltAtOffset(int x, int y, cPicture& source, int mode) {
    return BlendBlt(x + source.m_OffsetX, y + source.m_OffsetY, source, nullptr, mode);
}
