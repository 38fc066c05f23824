#include "core/WindowBacking.h"

#include "window/Window.h"
#include "window/WindowHost.h"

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
    if (Window* window = FindWindow(handle))
        if (window->host) window->host->DrawClientPixels(area, draw);
}

}  // namespace platform
