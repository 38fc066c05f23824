// The DirectDraw object of the emulated display: cooperative level, display mode, and the
// factory of surfaces, palettes and clippers.
#pragma once

#include "ddraw/EmulatedDisplay.h"
#include "ddraw/RefCounted.h"

namespace platform {

class Surface;

class DirectDraw : public RefCounted<IDirectDraw7> {
public:
    DirectDraw();

    const DisplayMode& Mode() const { return mode_; }

    // The palette of the primary surface, which indexed surfaces without their own are shown
    // through; null when there is none.
    const PALETTEENTRY* PrimaryPalette() const;
    void PrimaryDestroyed(Surface* primary);

    HRESULT QueryInterface(REFIID iid, void** object) override;
    HRESULT CreateClipper(DWORD flags, LPDIRECTDRAWCLIPPER* clipper, IUnknown* outer) override;
    HRESULT CreatePalette(DWORD flags, LPPALETTEENTRY entries, LPDIRECTDRAWPALETTE* palette,
                          IUnknown* outer) override;
    HRESULT CreateSurface(LPDDSURFACEDESC2 description, LPDIRECTDRAWSURFACE7* surface, IUnknown* outer) override;
    HRESULT GetDisplayMode(LPDDSURFACEDESC2 description) override;
    HRESULT RestoreDisplayMode() override;
    HRESULT SetCooperativeLevel(HWND window, DWORD flags) override;
    HRESULT SetDisplayMode(DWORD width, DWORD height, DWORD bitsPerPixel, DWORD refreshRate, DWORD flags) override;

private:
    bool ExclusiveFullScreen() const;
    HRESULT CreatePrimary(const DDSURFACEDESC2& description, LPDIRECTDRAWSURFACE7* surface);
    HRESULT CreateOffscreen(const DDSURFACEDESC2& description, LPDIRECTDRAWSURFACE7* surface);

    DisplayMode initialMode_;
    DisplayMode mode_;
    bool cooperativeLevelSet_ = false;
    DWORD cooperativeFlags_ = 0;
    Surface* primary_ = nullptr;
};

}  // namespace platform
