#include "core/WindowBacking.h"

#include "window/Window.h"
#include "window/WindowHost.h"

namespace platform {

bool GetWindowBacking(HWND handle, PixelBuffer* out) {
    Window* window = FindWindow(handle);
    if (!window || !out) return false;
    out->bits = window->pixels.empty() ? nullptr : window->pixels.data();
    out->width = window->clientWidth;
    out->height = window->clientHeight;
    out->stride = window->clientWidth * 4;
    return true;
}

void WindowBackingChanged(HWND handle, const RECT* area) {
    if (Window* window = FindWindow(handle))
        if (window->host) window->host->ShowPixels(area);
}

}  // namespace platform
