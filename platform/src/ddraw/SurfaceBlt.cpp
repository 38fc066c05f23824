// Blt, BltFast and Flip: the blits between surfaces, with DirectDraw's own checks.
#include "core/WindowBacking.h"
#include "ddraw/Clipper.h"
#include "ddraw/PixelConvert.h"
#include "ddraw/Surface.h"

#include <algorithm>

namespace platform {

namespace {

ColourKey KeyFrom(const DDCOLORKEY& key) { return {true, key.dwColorSpaceLowValue, key.dwColorSpaceHighValue}; }

bool ValidEffects(LPDDBLTFX effects) { return effects && effects->dwSize == sizeof(DDBLTFX); }

RECT Offset(const RECT& rect, int dx, int dy) {
    return {rect.left + dx, rect.top + dy, rect.right + dx, rect.bottom + dy};
}

}  // namespace

// An override in the effects wins over the key stored in the source. The effects are read without
// a check, so the caller must have validated them, as Blt does.
ColourKey Surface::SourceKeyFor(Surface* source, DWORD flags, LPDDBLTFX effects) const {
    if (flags & DDBLT_KEYSRCOVERRIDE) return KeyFrom(effects->ddckSrcColorkey);
    if (flags & DDBLT_KEYSRC) return source->sourceKey_;
    return {};
}

ColourKey Surface::DestKeyFor(DWORD flags, LPDDBLTFX effects) const {
    if (flags & DDBLT_KEYDESTOVERRIDE) return KeyFrom(effects->ddckDestColorkey);
    // The destination key is this surface's own, whereas the source key above comes from the other
    // surface.
    if (flags & DDBLT_KEYDEST) return destKey_;
    return {};
}

HRESULT Surface::ColourFill(const RECT& rect, LPDDBLTFX effects) {
    if (!ValidEffects(effects)) return DDERR_INVALIDPARAMS;
    if (Busy()) return DDERR_SURFACEBUSY;
    if (!ContainsRect(rect)) return DDERR_INVALIDRECT;
    // The fill colour is handed on as given, with no conversion from RGB.
    FillPixels(Image(), rect, effects->dwFillColor);
    return DD_OK;
}

HRESULT Surface::Blt(LPRECT destRect, LPDIRECTDRAWSURFACE7 source, LPRECT sourceRect, DWORD flags,
                     LPDDBLTFX effects) {
    const RECT whole = {0, 0, width_, height_};
    const RECT dest = destRect ? *destRect : whole;
    // A fill needs no source, so it branches off before the source is checked.
    if (flags & DDBLT_COLORFILL) return ColourFill(dest, effects);
    if (!source) return DDERR_INVALIDPARAMS;
    if ((flags & (DDBLT_KEYSRCOVERRIDE | DDBLT_KEYDESTOVERRIDE)) && !ValidEffects(effects)) return DDERR_INVALIDPARAMS;
    auto* from = static_cast<Surface*>(source);
    const RECT sourceArea = sourceRect ? *sourceRect : RECT{0, 0, from->width_, from->height_};
    // Only an empty destination is refused here. Whether it may reach past the surface depends on
    // the clipper, which is looked at further down.
    if (!from->ContainsRect(sourceArea) || dest.left >= dest.right || dest.top >= dest.bottom)
        return DDERR_INVALIDRECT;
    if (Busy() || from->Busy()) return DDERR_SURFACEBUSY;
    if (clipper_ && !clipper_->Window()) return DDERR_NOCLIPLIST;
    // This comes before the layout check because BlitToWindow converts between layouts; the plain
    // blit below needs them equal.
    if (clipper_ && (caps_ & DDSCAPS_PRIMARYSURFACE)) return BlitToWindow(dest, from, sourceArea);
    // With a clipper the destination may hang over the edges, which is why `whole` is passed to
    // BlitPixels beside it.
    if (!clipper_ && !ContainsRect(dest)) return DDERR_INVALIDRECT;
    if (from->layout_ != layout_) return DDERR_INVALIDPIXELFORMAT;
    BlitPixels(from->Image(), sourceArea, Image(), dest, whole, SourceKeyFor(from, flags, effects),
               DestKeyFor(flags, effects));
    return DD_OK;
}

// The primary surface stands for the screen: what is blitted to it through a clipper bound to
// a window is converted straight into the window's shown pixels, in the parts of its client
// area that no other window covers.
HRESULT Surface::BlitToWindow(const RECT& destRect, Surface* source, const RECT& sourceRect) {
    const HWND window = clipper_->Window();
    POINT origin = {0, 0};
    ClientToScreen(window, &origin);
    // Moves the destination from screen to client coordinates. With the client area at (100, 80),
    // {110, 90, 210, 190} becomes {10, 10, 110, 110}.
    const RECT local = Offset(destRect, -origin.x, -origin.y);
    const PixelImage from = source->Image();
    // For each part the full destination is shifted into that part's coordinates and not cut down,
    // so the scale stays the same across parts. With `local.left` 10 and `where.left` 50 it starts
    // at -40, and the part's own size bounds the writing.
    DrawWindowPixels(window, local, [&](const PixelImage& part, const RECT& where) {
        StretchConvertPixels(from, sourceRect, part, Offset(local, -where.left, -where.top),
                             RECT{0, 0, part.width, part.height});
    });
    return DD_OK;
}

HRESULT Surface::BltFast(DWORD x, DWORD y, LPDIRECTDRAWSURFACE7 source, LPRECT sourceRect, DWORD transferFlags) {
    if (!source) return DDERR_INVALIDPARAMS;
    auto* from = static_cast<Surface*>(source);
    const RECT sourceArea = sourceRect ? *sourceRect : RECT{0, 0, from->width_, from->height_};
    if (!from->ContainsRect(sourceArea)) return DDERR_INVALIDRECT;
    // Compared unsigned before the casts below, so a huge value cannot turn into a negative
    // position. An x equal to the width passes here but fails ContainsRect, since the area is not
    // empty.
    if (x > DWORD(width_) || y > DWORD(height_)) return DDERR_INVALIDRECT;
    // The size is kept, so nothing is stretched: {10, 20, 42, 52} drawn at (100, 50) moves by 90
    // and 30 to {100, 50, 132, 82}.
    const RECT dest = Offset(sourceArea, static_cast<LONG>(x) - sourceArea.left, static_cast<LONG>(y) - sourceArea.top);
    if (!ContainsRect(dest)) return DDERR_INVALIDRECT;
    if (Busy() || from->Busy()) return DDERR_SURFACEBUSY;
    if (clipper_) return DDERR_BLTFASTCANTCLIP;
    if (from->layout_ != layout_) return DDERR_INVALIDPIXELFORMAT;
    const ColourKey sourceKey = (transferFlags & DDBLTFAST_SRCCOLORKEY) ? from->sourceKey_ : ColourKey{};
    const ColourKey destKey = (transferFlags & DDBLTFAST_DESTCOLORKEY) ? destKey_ : ColourKey{};
    // The destination is known to lie inside the surface, so it also serves as its own bounds.
    BlitPixels(from->Image(), sourceArea, Image(), dest, dest, sourceKey, destKey);
    return DD_OK;
}

// Exchanges pixel storage and leaves the surface objects in place, so pointers to them keep their
// role in the chain. Without a target the front swaps with each back buffer from last to first:
// front A with B and C goes to C, B, A and then to B, C, A.
HRESULT Surface::Flip(LPDIRECTDRAWSURFACE7 target, DWORD) {
    if (!(caps_ & DDSCAPS_FRONTBUFFER) || backBuffers_.empty()) return DDERR_NOTFLIPPABLE;
    auto* chosen = target ? static_cast<Surface*>(target) : backBuffers_.front();
    // The pointer is only compared until it is found in the chain; a surface from elsewhere is
    // refused.
    if (std::find(backBuffers_.begin(), backBuffers_.end(), chosen) == backBuffers_.end()) return DDERR_INVALIDPARAMS;
    // One busy buffer stops the whole flip, because a locked pointer or device context would
    // otherwise end up on pixels that belong to another surface.
    if (Busy() || std::any_of(backBuffers_.begin(), backBuffers_.end(), [](Surface* s) { return s->Busy(); }))
        return DDERR_SURFACEBUSY;
    // A named target trades places with the front alone, and the other back buffers keep their
    // pixels.
    if (target) {
        pixels_.swap(chosen->pixels_);
        return DD_OK;
    }
    // Each buffer moves one place forward; the old front becomes the last back buffer.
    for (auto it = backBuffers_.rbegin(); it != backBuffers_.rend(); ++it) pixels_.swap((*it)->pixels_);
    return DD_OK;
}

}  // namespace platform
