// DirectDraw's blits in software, between images of the same layout: colour fill, copy,
// stretch, colour keys.
#pragma once

#include "ddraw/PixelImage.h"

namespace platform {

// A colour-key range of raw pixel values; inactive keys match nothing.
struct ColourKey {
    bool active = false;
    std::uint32_t low = 0;
    std::uint32_t high = 0;

    bool Matches(std::uint32_t value) const { return active && value >= low && value <= high; }
};

// Fills `rect` (inside the image) with the raw value.
void FillPixels(const PixelImage& image, const RECT& rect, std::uint32_t raw);

// Copies `sourceRect` onto `destRect` (nearest-pixel scaling when their sizes differ), drawing
// only the part of `destRect` inside `visible`. Source pixels that match `sourceKey` are
// skipped; with an active `destKey` only destination pixels that match it are written. Both
// images have the same layout; they may be the same image, with overlapping rectangles.
void BlitPixels(const PixelImage& source, const RECT& sourceRect, const PixelImage& dest, const RECT& destRect,
                const RECT& visible, const ColourKey& sourceKey, const ColourKey& destKey);

}  // namespace platform
