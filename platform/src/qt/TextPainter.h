// Draws narrow (code page 949) text with Qt into any of the layer's pixel images.
#pragma once

#include "ddraw/PixelImage.h"

namespace platform {

struct TextStyle {
    std::uint32_t colour = 0;           // 0x00RRGGBB
    bool opaque = false;                // fill the text's cell with `background` first
    std::uint32_t background = 0xFFFFFF;
};

// Draws `length` bytes of `text` with the top-left of its cell at (x, y), in the system font
// without smoothing, so that every pixel is the text colour or untouched. `changed` receives
// the area drawn (possibly empty). False when Qt cannot draw text (no application).
bool PaintNarrowText(const PixelImage& image, int x, int y, const char* text, int length, const TextStyle& style,
                     RECT* changed);

}  // namespace platform
