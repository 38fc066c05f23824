// Copies between images of any layouts, converting each pixel to the destination's layout.
#pragma once

#include "ddraw/PixelImage.h"

namespace platform {

// Copies `width` × `height` pixels from (sourceX, sourceY) of `source` to (destX, destY) of
// `dest`; the rectangles must lie inside their images and must not overlap in memory.
void ConvertPixels(const PixelImage& source, int sourceX, int sourceY, const PixelImage& dest, int destX,
                   int destY, int width, int height);

// Scales `sourceRect` of `source` onto `destRect` of `dest` (nearest pixel), drawing only the
// part of `destRect` inside `visible`; rectangles must have area, and `visible` must lie inside
// `dest`.
void StretchConvertPixels(const PixelImage& source, const RECT& sourceRect, const PixelImage& dest,
                          const RECT& destRect, const RECT& visible);

}  // namespace platform
