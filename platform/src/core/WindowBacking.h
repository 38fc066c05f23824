// What drawing code (device contexts, the primary surface) needs from a window: the pixels of
// its client area and a way to show what was written. A window keeps its client's pixels, one
// per logical pixel, and puts the parts that change into the top-level window's backing store
// inside a paint of it, scaled to the device's pixels by Qt where the desktop scales. Qt hands
// its backing store out only during a paint, and may replace what it holds at any time (a new
// buffer, a scroll done by the window system), so the window's own pixels are what is read and
// what repaints an exposed part.
#pragma once

#include <windows.h>

#include "ddraw/PixelImage.h"

#include <functional>

namespace platform {

// Fills `out` with the client pixels of a live window, its first pixel at client (0, 0): 32
// bits per pixel, written opaque (fixedBits 0xFF000000) as the window system shows them; false
// for an unknown window or one that shows none. The image holds for the current call only: the
// window may move it when its size changes.
bool GetWindowBacking(HWND window, PixelImage* out);

// Shows the parts of `area` (client coordinates; null = all) written through GetWindowBacking
// that no other window covers.
void WindowBackingChanged(HWND window, const RECT* area);

// Writes `area` (client coordinates) of a window's pixels and shows what no other window covers
// of it: `draw` runs for bands of rows of the part of `area` inside the client, each with an
// image whose first pixel is the band's top-left and the band in client coordinates. Each band
// is shown as soon as it is written, while its pixels are still in the processor's cache.
using PartDrawer = std::function<void(const PixelImage& part, const RECT& where)>;
void DrawWindowPixels(HWND window, const RECT& area, const PartDrawer& draw);

// Writes a band of rows (client coordinates) of a window's pixels.
using BandDrawer = std::function<void(const RECT& band)>;

}  // namespace platform
