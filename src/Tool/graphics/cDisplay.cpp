/*
 * Holds the DirectDraw object, the palette, the primary and back-buffer pictures and the blend
 * tables behind the global g_Display. Init comes first, then the cooperative level and, for full
 * screen, the display mode; CreateSurfaces follows, since it reads the cooperative flags to choose
 * between a flip chain and an offscreen back buffer. Present acts on that choice. Release drops
 * only the palette and the DirectDraw object, while the surfaces go through ReleaseSurfaces.
 */
#include "Tool/graphics/cDisplay.h"

#include <cstring>

cDisplay g_Display;

cDisplay::cDisplay()
    : m_pDirectDraw(nullptr),
      m_hWnd(nullptr),
      m_pPalette(nullptr),
      m_DisplayMode{0, 0, 0, 0},
      m_CooperativeFlags(0),
      m_bFlip(false),
      m_PixelLayout(0),
      m_hSelectObject(nullptr) {
    std::memset(m_BlendTables, 0, sizeof(m_BlendTables));
    std::memset(m_bSourceOnlyTables, 0, sizeof(m_bSourceOnlyTables));
    std::memset(m_PaletteEntries, 0, sizeof(m_PaletteEntries));
}

// The surfaces are not released here; that is ReleaseSurfaces.
cDisplay::~cDisplay() { Release(); }

bool cDisplay::Init(HWND window) {
    // A second call fails and leaves the existing object and window alone; after Release, Init can
    // run again.
    if (m_pDirectDraw) return false;
    m_hWnd = window;
    void* directDraw = nullptr;
    if (FAILED(DirectDrawCreateEx(nullptr, &directDraw, IID_IDirectDraw7, nullptr))) {
        MessageBoxA(nullptr, "DirectX Initialization Failed.\nPlease reinstall DirectX3.0\n\nDirectDrawCreate() Failed",
                    "DirectX Error!", MB_OK);
        return false;
    }
    m_pDirectDraw = static_cast<IDirectDraw7*>(directDraw);
    m_CooperativeFlags = 0;
    SetCooperativeLevel(DDSCL_NORMAL);
    return true;
}

bool cDisplay::SetCooperativeLevel(DWORD flags) {
    m_CooperativeFlags = flags;
    if (!m_pDirectDraw) return false;
    if (m_pDirectDraw->SetCooperativeLevel(m_hWnd, flags) != DD_OK) return false;
    return BuildPalette();
}

// Runs after each successful change of level or mode, because the depth may have changed with it.
// Only 4-bit and 8-bit modes get a palette; at other depths m_pPalette stays null and the result
// is still true.
bool cDisplay::BuildPalette() {
    ReleasePalette();
    if (!m_pDirectDraw) return false;
    DDSURFACEDESC2 mode;
    std::memset(&mode, 0, sizeof(mode));
    mode.dwSize = sizeof(mode);
    if (m_pDirectDraw->GetDisplayMode(&mode) != DD_OK) return false;
    const DWORD depth = mode.ddpfPixelFormat.dwRGBBitCount;
    if (depth == 4) {
        FillPalette4Bit();
        return m_pDirectDraw->CreatePalette(DDPCAPS_4BIT, m_PaletteEntries, &m_pPalette, nullptr) == DD_OK;
    }
    if (depth == 8) {
        FillPalette8Bit();
        return m_pDirectDraw->CreatePalette(DDPCAPS_8BIT, m_PaletteEntries, &m_pPalette, nullptr) == DD_OK;
    }
    return true;
}

void cDisplay::ReleasePalette() {
    if (!m_pPalette) return;
    m_pPalette->Release();
    m_pPalette = nullptr;
}

bool cDisplay::SetDisplayMode(int width, int height, int bitsPerPixel, int refreshRate) {
    if (!m_pDirectDraw) return false;
    if (m_pDirectDraw->SetDisplayMode(width, height, bitsPerPixel, refreshRate, 0) != DD_OK) return false;
    m_DisplayMode = {width, height, bitsPerPixel, refreshRate};
    return BuildPalette();
}

bool cDisplay::RestoreDisplayMode() {
    return m_pDirectDraw && m_pDirectDraw->RestoreDisplayMode() == DD_OK;
}

bool cDisplay::CreateSurfaces(int width, int height, bool flip) {
    if (!m_pDirectDraw) return false;
    const bool exclusiveFullScreen =
        (m_CooperativeFlags & DDSCL_EXCLUSIVE) && (m_CooperativeFlags & DDSCL_FULLSCREEN);
    // On this path the back buffer is the surface attached to the primary, so width and height go
    // unused.
    if (exclusiveFullScreen && flip) {
        if (!m_Primary.CreatePrimary(1)) return false;
        // The answer carries a reference of its own; the back-buffer picture takes another.
        IDirectDrawSurface7* backBuffer = m_Primary.GetAttachedBackBuffer();
        m_BackBuffer.AttachSurface(backBuffer);
        if (backBuffer) backBuffer->Release();
        m_bFlip = true;
    } else {
        if (!m_Primary.CreatePrimary(0)) return false;
        if (!m_BackBuffer.CreateOffscreen(width, height, DDSCAPS_SYSTEMMEMORY)) return false;
        m_bFlip = false;
    }
    if (m_pPalette && m_Primary.GetSurface()->SetPalette(m_pPalette) != DD_OK) return false;
    // Outside full screen the depth is read from the back buffer just made; in full screen the
    // mode recorded by SetDisplayMode stands.
    if (!(m_CooperativeFlags & DDSCL_FULLSCREEN)) {
        DDPIXELFORMAT format;
        std::memset(&format, 0, sizeof(format));
        m_BackBuffer.GetPixelFormat(format);
        m_DisplayMode = {width, height, static_cast<int>(format.dwRGBBitCount), 0};
    }
    // This has to follow the creation of the back buffer, as the detection draws into it. At other
    // depths the layout and tables are left as they were.
    if (m_DisplayMode.bitsPerPixel == 16) {
        DetectPixelLayout();
        BuildBlendTables();
    }
    return true;
}

// Full green sets bit 0x0400 in 5-6-5 but not in 5-5-5. The pixel stays green until drawn over.
void cDisplay::DetectPixelLayout() {
    m_BackBuffer.SetPixel(0, 0, RGB(0, 255, 0));
    // Full green is 63 << 5 = 0x07E0 in 5-6-5, which contains 0x0400, and 31 << 5 = 0x03E0 in
    // 5-5-5, which does not; layout 1 therefore means 5-5-5.
    m_PixelLayout = (m_BackBuffer.ReadPixel16(0, 0) & 0x0400) ? 0 : 1;
}

void cDisplay::ReleaseSurfaces() {
    m_BackBuffer.Release();
    m_Primary.Release();
}

void cDisplay::Release() {
    // The palette goes before the object that created it. Both pointers end up null, so the
    // destructor's call after an explicit Release does nothing.
    ReleasePalette();
    if (!m_pDirectDraw) return;
    m_pDirectDraw->Release();
    m_pDirectDraw = nullptr;
}

bool cDisplay::Present() {
    if (m_bFlip) return m_Primary.Flip(m_BackBuffer, DDFLIP_WAIT);
    if (m_CooperativeFlags & DDSCL_FULLSCREEN) return m_Primary.BltFast(0, 0, m_BackBuffer, nullptr, DDBLTFAST_WAIT);
    // Only the size of the primary's rectangle is used: the back buffer is read from its own
    // corner at (0, 0), wherever the primary's rectangle lies.
    const cRect primary = m_Primary.GetRect();
    cRect source;
    source.Set(0, 0, primary.Width(), primary.Height());
    return m_Primary.Blt(nullptr, m_BackBuffer, &source, DDBLT_WAIT, nullptr);
}
