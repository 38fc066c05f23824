// What drawing code (device contexts, the primary surface) needs from a window: the memory
// that reaches the window system for its client area, and a way to show what was written.
// Windows keep no image of their own: that memory is the client's part of the top-level
// window's backing store, so a pixel written there is on its way to the screen.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>

namespace platform {

// Pixels of a window's client area, rows `stride` bytes apart: 32 bits per pixel
// (0xAARRGGBB, written opaque) or 16 bits (5-6-5), as the window system holds them.
struct PixelBuffer {
    std::uint8_t* bits = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0;
    int bitsPerPixel = 32;
    bool covered = false;  // part of the client lies under other windows or outside the buffer
};

// Fills `out` with the shown client pixels of a live window, its first pixel at client (0, 0);
// false for an unknown window or one that shows none. The buffer holds for the current call
// only: the window system may move it when windows change. Where `covered` is set, pixels
// written there may land on other windows: write through DrawWindowPixels instead.
bool GetWindowBacking(HWND window, PixelBuffer* out);

// Tells the window's host that the pixels in `area` (client coordinates; null = all) written
// through GetWindowBacking changed, so that they are shown.
void WindowBackingChanged(HWND window, const RECT* area);

// Writes `area` (client coordinates) of a window's shown pixels: `draw` runs once for each part
// of `area` that no other window covers, with a buffer whose first pixel is the part's top-left
// and the part in client coordinates; then those parts are shown.
using PartDrawer = std::function<void(const PixelBuffer& part, const RECT& where)>;
void DrawWindowPixels(HWND window, const RECT& area, const PartDrawer& draw);

}  // namespace platform
