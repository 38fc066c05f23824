// Pictures with surfaces of their own, made by the display's DirectDraw object.
#include "Tool/graphics/cPicture.h"

#include "Tool/graphics/cDisplay.h"

// Asks the display manager's DirectDraw object for a new surface, then marks the picture as its
// owner and sets its rectangle. The display must therefore have its DirectDraw object first;
// without one, creation returns false. The surface pointer is overwritten directly, so a picture
// that already owns a surface must be released beforehand.
bool cPicture::CreatePrimary(int backBufferCount) {
    IDirectDraw7* directDraw = g_Display.GetDirectDraw();
    if (!directDraw) return false;
    DDSURFACEDESC2 desc = EmptySurfaceDesc();
    if (backBufferCount > 0) {
        desc.dwFlags = DDSD_CAPS | DDSD_BACKBUFFERCOUNT;
        desc.ddsCaps.dwCaps = DDSCAPS_PRIMARYSURFACE | DDSCAPS_FLIP | DDSCAPS_COMPLEX;
        desc.dwBackBufferCount = backBufferCount;
    } else {
        desc.dwFlags = DDSD_CAPS;
        desc.ddsCaps.dwCaps = DDSCAPS_PRIMARYSURFACE;
    }
    if (directDraw->CreateSurface(&desc, &m_pSurface, nullptr) != DD_OK) return false;
    m_State = 1;
    // The description gave no size, so the rectangle is read back from the created surface.
    SetOwnedRectFromSurface();
    return true;
}

bool cPicture::CreateOffscreen(int width, int height, DWORD caps) {
    IDirectDraw7* directDraw = g_Display.GetDirectDraw();
    if (!directDraw) return false;
    DDSURFACEDESC2 desc = EmptySurfaceDesc();
    desc.dwFlags = DDSD_CAPS | DDSD_HEIGHT | DDSD_WIDTH;
    desc.ddsCaps.dwCaps = caps | DDSCAPS_OFFSCREENPLAIN;
    desc.dwWidth = width;
    desc.dwHeight = height;
    if (directDraw->CreateSurface(&desc, &m_pSurface, nullptr) != DD_OK) return false;
    m_State = 1;
    m_Rect.Set(0, 0, width, height);
    return true;
}

bool cPicture::CreateLike(const cPicture& other) {
    IDirectDraw7* directDraw = g_Display.GetDirectDraw();
    DDSURFACEDESC2 desc = EmptySurfaceDesc();
    if (!directDraw || other.GetSurfaceDesc(desc) != DD_OK) return false;
    // The copied description still carries the other surface's fields, but only those flagged here
    // count: the size is taken over, the pixel format is not.
    desc.dwFlags = DDSD_CAPS | DDSD_HEIGHT | DDSD_WIDTH;
    desc.ddsCaps.dwCaps = DDSCAPS_OFFSCREENPLAIN;
    if (directDraw->CreateSurface(&desc, &m_pSurface, nullptr) != DD_OK) return false;
    // A picture cut from a larger surface gets a new surface of that full size and keeps its
    // rectangle's position within it.
    m_Rect = other.m_Rect;
    m_State = 1;
    return true;
}
