// The layer's device contexts behind HDC handles. A device context draws into a window's
// shown client pixels, a DirectDraw surface's pixels, or the bitmap selected into a memory
// context; the table of live contexts lets stale handles be refused.
#pragma once

#include "ddraw/PixelImage.h"
#include "gdi/GdiObject.h"

#include <windows.h>

namespace platform {

struct DeviceContext {
    enum class Kind { Window, Surface, Memory };

    Kind kind = Kind::Memory;
    HWND window = nullptr;     // Window
    PixelImage surfaceImage;   // Surface: the surface's pixels, fixed while the context is out
    GdiBitmap* bitmap = nullptr;  // Memory: the selected bitmap

    HGDIOBJ pen = nullptr;
    HGDIOBJ brush = nullptr;
    HGDIOBJ font = nullptr;
    int rop2 = R2_COPYPEN;
    POINT position{0, 0};
    int backgroundMode = OPAQUE;
    COLORREF textColour = RGB(0, 0, 0);
    COLORREF backgroundColour = RGB(255, 255, 255);
};

// Makes a context with the default pen (black), brush (white) and font, and lists it.
DeviceContext* NewDeviceContext(DeviceContext::Kind kind);

// Unlists and frees a context; a memory context gives its bitmap back first.
void DestroyDeviceContext(DeviceContext* dc);

// The live context a handle names, or null with the last error set.
DeviceContext* FindDeviceContext(HDC dc);

inline HDC HandleOf(DeviceContext* dc) { return reinterpret_cast<HDC>(dc); }

// True when some live context has the object selected.
bool SelectedAnywhere(HGDIOBJ object);

// The pixels a context draws into; false when it has none (a window that is gone).
bool TargetOf(DeviceContext* dc, PixelImage* image);

// Tells whoever shows the context's pixels that `area` (in its coordinates) changed.
void TargetChanged(const DeviceContext* dc, const RECT& area);

}  // namespace platform
