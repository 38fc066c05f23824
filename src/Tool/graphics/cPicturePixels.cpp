// Locking, pixel access, device contexts, colour keys and clippers of pictures.
#include "Tool/graphics/cPicture.h"

#include <cstring>

#include "Tool/graphics/cClipper.h"
#include "Tool/graphics/cDisplay.h"

// Gives access to a picture's pixels through surface locks or GDI device contexts, translating
// picture positions into surface coordinates. Locking records the rectangle and pitch in the
// picture; the pixel operations use that pitch, and Unlock needs the same rectangle. Each
// successful Lock must therefore be paired with Unlock before the next one, and GetDC likewise
// with ReleaseDC.
void* cPicture::Lock(const cRect* rect, DWORD flags) {
    cRect lockRect = m_Rect;
    if (rect) {
        // Right and bottom are exclusive, so they may equal the width and height. A rectangle
        // reaching outside is refused, not clipped.
        if (rect->left < 0 || rect->top < 0 || rect->right > GetWidth() || rect->bottom > GetHeight()) return nullptr;
        lockRect = *rect;
        lockRect += m_Rect.TopLeft();
    }
    DDSURFACEDESC2 desc;
    return LockSurface(lockRect, flags, desc);
}

// Locks a rectangle in surface coordinates; `desc` receives the surface's description.
void* cPicture::LockSurface(const cRect& lockRect, DWORD flags, DDSURFACEDESC2& desc) {
    if (!m_pSurface) return nullptr;
    // Kept in a member because DirectDraw wants the rectangle of the lock again when unlocking.
    m_LockRect = lockRect;
    std::memset(&desc, 0, sizeof(desc));
    desc.dwSize = sizeof(desc);
    if (m_pSurface->Lock(m_LockRect.AsRECT(), &desc, flags, nullptr) != DD_OK) return nullptr;
    // In bytes, and valid for this lock; callers read it after locking.
    m_Pitch = desc.lPitch;
    return desc.lpSurface;
}

void cPicture::Unlock() {
    if (m_pSurface) m_pSurface->Unlock(m_LockRect.AsRECT());
}

bool cPicture::GetDC(HDC* dc) {
    if (!m_pSurface || m_pSurface->GetDC(dc) != DD_OK) return false;
    // The object that was selected before is remembered so that ReleaseDC can put it back.
    if (HGDIOBJ selected = g_Display.GetSelectObject()) m_hSavedObject = SelectObject(*dc, selected);
    return true;
}

bool cPicture::ReleaseDC(HDC dc) {
    if (!m_pSurface) return false;
    // Restoring must come before the context is handed back to the surface.
    if (m_hSavedObject) {
        SelectObject(dc, m_hSavedObject);
        m_hSavedObject = nullptr;
    }
    return m_pSurface->ReleaseDC(dc) == DD_OK;
}

COLORREF cPicture::GetPixel(int x, int y) {
    HDC dc = nullptr;
    if (!m_pSurface || m_pSurface->GetDC(&dc) != DD_OK) return 0;
    const COLORREF colour = ::GetPixel(dc, x + m_Rect.left, y + m_Rect.top);
    m_pSurface->ReleaseDC(dc);
    return colour;
}

void cPicture::SetPixel(int x, int y, COLORREF colour) {
    HDC dc = nullptr;
    if (!m_pSurface || m_pSurface->GetDC(&dc) != DD_OK) return;
    ::SetPixel(dc, x + m_Rect.left, y + m_Rect.top, colour);
    m_pSurface->ReleaseDC(dc);
}

WORD cPicture::ReadPixel16(int x, int y) {
    cRect pixel;
    pixel.Set(x, y, x + 1, y + 1);
    // The lock covers this single pixel, so the returned pointer is already at it. Positions
    // outside the picture fail in Lock and read as 0.
    const WORD* bits = static_cast<const WORD*>(Lock(&pixel, DDLOCK_WAIT));
    if (!bits) return 0;
    const WORD value = *bits;
    Unlock();
    return value;
}

// A position outside the picture is ignored: the store would land outside the locked rows.
void cPicture::WritePixel16(int x, int y, WORD value) {
    if (x < 0 || y < 0 || x >= GetWidth() || y >= GetHeight()) return;
    BYTE* bits = static_cast<BYTE*>(Lock(nullptr, DDLOCK_WAIT));
    if (!bits) return;
    // The pitch counts bytes and a pixel takes two: with a pitch of 1280, position (3, 2) lies
    // 2566 bytes in.
    std::memcpy(bits + y * m_Pitch + 2 * x, &value, sizeof(value));
    Unlock();
}

bool cPicture::SetColorKey(DWORD flags, DWORD low, DWORD high) {
    if (!m_pSurface) return false;
    DDCOLORKEY key;
    key.dwColorSpaceLowValue = low;
    key.dwColorSpaceHighValue = high;
    return m_pSurface->SetColorKey(flags, &key) == DD_OK;
}

bool cPicture::SetClipper(const cClipper* clipper) {
    if (!m_pSurface) return false;
    // A null clipper detaches the one the surface has.
    return m_pSurface->SetClipper(clipper ? clipper->GetClipper() : nullptr) == DD_OK;
}
