/*
 * Holds a surface's pixels in one block of memory and answers the DirectDraw calls that read or
 * change what hangs on it: colour keys, palette, clipper, device context and back buffers. Drawing
 * code reaches the pixels through Image(), a view that owns nothing. A device context and a lock
 * exclude each other through `dc_` and `locked_`. Palette and clipper are held by counted
 * references, while back buffers belong to the front surface outright.
 */
#include "ddraw/Surface.h"

#include "ddraw/Clipper.h"
#include "ddraw/DirectDraw.h"
#include "ddraw/Palette.h"
#include "gdi/DeviceContext.h"

#include <cstring>

namespace platform {

// `pixels_` is sized from `pitch_`, so `pitch_` must stay declared before it in the class: members
// are initialised in declaration order. A 5 by 2 surface in Rgb565 has a pitch of 12 and gets 24
// zeroed bytes.
Surface::Surface(DirectDraw* owner, int width, int height, PixelLayout layout, DWORD caps)
    : owner_(owner), width_(width), height_(height), pitch_(PitchFor(layout, width)), layout_(layout), caps_(caps),
      pixels_(static_cast<std::size_t>(pitch_) * static_cast<std::size_t>(height)) {
    DescribeLayout(layout_, &format_);
    // Balanced by the Release at the end of the destructor, which still calls the owner before
    // that.
    owner_->AddRef();
}

Surface::~Surface() {
    // A context the caller never released holds an image that points into `pixels_`, so it has to
    // go before they do.
    if (dc_) DestroyDeviceContext(FindDeviceContext(dc_));
    // As on the platform, the back buffers of a flip chain go with its front, whatever
    // references to them are still out (GetAttachedSurface hands out counted ones).
    for (Surface* backBuffer : backBuffers_) delete backBuffer;
    if (palette_) palette_->Release();
    if (clipper_) clipper_->Release();
    // The owner is told while this surface's reference still keeps it alive; the Release below may
    // be the last one.
    if (caps_ & DDSCAPS_PRIMARYSURFACE) owner_->PrimaryDestroyed(this);
    owner_->Release();
}

void Surface::AttachBackBuffer(Surface* backBuffer) { backBuffers_.push_back(backBuffer); }

// Unlike Image(), this does not fall back to the owner's primary palette.
const PALETTEENTRY* Surface::OwnPalette() const { return palette_ ? palette_->Entries() : nullptr; }

// The view borrows its pointers and takes no reference. It should be made afresh for each
// operation, since Flip swaps the pixel storage between surfaces and SetPalette may release the
// palette.
PixelImage Surface::Image() {
    PixelImage image;
    image.bits = pixels_.data();
    image.width = width_;
    image.height = height_;
    image.pitch = pitch_;
    image.layout = layout_;
    image.palette = palette_ ? palette_->Entries() : owner_->PrimaryPalette();
    return image;
}

// Right and bottom are exclusive, and empty or inverted rectangles are refused. On a 640 by 480
// surface {0, 0, 640, 480} passes, while {10, 10, 10, 20} does not.
bool Surface::ContainsRect(const RECT& rect) const {
    return rect.left >= 0 && rect.top >= 0 && rect.left < rect.right && rect.top < rect.bottom &&
           rect.right <= width_ && rect.bottom <= height_;
}

HRESULT Surface::QueryInterface(REFIID iid, void** object) { return Query(iid, IID_IDirectDrawSurface7, object); }

HRESULT Surface::GetAttachedSurface(LPDDSCAPS2 caps, LPDIRECTDRAWSURFACE7* surface) {
    if (!caps || !surface) return DDERR_INVALIDPARAMS;
    for (Surface* candidate : backBuffers_) {
        // All the requested bits must be present, and extra ones do no harm. A request with no
        // bits set takes the first back buffer.
        if ((candidate->caps_ & caps->dwCaps) == caps->dwCaps) {
            // The caller gets a reference of its own to release, although the front still decides
            // when the back buffer is destroyed.
            candidate->AddRef();
            *surface = candidate;
            return DD_OK;
        }
    }
    *surface = nullptr;
    return DDERR_NOTFOUND;
}

HRESULT Surface::GetSurfaceDesc(LPDDSURFACEDESC2 description) {
    // The size must be filled in by the caller beforehand; it shows that the record is of the
    // version written here.
    if (!description || description->dwSize != sizeof(DDSURFACEDESC2)) return DDERR_INVALIDPARAMS;
    // Cleared by copying a zero record: the compiler makes a plain clear of this size a
    // `rep stos`, which alone costs more than the rest of a lock.
    static constexpr DDSURFACEDESC2 kCleared{};
    std::memcpy(description, &kCleared, sizeof(kCleared));
    // The copy above wiped the size as well, so it is put back.
    description->dwSize = sizeof(DDSURFACEDESC2);
    description->dwFlags = DDSD_CAPS | DDSD_HEIGHT | DDSD_WIDTH | DDSD_PITCH | DDSD_PIXELFORMAT;
    description->dwWidth = width_;
    description->dwHeight = height_;
    description->lPitch = pitch_;
    description->ddsCaps.dwCaps = caps_;
    description->ddpfPixelFormat = format_;
    if (!backBuffers_.empty()) {
        description->dwFlags |= DDSD_BACKBUFFERCOUNT;
        description->dwBackBufferCount = static_cast<DWORD>(backBuffers_.size());
    }
    // A key of 0 is a valid colour, so the flag, not the value, tells the caller whether a key is
    // set.
    if (sourceKey_.active) {
        description->dwFlags |= DDSD_CKSRCBLT;
        description->ddckCKSrcBlt = {sourceKey_.low, sourceKey_.high};
    }
    if (destKey_.active) {
        description->dwFlags |= DDSD_CKDESTBLT;
        description->ddckCKDestBlt = {destKey_.low, destKey_.high};
    }
    return DD_OK;
}

HRESULT Surface::GetPixelFormat(LPDDPIXELFORMAT format) {
    if (!format || format->dwSize != sizeof(DDPIXELFORMAT)) return DDERR_INVALIDPARAMS;
    *format = format_;
    return DD_OK;
}

HRESULT Surface::SetColorKey(DWORD flags, LPDDCOLORKEY key) {
    // The overlay bits are part of the mask so that asking for them fails below, as does asking
    // for both blit keys at once.
    const DWORD which = flags & (DDCKEY_SRCBLT | DDCKEY_DESTBLT | DDCKEY_SRCOVERLAY | DDCKEY_DESTOVERLAY);
    if (which != DDCKEY_SRCBLT && which != DDCKEY_DESTBLT) return DDERR_INVALIDPARAMS;
    ColourKey colourKey;
    // With a null key the default-made ColourKey replaces the stored one.
    if (key) {
        colourKey.active = true;
        colourKey.low = key->dwColorSpaceLowValue;
        // Without DDCKEY_COLORSPACE the high value is ignored: a key given as 5 to 9 is stored as
        // 5 to 5.
        colourKey.high = (flags & DDCKEY_COLORSPACE) ? key->dwColorSpaceHighValue : key->dwColorSpaceLowValue;
        if (colourKey.high < colourKey.low) return DDERR_INVALIDPARAMS;
    }
    (which == DDCKEY_SRCBLT ? sourceKey_ : destKey_) = colourKey;
    return DD_OK;
}

HRESULT Surface::GetColorKey(DWORD flags, LPDDCOLORKEY key) {
    if (!key || (flags != DDCKEY_SRCBLT && flags != DDCKEY_DESTBLT)) return DDERR_INVALIDPARAMS;
    const ColourKey& colourKey = flags == DDCKEY_SRCBLT ? sourceKey_ : destKey_;
    if (!colourKey.active) return DDERR_NOCOLORKEY;
    *key = {colourKey.low, colourKey.high};
    return DD_OK;
}

HRESULT Surface::SetPalette(LPDIRECTDRAWPALETTE palette) {
    // A null palette passes in any layout and detaches the current one.
    if (palette && !IsIndexed(layout_)) return DDERR_NOTPALETTIZED;
    auto* ours = static_cast<Palette*>(palette);
    // The palette must cover every index a pixel can hold.
    if (ours && ours->Count() < (layout_ == PixelLayout::Indexed8 ? 256 : 16)) return DDERR_INVALIDPIXELFORMAT;
    // The new reference is taken before the old one is dropped: if the same palette is set again,
    // releasing first could delete it.
    if (ours) ours->AddRef();
    if (palette_) palette_->Release();
    palette_ = ours;
    return DD_OK;
}

HRESULT Surface::GetPalette(LPDIRECTDRAWPALETTE* palette) {
    if (!palette) return DDERR_INVALIDPARAMS;
    *palette = palette_;
    // The caller's pointer has already been set to null at this point, so it is defined on this
    // failure too.
    if (!palette_) return DDERR_NOPALETTEATTACHED;
    palette_->AddRef();
    return DD_OK;
}

HRESULT Surface::SetClipper(LPDIRECTDRAWCLIPPER clipper) {
    auto* ours = static_cast<Clipper*>(clipper);
    // Taken before the release for the same reason as in SetPalette.
    if (ours) ours->AddRef();
    if (clipper_) clipper_->Release();
    clipper_ = ours;
    return DD_OK;
}

HRESULT Surface::GetClipper(LPDIRECTDRAWCLIPPER* clipper) {
    if (!clipper) return DDERR_INVALIDPARAMS;
    *clipper = clipper_;
    if (!clipper_) return DDERR_NOCLIPPERATTACHED;
    clipper_->AddRef();
    return DD_OK;
}

HRESULT Surface::GetDC(HDC* dc) {
    if (!dc) return DDERR_INVALIDPARAMS;
    if (dc_) return DDERR_DCALREADYCREATED;
    if (locked_) return DDERR_SURFACEBUSY;
    DeviceContext* context = NewDeviceContext(DeviceContext::Kind::Surface);
    // The context keeps this view for its whole life. While it is out, Busy() makes blits and
    // flips fail, so the storage under it is not swapped away.
    context->surfaceImage = Image();
    dc_ = HandleOf(context);
    *dc = dc_;
    return DD_OK;
}

HRESULT Surface::ReleaseDC(HDC dc) {
    if (!dc_) return DDERR_NODC;
    if (dc != dc_) return DDERR_INVALIDPARAMS;
    // The context is destroyed before `dc_` is cleared, because the handle is needed to find it.
    // Clearing it lets Lock, GetDC and the blits work again.
    DestroyDeviceContext(FindDeviceContext(dc_));
    dc_ = nullptr;
    return DD_OK;
}

}  // namespace platform
