// The layer's own form of an icon resource: a group of images of one picture in several
// sizes, each of 16 colours (4 bits per pixel) with a transparency mask.
#pragma once

#include "../win/base.h"

namespace platform {

// One image: `rows` holds `height` strings of `width` characters, top row first. A character
// is a palette index written as a hexadecimal digit ('0' to '9', 'A' to 'F'), or '.' for a
// transparent pixel (set in the mask).
struct IconImage {
    int width;
    int height;
    const COLORREF* palette;  // 16 entries, RGB()
    const char* const* rows;
};

struct IconGroup {
    const IconImage* images;
    int imageCount;
};

}  // namespace platform
