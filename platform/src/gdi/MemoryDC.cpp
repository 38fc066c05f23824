// Memory device contexts and the objects selected into them.
#include "gdi/DeviceContext.h"

using platform::DeviceContext;
using platform::GdiBitmap;
using platform::GdiKind;
using platform::GdiObject;

HDC WINAPI CreateCompatibleDC(HDC handle) {
    // The given context is checked but lends nothing to the new one, which starts with the
    // defaults; null is accepted too.
    if (handle && !platform::FindDeviceContext(handle)) return nullptr;
    return platform::HandleOf(platform::NewDeviceContext(DeviceContext::Kind::Memory));
}

BOOL WINAPI DeleteDC(HDC handle) {
    DeviceContext* dc = platform::FindDeviceContext(handle);
    // Window contexts are refused here; ReleaseDC ends those.
    if (!dc || dc->kind != DeviceContext::Kind::Memory) return FALSE;
    platform::DestroyDeviceContext(dc);
    return TRUE;
}

HGDIOBJ WINAPI SelectObject(HDC handle, HGDIOBJ object) {
    DeviceContext* dc = platform::FindDeviceContext(handle);
    GdiObject* found = platform::FindObject(object);
    if (!dc || !found) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    HGDIOBJ previous = nullptr;
    // The object's kind picks the slot, and the caller gets back what was there, so that it can be
    // restored later.
    switch (found->kind) {
        case GdiKind::Pen: previous = dc->pen; dc->pen = object; break;
        case GdiKind::Brush: previous = dc->brush; dc->brush = object; break;
        case GdiKind::Font: previous = dc->font; dc->font = object; break;
        case GdiKind::Bitmap: {
            auto* bitmap = static_cast<GdiBitmap*>(found);
            if (dc->kind != DeviceContext::Kind::Memory) return nullptr;
            // A bitmap that is not stock belongs to one memory context at a time; selecting it
            // again into the same context is allowed.
            if (bitmap->selectedInto && bitmap->selectedInto != dc) return nullptr;
            previous = dc->bitmap;
            // The old bitmap is let go before the new one is claimed. In the opposite order,
            // selecting the same bitmap again would leave it without an owner.
            if (dc->bitmap->selectedInto == dc) dc->bitmap->selectedInto = nullptr;
            // Stock bitmaps stay unowned, since every fresh memory context starts with the same
            // one.
            if (!bitmap->stock) bitmap->selectedInto = dc;
            dc->bitmap = bitmap;
            break;
        }
    }
    return previous;
}

BOOL WINAPI DeleteObject(HGDIOBJ object) {
    GdiObject* found = platform::FindObject(object);
    if (!found) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    // Stock objects report success but stay alive.
    if (found->stock) return TRUE;
    // Contexts keep plain pointers to what is selected, so freeing such an object would leave them
    // dangling.
    if (platform::SelectedAnywhere(object)) return FALSE;
    platform::RemoveObject(found);
    return TRUE;
}

int WINAPI GetObjectA(HANDLE object, int size, LPVOID buffer) {
    GdiObject* found = platform::FindObject(object);
    if (!found || found->kind != GdiKind::Bitmap) {
        SetLastError(ERROR_INVALID_HANDLE);
        return 0;
    }
    // Without a buffer the call is a size query, whatever `size` says.
    if (!buffer) return sizeof(BITMAP);
    if (size < static_cast<int>(sizeof(BITMAP))) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    const auto* bitmap = static_cast<GdiBitmap*>(found);
    BITMAP description{};
    description.bmWidth = bitmap->width;
    description.bmHeight = bitmap->height;
    // Rows have no padding: a width of 3 gives 12 bytes.
    description.bmWidthBytes = bitmap->width * 4;
    description.bmPlanes = 1;
    description.bmBitsPixel = 32;
    *static_cast<BITMAP*>(buffer) = description;
    return sizeof(BITMAP);
}
