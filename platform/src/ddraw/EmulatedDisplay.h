// The emulated display that DirectDraw objects are made for: its size and pixel layout, as the
// tests may have chosen them.
#pragma once

#include "ddraw/PixelLayout.h"

namespace platform {

struct DisplayMode {
    int width = 0;
    int height = 0;
    PixelLayout layout = PixelLayout::Rgb565;
    int refreshRate = 0;
};

// The mode a new DirectDraw object starts in (and returns to on RestoreDisplayMode).
DisplayMode InitialDisplayMode();

// False while a test makes DirectDraw creation fail.
bool DirectDrawAvailable();

}  // namespace platform
