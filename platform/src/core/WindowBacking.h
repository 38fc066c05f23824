// What drawing code (device contexts, the primary surface) needs from a window: the backing
// image of its client area, and a way to tell the window's host that pixels changed.
#pragma once

#include <windows.h>

#include <cstdint>

namespace platform {

// A window's client backing image: 32 bits per pixel, 0x00RRGGBB, rows `stride` bytes apart.
struct PixelBuffer {
    std::uint32_t* bits = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0;
};

// Fills `out` with the client backing image of a live window; false for an unknown window.
// The buffer stays valid until the window is resized or destroyed.
bool GetWindowBacking(HWND window, PixelBuffer* out);

// Tells the window's host that the pixels in `area` (client coordinates; null = all) changed,
// so that they are shown.
void WindowBackingChanged(HWND window, const RECT* area);

}  // namespace platform
