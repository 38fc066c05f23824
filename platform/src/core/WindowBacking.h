// What drawing code (device contexts, the primary surface) needs from a window: the pixels of
// its client area and a way to show what was written. A window keeps its client's pixels, one
// per logical pixel, and puts the parts that change into the top-level window's backing store
// inside a paint of it, scaled to the device's pixels by Qt where the desktop scales. Qt hands
// its backing store out only during a paint, and may replace what it holds at any time (a new
// buffer, a scroll done by the window system), so the window's own pixels are what is read and
// what repaints an exposed part.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>

namespace platform {

// Pixels of a window's client area, rows `stride` bytes apart: 32 bits per pixel
// (0xAARRGGBB, written opaque) or 16 bits (5-6-5).
struct PixelBuffer {
    std::uint8_t* bits = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0;
    int bitsPerPixel = 32;
};

// Fills `out` with the client pixels of a live window, 32 bits per pixel, its first pixel at
// client (0, 0); false for an unknown window or one that shows none. The buffer holds for the
// current call only: the window may move it when its size changes.
bool GetWindowBacking(HWND window, PixelBuffer* out);

// Shows the parts of `area` (client coordinates; null = all) written through GetWindowBacking
// that no other window covers.
void WindowBackingChanged(HWND window, const RECT* area);

// Writes `area` (client coordinates) of a window's pixels: `draw` runs once with a buffer whose
// first pixel is the top-left of the part of `area` inside the client, and that part in client
// coordinates; then what no other window covers of it is shown.
using PartDrawer = std::function<void(const PixelBuffer& part, const RECT& where)>;
void DrawWindowPixels(HWND window, const RECT& area, const PartDrawer& draw);

}  // namespace platform
