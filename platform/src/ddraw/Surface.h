// A DirectDraw surface in system memory: pixels in one of the layer's layouts, its lock, its
// device context, colour keys, palette, clipper and, for the front of a flip chain, its back
// buffers.
#pragma once

#include "ddraw/Blitter.h"
#include "ddraw/RefCounted.h"

#include <cstdint>
#include <vector>

namespace platform {

class Clipper;
class DirectDraw;
class Palette;

// {06675A80-3B9B-11D2-B92F-00609797EA5B}
inline const IID IID_IDirectDrawSurface7 = {0x06675A80, 0x3B9B, 0x11D2, {0xB9, 0x2F, 0x00, 0x60, 0x97, 0x97, 0xEA, 0x5B}};

class Surface : public RefCounted<IDirectDrawSurface7> {
public:
    // Holds a reference to `owner` for as long as the surface lives.
    Surface(DirectDraw* owner, int width, int height, PixelLayout layout, DWORD caps);

    // The front of a flip chain owns its back buffers: they are destroyed with it.
    void AttachBackBuffer(Surface* backBuffer);

    // The pixels, with the palette they are shown through.
    PixelImage Image();
    DWORD Caps() const { return caps_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Busy() const { return locked_ || dc_ != nullptr; }

    // The entries of the surface's own palette, or null.
    const PALETTEENTRY* OwnPalette() const;

    HRESULT QueryInterface(REFIID iid, void** object) override;
    HRESULT Blt(LPRECT destRect, LPDIRECTDRAWSURFACE7 source, LPRECT sourceRect, DWORD flags,
                LPDDBLTFX effects) override;
    HRESULT BltFast(DWORD x, DWORD y, LPDIRECTDRAWSURFACE7 source, LPRECT sourceRect, DWORD transferFlags) override;
    HRESULT Flip(LPDIRECTDRAWSURFACE7 target, DWORD flags) override;
    HRESULT GetAttachedSurface(LPDDSCAPS2 caps, LPDIRECTDRAWSURFACE7* surface) override;
    HRESULT GetClipper(LPDIRECTDRAWCLIPPER* clipper) override;
    HRESULT GetColorKey(DWORD flags, LPDDCOLORKEY key) override;
    HRESULT GetDC(HDC* dc) override;
    HRESULT GetPalette(LPDIRECTDRAWPALETTE* palette) override;
    HRESULT GetPixelFormat(LPDDPIXELFORMAT format) override;
    HRESULT GetSurfaceDesc(LPDDSURFACEDESC2 description) override;
    HRESULT Lock(LPRECT rect, LPDDSURFACEDESC2 description, DWORD flags, HANDLE event) override;
    HRESULT ReleaseDC(HDC dc) override;
    HRESULT SetClipper(LPDIRECTDRAWCLIPPER clipper) override;
    HRESULT SetColorKey(DWORD flags, LPDDCOLORKEY key) override;
    HRESULT SetPalette(LPDIRECTDRAWPALETTE palette) override;
    HRESULT Unlock(LPRECT rect) override;

private:
    ~Surface() override;

    bool ContainsRect(const RECT& rect) const;
    HRESULT ColourFill(const RECT& rect, LPDDBLTFX effects);
    HRESULT BlitToWindow(const RECT& destRect, Surface* source, const RECT& sourceRect);
    ColourKey SourceKeyFor(Surface* source, DWORD flags, LPDDBLTFX effects) const;
    ColourKey DestKeyFor(DWORD flags, LPDDBLTFX effects) const;

    DirectDraw* owner_;
    int width_;
    int height_;
    int pitch_;
    PixelLayout layout_;
    DDPIXELFORMAT format_;  // the layout's description, made once: every lock hands it out
    DWORD caps_;
    std::vector<std::uint8_t> pixels_;

    bool locked_ = false;
    RECT lockRect_{};
    HDC dc_ = nullptr;

    ColourKey sourceKey_;
    ColourKey destKey_;
    Palette* palette_ = nullptr;
    Clipper* clipper_ = nullptr;
    std::vector<Surface*> backBuffers_;
};

}  // namespace platform
