/*
 * Keeps the display mode and cooperative level that surface creation depends on, and makes
 * palettes and clippers. The mode is a record: changing it here touches no real screen, but
 * surfaces created without a size or layout of their own take them from it. A cooperative level
 * must be set before SetDisplayMode can succeed. The primary surface is held as a plain pointer,
 * which PrimaryDestroyed clears.
 */
#include "ddraw/DirectDraw.h"

#include "ddraw/Clipper.h"
#include "ddraw/Palette.h"
#include "ddraw/Surface.h"

namespace platform {

// initialMode_ is declared before mode_ and so is initialised first, which this copy relies on.
DirectDraw::DirectDraw() : initialMode_(InitialDisplayMode()), mode_(initialMode_) {}

const PALETTEENTRY* DirectDraw::PrimaryPalette() const { return primary_ ? primary_->OwnPalette() : nullptr; }

void DirectDraw::PrimaryDestroyed(Surface* primary) {
    // The comparison keeps a call for some other surface from forgetting the current primary.
    if (primary_ == primary) primary_ = nullptr;
}

bool DirectDraw::ExclusiveFullScreen() const {
    return (cooperativeFlags_ & (DDSCL_EXCLUSIVE | DDSCL_FULLSCREEN)) == (DDSCL_EXCLUSIVE | DDSCL_FULLSCREEN);
}

HRESULT DirectDraw::QueryInterface(REFIID iid, void** object) { return Query(iid, IID_IDirectDraw7, object); }

HRESULT DirectDraw::SetCooperativeLevel(HWND window, DWORD flags) {
    const bool normal = flags & DDSCL_NORMAL;
    const bool exclusive = flags & DDSCL_EXCLUSIVE;
    const bool fullScreen = flags & DDSCL_FULLSCREEN;
    // Passes NORMAL alone or EXCLUSIVE with FULLSCREEN. NORMAL with FULLSCREEN fails the second
    // test, and neither or both of NORMAL and EXCLUSIVE the first.
    if (normal == exclusive || exclusive != fullScreen) return DDERR_INVALIDPARAMS;
    if (exclusive && !window) return DDERR_INVALIDPARAMS;
    cooperativeFlags_ = flags;
    cooperativeLevelSet_ = true;
    return DD_OK;
}

HRESULT DirectDraw::GetDisplayMode(LPDDSURFACEDESC2 description) {
    if (!description || description->dwSize != sizeof(DDSURFACEDESC2)) return DDERR_INVALIDPARAMS;
    *description = DDSURFACEDESC2{};
    // The reset above cleared the caller's dwSize too.
    description->dwSize = sizeof(DDSURFACEDESC2);
    description->dwFlags = DDSD_HEIGHT | DDSD_WIDTH | DDSD_PITCH | DDSD_PIXELFORMAT | DDSD_REFRESHRATE;
    description->dwWidth = mode_.width;
    description->dwHeight = mode_.height;
    description->lPitch = PitchFor(mode_.layout, mode_.width);
    description->dwRefreshRate = mode_.refreshRate;
    DescribeLayout(mode_.layout, &description->ddpfPixelFormat);
    return DD_OK;
}

HRESULT DirectDraw::SetDisplayMode(DWORD width, DWORD height, DWORD bitsPerPixel, DWORD refreshRate, DWORD flags) {
    constexpr DWORD kLargestSide = 8192;
    if (flags != 0) return DDERR_INVALIDPARAMS;
    if (!cooperativeLevelSet_) return DDERR_NOCOOPERATIVELEVELSET;
    if (width == 0 || height == 0 || width > kLargestSide || height > kLargestSide) return DDERR_INVALIDMODE;
    DisplayMode mode = {static_cast<int>(width), static_cast<int>(height), mode_.layout, static_cast<int>(refreshRate)};
    switch (bitsPerPixel) {
        case 4: mode.layout = PixelLayout::Indexed4; break;
        case 8: mode.layout = PixelLayout::Indexed8; break;
        case 16:
            // A 16-bit mode keeps its 565 or 555 layout. From another depth the initial layout is
            // used if it was 16-bit: starting in Rgb555, going to 8 and then 16 gives Rgb555
            // again.
            if (BitsPerPixel(mode.layout) != 16)
                mode.layout = BitsPerPixel(initialMode_.layout) == 16 ? initialMode_.layout : PixelLayout::Rgb565;
            break;
        case 32: mode.layout = PixelLayout::Rgb32; break;
        default: return DDERR_INVALIDMODE;
    }
    // Stored only after every check, so a failed call leaves the old mode in place.
    mode_ = mode;
    return DD_OK;
}

HRESULT DirectDraw::RestoreDisplayMode() {
    mode_ = initialMode_;
    return DD_OK;
}

HRESULT DirectDraw::CreatePalette(DWORD flags, LPPALETTEENTRY entries, LPDIRECTDRAWPALETTE* palette, IUnknown* outer) {
    if (!palette || !entries || outer) return DDERR_INVALIDPARAMS;
    const DWORD size = flags & (DDPCAPS_4BIT | DDPCAPS_8BIT);
    // With both size bits set, `size` equals neither constant, so exactly one must be given.
    if (size != DDPCAPS_4BIT && size != DDPCAPS_8BIT) return DDERR_INVALIDPARAMS;
    if (flags & ~(DDPCAPS_4BIT | DDPCAPS_8BIT | DDPCAPS_ALLOW256 | DDPCAPS_PRIMARYSURFACE)) return DDERR_INVALIDPARAMS;
    *palette = new Palette(flags, entries);
    return DD_OK;
}

HRESULT DirectDraw::CreateClipper(DWORD flags, LPDIRECTDRAWCLIPPER* clipper, IUnknown* outer) {
    if (!clipper || flags != 0 || outer) return DDERR_INVALIDPARAMS;
    *clipper = new Clipper();
    return DD_OK;
}

}  // namespace platform
