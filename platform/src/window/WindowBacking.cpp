#include "core/WindowBacking.h"

#include "window/Window.h"
#include "window/WindowHost.h"

#include <algorithm>
#include <cstddef>

namespace platform {

bool GetWindowBacking(HWND handle, PixelBuffer* out) {
    Window* window = FindWindow(handle);
    return window && out && window->host && window->host->ClientPixels(out);
}

void WindowBackingChanged(HWND handle, const RECT* area) {
    if (Window* window = FindWindow(handle))
        if (window->host) window->host->ShowPixels(area);
}

void DrawWindowPixels(HWND handle, const RECT& area, const PartDrawer& draw) {
    PixelBuffer pixels;
    if (!GetWindowBacking(handle, &pixels)) return;
    const RECT part = {std::max<LONG>(area.left, 0), std::max<LONG>(area.top, 0), std::min<LONG>(area.right, pixels.width),
                       std::min<LONG>(area.bottom, pixels.height)};
    if (part.left >= part.right || part.top >= part.bottom) return;
    PixelBuffer buffer = pixels;
    buffer.bits += static_cast<std::ptrdiff_t>(part.top) * pixels.stride + part.left * pixels.bitsPerPixel / 8;
    buffer.width = part.right - part.left;
    buffer.height = part.bottom - part.top;
    draw(buffer, part);
    WindowBackingChanged(handle, &part);
}

}  // namespace platform
