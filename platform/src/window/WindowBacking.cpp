/*
 * Connects drawing code to the pixels that a window's host keeps for the client area. Calls for a
 * window that is gone or has no host do nothing, or answer false.
 */
#include "core/WindowBacking.h"

#include "window/Window.h"
#include "window/WindowHost.h"

#include <algorithm>

namespace platform {

bool GetWindowBacking(HWND handle, PixelImage* out) {
    Window* window = FindWindow(handle);
    return window && out && window->host && window->host->ClientPixels(out);
}

void WindowBackingChanged(HWND handle, const RECT* area) {
    if (Window* window = FindWindow(handle))
        if (window->host) window->host->ShowPixels(area);
}

void DrawWindowPixels(HWND handle, const RECT& area, const PartDrawer& draw) {
    PixelImage pixels;
    if (!GetWindowBacking(handle, &pixels)) return;
    const RECT part = {std::max<LONG>(area.left, 0), std::max<LONG>(area.top, 0), std::min<LONG>(area.right, pixels.width),
                       std::min<LONG>(area.bottom, pixels.height)};
    if (part.left >= part.right || part.top >= part.bottom) return;
    // GetWindowBacking has just found the window and its host, so neither is tested again.
    FindWindow(handle)->host->DrawClientPixels(part, [&](const RECT& band) {
        PixelImage image = pixels;
        // Moves the start of the image to the band's top left pixel: at 32 bits per pixel, a left
        // edge of 10 skips 40 bytes of the row.
        image.bits = pixels.Row(band.top) + band.left * BitsPerPixel(pixels.layout) / 8;
        image.width = band.right - band.left;
        image.height = band.bottom - band.top;
        draw(image, band);
    });
}

}  // namespace platform
