// Lock and Unlock: direct access to a surface's pixels, one lock at a time.
#include "ddraw/Surface.h"

namespace platform {

HRESULT Surface::Lock(LPRECT rect, LPDDSURFACEDESC2 description, DWORD, HANDLE) {
    if (!description || description->dwSize != sizeof(DDSURFACEDESC2)) return DDERR_INVALIDPARAMS;
    if (rect && !ContainsRect(*rect)) return DDERR_INVALIDRECT;
    if (locked_ || dc_) return DDERR_SURFACEBUSY;
    const RECT area = rect ? *rect : RECT{0, 0, width_, height_};
    // This clears the whole record, so the pixel pointer and its flag must be added afterwards.
    GetSurfaceDesc(description);
    description->dwFlags |= DDSD_LPSURFACE;
    // In Rgb565 with a pitch of 1280, a lock at left 3, top 2 starts at 2 * 1280 + 3 * 16 / 8 =
    // 2566 bytes.
    description->lpSurface = pixels_.data() + static_cast<std::ptrdiff_t>(area.top) * pitch_ +
                             static_cast<std::ptrdiff_t>(area.left) * static_cast<int>(format_.dwRGBBitCount) / 8;
    locked_ = true;
    lockRect_ = area;
    return DD_OK;
}

HRESULT Surface::Unlock(LPRECT rect) {
    if (!locked_) return DDERR_NOTLOCKED;
    // A rectangle, if given, must equal the locked one; null releases whatever is locked. A
    // mismatch leaves the lock in place.
    if (rect && (rect->left != lockRect_.left || rect->top != lockRect_.top || rect->right != lockRect_.right ||
                 rect->bottom != lockRect_.bottom))
        return DDERR_INVALIDRECT;
    locked_ = false;
    return DD_OK;
}

}  // namespace platform
