// Blits between pictures through DirectDraw, clipped in software first so that DirectDraw
// never sees a rectangle outside either surface.
#include "Tool/graphics/cPicture.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "Tool/support/Assert.h"

namespace {

// DirectDraw failures of Blt that point at a fault of the caller or of the surfaces.
constexpr HRESULT kAssertedBltFailures[] = {
    DDERR_GENERIC,        DDERR_INVALIDCLIPLIST, DDERR_INVALIDOBJECT, DDERR_INVALIDPARAMS, DDERR_INVALIDRECT,
    DDERR_NOALPHAHW,      DDERR_NOBLTHW,         DDERR_NOCLIPLIST,    DDERR_NODDROPSHW,    DDERR_NOMIRRORHW,
    DDERR_NORASTEROPHW,   DDERR_NOROTATIONHW,    DDERR_NOSTRETCHHW,   DDERR_NOZBUFFERHW,   DDERR_SURFACEBUSY,
    DDERR_SURFACELOST,    DDERR_UNSUPPORTED,     DDERR_WASSTILLDRAWING,
};

bool IsAssertedBltFailure(HRESULT hr) {
    return std::find(std::begin(kAssertedBltFailures), std::end(kAssertedBltFailures), hr) !=
           std::end(kAssertedBltFailures);
}

int Truncate(float value) { return static_cast<int>(value); }

}  // namespace

bool cPicture::Blt(const cRect* destRect, const cPicture& source, const cRect* sourceRect, DWORD flags,
                   DDBLTFX* effects) {
    if (!m_pSurface) return false;
    cRect dest = destRect ? *destRect : m_Rect;
    cRect src = source.m_Rect;
    if (sourceRect) {
        src = *sourceRect;
        src += source.m_Rect.TopLeft();
    }
    // Neither rectangle may be without area: the scale divides by the source's size.
    if (!dest.IsValid() || !src.IsValid()) return true;
    const float sx = static_cast<float>(dest.Width()) / static_cast<float>(src.Width());
    const float sy = static_cast<float>(dest.Height()) / static_cast<float>(src.Height());
    if (sourceRect) {
        const cRect unclipped = src;
        if (!source.m_Rect.Clip(src)) return true;
        dest.left += Truncate((src.left - unclipped.left) * sx);
        dest.top += Truncate((src.top - unclipped.top) * sy);
        dest.right += Truncate((src.right - unclipped.right) * sx);
        dest.bottom += Truncate((src.bottom - unclipped.bottom) * sy);
    }
    const cRect unclipped = dest;
    if (!m_Rect.Clip(dest)) return true;
    src.left += Truncate((dest.left - unclipped.left) / sx);
    src.top += Truncate((dest.top - unclipped.top) / sy);
    src.right += Truncate((dest.right - unclipped.right) / sx);
    src.bottom += Truncate((dest.bottom - unclipped.bottom) / sy);
    if (!src.IsValid() || !dest.IsValid()) return true;
    const HRESULT hr = m_pSurface->Blt(dest.AsRECT(), source.m_pSurface, src.AsRECT(), flags, effects);
    if (IsAssertedBltFailure(hr)) TOOL_ASSERT(false, "Tool/cPicture");
    return hr == DD_OK;
}

// Clips a source rectangle to its picture's area and moves the destination position (x, y)
// by as much as the top-left moved; false when nothing of it lies in the area.
bool cPicture::ClipSource(const cRect& area, cRect& source, int& x, int& y) {
    const cRect unclipped = source;
    if (!area.Clip(source)) return false;
    x += source.left - unclipped.left;
    y += source.top - unclipped.top;
    return true;
}

// Clips an unscaled destination rectangle to the area and moves each source edge as far as
// the matching destination edge moved; false when nothing is left to draw.
bool cPicture::ClipFollowing(const cRect& area, cRect& dest, cRect& source) {
    // A destination inside the area (a tile, mostly) keeps both rectangles as they are.
    if (dest.IsValid() && dest.left >= area.left && dest.top >= area.top && dest.right <= area.right &&
        dest.bottom <= area.bottom)
        return source.IsValid();
    const cRect unclipped = dest;
    if (!area.Clip(dest)) return false;
    source += dest - unclipped;
    return source.IsValid();
}

bool cPicture::BltFast(int x, int y, const cPicture& source, const cRect* sourceRect, DWORD flags) {
    if (!m_pSurface) return false;
    cRect src = source.m_Rect;
    if (sourceRect) {
        src = *sourceRect;
        src += source.m_Rect.TopLeft();
        if (!ClipSource(source.m_Rect, src, x, y)) return true;
    }
    cRect dest = {x, y, x + src.Width(), y + src.Height()};
    if (!ClipFollowing(m_Rect, dest, src)) return true;
    return m_pSurface->BltFast(dest.left, dest.top, source.m_pSurface, src.AsRECT(), flags) == DD_OK;
}

bool cPicture::BltFastAtOffset(int x, int y, const cPicture& source, DWORD flags) {
    return BltFast(x + source.m_OffsetX, y + source.m_OffsetY, source, nullptr, flags);
}

bool cPicture::BltAt(int x, int y, const cPicture& source, DWORD flags) {
    if (!m_pSurface) return false;
    cRect dest;
    dest.Set(m_Rect.left + x, m_Rect.top + y, m_Rect.left + x + source.GetWidth(), m_Rect.top + y + source.GetHeight());
    cRect src = source.m_Rect;
    return m_pSurface->Blt(dest.AsRECT(), source.m_pSurface, src.AsRECT(), flags, nullptr) == DD_OK;
}

bool cPicture::ColorFill(const cRect* rect, DWORD colour) {
    if (!m_pSurface) return false;
    DDBLTFX effects;
    std::memset(&effects, 0, sizeof(effects));
    effects.dwSize = sizeof(effects);
    effects.dwFillColor = colour;
    cRect fill;
    if (rect) fill = *rect;
    return m_pSurface->Blt(rect ? fill.AsRECT() : nullptr, nullptr, nullptr, DDBLT_COLORFILL | DDBLT_WAIT, &effects) ==
           DD_OK;
}

bool cPicture::Flip(const cPicture& target, DWORD flags) {
    if (!m_pSurface) return false;
    return m_pSurface->Flip(target.m_pSurface, flags) == DD_OK;
}
