// BitBlt with SRCCOPY: copies pixels between device contexts, converting them to the
// destination's layout.
#include "ddraw/PixelConvert.h"
#include "gdi/DeviceContext.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// Narrows a copy of `width` × `height` at (x, y) so that it lies inside `bounds` (w × h),
// moving the other side's origin (ox, oy) by as much.
void ClipTo(int boundsWidth, int boundsHeight, int& x, int& y, int& ox, int& oy, int& width, int& height) {
    if (x < 0) { width += x; ox -= x; x = 0; }
    if (y < 0) { height += y; oy -= y; y = 0; }
    width = std::min(width, boundsWidth - x);
    height = std::min(height, boundsHeight - y);
}

}  // namespace

BOOL WINAPI BitBlt(HDC destHandle, int x, int y, int width, int height, HDC sourceHandle, int sourceX, int sourceY,
                   DWORD rop) {
    platform::DeviceContext* dest = platform::FindDeviceContext(destHandle);
    platform::DeviceContext* source = platform::FindDeviceContext(sourceHandle);
    if (!dest || !source) return FALSE;
    if (rop != SRCCOPY) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    platform::PixelImage to, from;
    if (!platform::TargetOf(dest, &to) || !platform::TargetOf(source, &from)) return FALSE;
    ClipTo(to.width, to.height, x, y, sourceX, sourceY, width, height);
    ClipTo(from.width, from.height, sourceX, sourceY, x, y, width, height);
    if (width <= 0 || height <= 0) return TRUE;
    std::vector<std::uint8_t> staged;
    if (from.bits == to.bits) {
        staged.assign(from.bits, from.bits + static_cast<std::size_t>(from.pitch) * from.height);
        from.bits = staged.data();
    }
    platform::ConvertPixels(from, sourceX, sourceY, to, x, y, width, height);
    platform::TargetChanged(dest, RECT{x, y, x + width, y + height});
    return TRUE;
}
