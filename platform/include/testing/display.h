// For tests only: the emulated display that the next DirectDraw object is made for.
#pragma once
#include <windows.h>

namespace testing_display {

// Pixel formats of the emulated display. The default is 16 bits, 5-6-5.
enum class Format {
    Rgb565,    // 16 bits: red 11-15, green 5-10, blue 0-4
    Rgb555,    // 16 bits: red 10-14, green 5-9, blue 0-4
    Indexed8,  // 8 bits through a palette
    Indexed4,  // 4 bits through a palette, two pixels a byte, the left one in the high nibble
    Rgb32,     // 32 bits: 0x00RRGGBB
};

// Takes effect for DirectDraw objects created after the call.
void UseFormat(Format format);

// The display's size in pixels; 0 × 0 (the default) means the screen's size.
void UseSize(int width, int height);

// While set, DirectDrawCreateEx fails as on a machine without DirectDraw.
void FailDirectDrawCreation(bool fail);

// Back to the defaults: 5-6-5, the screen's size, creation succeeds.
void Reset();

}  // namespace testing_display
