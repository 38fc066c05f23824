// IDirectDraw7::CreateSurface: the primary surface (alone or as the front of a flip chain) and
// off-screen surfaces, with the checks DirectDraw makes on the description.
#include "ddraw/DirectDraw.h"
#include "ddraw/Surface.h"

namespace platform {

namespace {

constexpr int kLargestSide = 16384;
constexpr long long kLargestBytes = 256LL << 20;

// A flip chain needs both bits; CreatePrimary refuses one without the other.
constexpr DWORD kChain = DDSCAPS_FLIP | DDSCAPS_COMPLEX;

bool MemoryCapsValid(DWORD caps) {
    // Naming one kind of memory or none is fine; only both together fail.
    return (caps & (DDSCAPS_SYSTEMMEMORY | DDSCAPS_VIDEOMEMORY)) != (DDSCAPS_SYSTEMMEMORY | DDSCAPS_VIDEOMEMORY);
}

DWORD WithMemory(DWORD caps) {
    // Whatever is not asked for in system memory is marked as local video memory.
    return (caps & DDSCAPS_SYSTEMMEMORY) ? caps : caps | DDSCAPS_VIDEOMEMORY | DDSCAPS_LOCALVIDMEM;
}

}  // namespace

HRESULT DirectDraw::CreateSurface(LPDDSURFACEDESC2 description, LPDIRECTDRAWSURFACE7* surface, IUnknown* outer) {
    if (!description || !surface || outer || description->dwSize != sizeof(DDSURFACEDESC2)) return DDERR_INVALIDPARAMS;
    *surface = nullptr;
    if (!cooperativeLevelSet_) return DDERR_NOCOOPERATIVELEVELSET;
    const DWORD caps = (description->dwFlags & DDSD_CAPS) ? description->ddsCaps.dwCaps : DDSCAPS_OFFSCREENPLAIN;
    if (!MemoryCapsValid(caps)) return DDERR_INVALIDCAPS;
    if (caps & DDSCAPS_PRIMARYSURFACE) return CreatePrimary(*description, surface);
    return CreateOffscreen(*description, surface);
}

HRESULT DirectDraw::CreatePrimary(const DDSURFACEDESC2& description, LPDIRECTDRAWSURFACE7* surface) {
    const DWORD caps = description.ddsCaps.dwCaps;
    // The primary takes its size and layout from the current mode, so a description that brings
    // its own is refused.
    if (description.dwFlags & (DDSD_WIDTH | DDSD_HEIGHT | DDSD_PIXELFORMAT)) return DDERR_INVALIDPARAMS;
    if (primary_) return DDERR_PRIMARYSURFACEALREADYEXISTS;
    const bool chain = (caps & kChain) != 0;
    if (chain && (caps & kChain) != kChain) return DDERR_INVALIDCAPS;
    const bool counted = description.dwFlags & DDSD_BACKBUFFERCOUNT;
    // A back buffer count and the chain caps must come together: a plain primary with a count
    // fails, as does a chain without one or with a count outside 1 to 3.
    if (chain != counted || (chain && (description.dwBackBufferCount < 1 || description.dwBackBufferCount > 3)))
        return DDERR_INVALIDPARAMS;
    if (chain && !ExclusiveFullScreen()) return DDERR_NOEXCLUSIVEMODE;
    const DWORD frontCaps = WithMemory(caps | DDSCAPS_VISIBLE | (chain ? DDSCAPS_FRONTBUFFER : 0));
    auto* front = new Surface(this, mode_.width, mode_.height, mode_.layout, frontCaps);
    for (DWORD i = 0; chain && i < description.dwBackBufferCount; ++i) {
        // Back buffers keep the chain caps but are neither primary nor visible. With a count of 2,
        // the first gets DDSCAPS_BACKBUFFER and the second does not.
        const DWORD backCaps = WithMemory((caps & ~(DDSCAPS_PRIMARYSURFACE | DDSCAPS_VISIBLE)) |
                                          (i == 0 ? DDSCAPS_BACKBUFFER : 0));
        front->AttachBackBuffer(new Surface(this, mode_.width, mode_.height, mode_.layout, backCaps));
    }
    // No reference is added for this pointer, so it does not keep the surface alive; while it is
    // set, another primary is refused.
    primary_ = front;
    *surface = front;
    return DD_OK;
}

HRESULT DirectDraw::CreateOffscreen(const DDSURFACEDESC2& description, LPDIRECTDRAWSURFACE7* surface) {
    const DWORD caps = description.ddsCaps.dwCaps;
    // Members of a flip chain are made only by CreatePrimary and cannot be requested one by one.
    if (caps & (kChain | DDSCAPS_BACKBUFFER | DDSCAPS_FRONTBUFFER)) return DDERR_INVALIDCAPS;
    if ((description.dwFlags & (DDSD_WIDTH | DDSD_HEIGHT)) != (DDSD_WIDTH | DDSD_HEIGHT)) return DDERR_INVALIDPARAMS;
    // Held in 64 bits so that DWORD sizes above the int range stay positive and are compared
    // before they are cast.
    const long long width = description.dwWidth, height = description.dwHeight;
    if (width < 1 || height < 1) return DDERR_INVALIDPARAMS;
    PixelLayout layout = mode_.layout;
    if ((description.dwFlags & DDSD_PIXELFORMAT) && !LayoutFromFormat(description.ddpfPixelFormat, &layout))
        return DDERR_INVALIDPIXELFORMAT;
    // The side test comes first, so the cast to int and the pitch are computed only for sizes in
    // range. The byte test still matters: 16384 × 16384 in Rgb32 passes the first but needs at
    // least 1 GiB, over the 256 MiB limit.
    if (width > kLargestSide || height > kLargestSide ||
        PitchFor(layout, static_cast<int>(width)) * height > kLargestBytes)
        return DDERR_OUTOFMEMORY;
    *surface = new Surface(this, static_cast<int>(width), static_cast<int>(height), layout,
                           WithMemory(caps | DDSCAPS_OFFSCREENPLAIN));
    return DD_OK;
}

}  // namespace platform
