// The software blend of 16-bit pixels: every channel of every pixel is looked up in one of
// the display manager's blend tables, or one channel of the non-black source pixels is copied.
#include "Tool/graphics/cPicture.h"

#include "Tool/graphics/BlendRows.h"
#include "Tool/graphics/cDisplay.h"

namespace {

constexpr int kTableModeCount = cDisplay::kBlendTableCount;

// The channel mask of modes 14 (red), 15 (green) and 16 (blue).
WORD ChannelMask(int mode, bool is555) {
    static constexpr WORD kMasks555[] = {0x7C00, 0x03E0, 0x001F};
    static constexpr WORD kMasks565[] = {0xF800, 0x07C0, 0x001F};
    return is555 ? kMasks555[mode - 14] : kMasks565[mode - 14];
}

// The AVX2 loops where the processor has them: the table blend only for a table that needs
// no destination value (mode 4's), the mask blend always.
void BlendRows(const sBlendRows& rows, int mode) {
    const bool is555 = g_Display.GetPixelLayout() == 1;
    if (mode >= 0 && mode < kTableModeCount) {
        const BYTE* table = g_Display.GetBlendTable(mode);
        if (g_Display.IsSourceOnlyTable(mode) && CanBlendWithAvx2())
            SourceTableBlendRowsAvx2(rows, table, is555);
        else
            TableBlendRows(rows, table, is555);
    } else if (mode >= 14 && mode <= 16) {
        const WORD mask = ChannelMask(mode, is555);
        if (CanBlendWithAvx2())
            MaskBlendRowsAvx2(rows, mask);
        else
            MaskBlendRows(rows, mask);
    }
}

// A rectangle of a picture moved into its surface's coordinates. Written field by field: a
// copy of the whole rectangle just after its fields were written stalls, once for every tile.
cRect InSurface(const cRect& rect, const cRect& pictureRect) {
    return {rect.left + pictureRect.left, rect.top + pictureRect.top, rect.right + pictureRect.left,
            rect.bottom + pictureRect.top};
}

}  // namespace

bool cPicture::BlendBlt(int x, int y, cPicture& source, const cRect* sourceRect, int mode) {
    const cRect whole = {0, 0, source.GetWidth(), source.GetHeight()};
    cRect src = whole;
    if (sourceRect) {
        src = *sourceRect;
        if (!ClipSource(whole, src, x, y)) return true;
    }
    const cRect target = {0, 0, GetWidth(), GetHeight()};
    cRect dest = {x, y, x + src.Width(), y + src.Height()};
    if (!ClipFollowing(target, dest, src)) return true;

    DDSURFACEDESC2 destDesc;
    DDSURFACEDESC2 sourceDesc;
    void* destBits = LockSurface(InSurface(dest, m_Rect), DDLOCK_WAIT, destDesc);
    if (!destBits) return false;
    const void* sourceBits = source.LockSurface(InSurface(src, source.m_Rect), DDLOCK_WAIT, sourceDesc);
    if (!sourceBits) {
        Unlock();
        return false;
    }
    const bool sixteenBits =
        destDesc.ddpfPixelFormat.dwRGBBitCount == 16 && sourceDesc.ddpfPixelFormat.dwRGBBitCount == 16;
    if (sixteenBits) {
        const sBlendRows rows = {static_cast<WORD*>(destBits), m_Pitch / 2, static_cast<const WORD*>(sourceBits),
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
