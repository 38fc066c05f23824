// Ownership and queries of pictures; surfaces are made in cPictureCreate.cpp, so that code that
// only holds pictures needs no display.
#include "Tool/graphics/cPicture.h"

#include <cstring>

cPicture::cPicture() : m_pSurface(nullptr), m_State(0), m_OffsetX(0), m_OffsetY(0), m_Pitch(0), m_hSavedObject(nullptr) {
    m_LockRect.Set(0, 0, 0, 0);
    m_Rect.Set(0, 0, 0, 0);
}

// A picture that owned another surface gives it up first, and one cut from the surface it owns
// keeps owning it, so that no surface is left without an owner to release it.
bool cPicture::CreateSubPicture(const cPicture& other, int left, int top, int right, int bottom) {
    const bool ownsSurface = m_State == 1 && m_pSurface == other.m_pSurface;
    if (!ownsSurface) Release();
    m_pSurface = other.m_pSurface;
    m_Rect.Set(left, top, right, bottom);
    m_State = ownsSurface ? 1 : 2;
    return true;
}

void cPicture::AttachSurface(IDirectDrawSurface7* surface) {
    if (!surface) return;
    TakeSurface(surface);
    m_OffsetX = 0;
    m_OffsetY = 0;
    SetOwnedRectFromSurface();
}

void cPicture::AttachSurface(IDirectDrawSurface7* surface, const cRect& rect) {
    if (!surface) return;
    TakeSurface(surface);
    m_Rect = rect;
}

// The reference is added before the old one is given up, so attaching the surface already
// held cannot free it.
void cPicture::TakeSurface(IDirectDrawSurface7* surface) {
    surface->AddRef();
    Release();
    m_pSurface = surface;
    m_State = 1;
}

IDirectDrawSurface7* cPicture::GetAttachedBackBuffer() {
    if (!m_pSurface) return nullptr;
    DDSCAPS2 caps;
    std::memset(&caps, 0, sizeof(caps));
    caps.dwCaps = DDSCAPS_BACKBUFFER;
    IDirectDrawSurface7* backBuffer = nullptr;
    if (m_pSurface->GetAttachedSurface(&caps, &backBuffer) != DD_OK) return nullptr;
    return backBuffer;
}

void cPicture::Release() {
    if (m_State == 1) {
        m_pSurface->Release();
        m_pSurface = nullptr;
    }
    m_State = 0;
}

void cPicture::SetOffset(int x, int y) {
    m_OffsetX = x;
    m_OffsetY = y;
}

bool cPicture::GetSize(int& width, int& height) const {
    if (m_State == 2) {
        width = m_Rect.Width();
        height = m_Rect.Height();
        return true;
    }
    DDSURFACEDESC2 desc = EmptySurfaceDesc();
    if (!m_pSurface || GetSurfaceDesc(desc) != DD_OK) return false;
    width = desc.dwWidth;
    height = desc.dwHeight;
    return true;
}

HRESULT cPicture::GetSurfaceDesc(DDSURFACEDESC2& desc) const {
    desc.dwSize = sizeof(desc);
    if (!m_pSurface) return DDERR_INVALIDOBJECT;
    return m_pSurface->GetSurfaceDesc(&desc);
}

bool cPicture::GetPixelFormat(DDPIXELFORMAT& format) const {
    DDSURFACEDESC2 desc = EmptySurfaceDesc();
    if (GetSurfaceDesc(desc) != DD_OK) return false;
    format = desc.ddpfPixelFormat;
    return m_pSurface->GetPixelFormat(&format) == DD_OK;
}

// The rectangle of a picture that owns a whole surface: (0, 0, width, height).
void cPicture::SetOwnedRectFromSurface() {
    DDSURFACEDESC2 desc = EmptySurfaceDesc();
    GetSurfaceDesc(desc);
    m_Rect.Set(0, 0, desc.dwWidth, desc.dwHeight);
}

DDSURFACEDESC2 cPicture::EmptySurfaceDesc() {
    DDSURFACEDESC2 desc;
    std::memset(&desc, 0, sizeof(desc));
    desc.dwSize = sizeof(desc);
    return desc;
}
