// The display manager: the one connection to DirectDraw. It holds the DirectDraw object, the
// palette of palettised modes, the primary surface and the back buffer, the 16-bit pixel
// layout and the lookup tables of the software blend.
#pragma once

#include <ddraw.h>
#include <windows.h>

#include "Tool/graphics/cPicture.h"

class cDisplay {
public:
    static constexpr int kBlendTableCount = 13;
    static constexpr int kBlendTableSize = 32 * 32;

    cDisplay();
    virtual ~cDisplay();

    bool Init(HWND window);
    bool SetCooperativeLevel(DWORD flags);
    bool BuildPalette();
    void ReleasePalette();
    bool SetDisplayMode(int width, int height, int bitsPerPixel, int refreshRate);
    bool RestoreDisplayMode();
    bool CreateSurfaces(int width, int height, bool flip);
    void ReleaseSurfaces();
    void Release();
    void BuildBlendTables();
    bool Present();

    cPicture& GetPrimary() { return m_Primary; }
    cPicture& GetBackBuffer() { return m_BackBuffer; }
    IDirectDraw7* GetDirectDraw() const { return m_pDirectDraw; }
    IDirectDrawPalette* GetPalette() const { return m_pPalette; }
    int GetPixelLayout() const { return m_PixelLayout; }
    // Table k, indexed [destination × 32 + source] by 5-bit channel values.
    const BYTE* GetBlendTable(int k) const { return m_BlendTables[k]; }
    // True when table k's entries do not depend on the destination value (its 32 rows are
    // equal): the blend then needs only the source's channels. Set by BuildBlendTables.
    bool IsSourceOnlyTable(int k) const { return m_bSourceOnlyTables[k]; }
    HGDIOBJ GetSelectObject() const { return m_hSelectObject; }

private:
    struct sDisplayMode {
        int width;
        int height;
        int bitsPerPixel;
        int refreshRate;
    };

    void FillPalette4Bit();
    void FillPalette8Bit();
    void DetectPixelLayout();

    BYTE m_BlendTables[kBlendTableCount][kBlendTableSize];
    bool m_bSourceOnlyTables[kBlendTableCount];
    IDirectDraw7* m_pDirectDraw;
    HWND m_hWnd;
    IDirectDrawPalette* m_pPalette;
    PALETTEENTRY m_PaletteEntries[256];
    sDisplayMode m_DisplayMode;
    DWORD m_CooperativeFlags;
    cPicture m_Primary;
    cPicture m_BackBuffer;
    bool m_bFlip;
    int m_PixelLayout;  // 1 = 5-5-5, 0 = 5-6-5
    HGDIOBJ m_hSelectObject;
};

// The display manager of the program. No constructor of the program's other globals uses it,
// and the program releases it before it returns, so its place among them does not matter.
extern cDisplay g_Display;
