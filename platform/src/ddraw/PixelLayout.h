// The pixel formats the layer keeps surfaces and images in, and their DirectDraw description.
#pragma once

#include <ddraw.h>

namespace platform {

enum class PixelLayout {
    Rgb565,    // 16 bits: red 11-15, green 5-10, blue 0-4
    Rgb555,    // 16 bits: red 10-14, green 5-9, blue 0-4, bit 15 unused
    Rgb32,     // 32 bits: 0x00RRGGBB (the top byte is not colour)
    Indexed8,  // one palette index a byte
    Indexed4,  // two palette indexes a byte, the left pixel in the high nibble
};

int BitsPerPixel(PixelLayout layout);
bool IsIndexed(PixelLayout layout);

// Bytes from one row to the next for a surface `width` pixels wide (rounded up to 4 bytes).
int PitchFor(PixelLayout layout, int width);

// Fills a DDPIXELFORMAT (dwSize included) that describes the layout.
void DescribeLayout(PixelLayout layout, DDPIXELFORMAT* format);

// The layout a DDPIXELFORMAT describes; false when the layer has no such layout.
bool LayoutFromFormat(const DDPIXELFORMAT& format, PixelLayout* layout);

// The palette used for an indexed image that has none of its own: for 8 bits two bits a
// channel plus two of brightness, for 4 bits the sixteen colours of the VGA.
const PALETTEENTRY* DefaultPalette(PixelLayout layout);

}  // namespace platform
