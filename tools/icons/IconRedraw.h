// The program's icon drawn afresh at a larger size from its 32 x 32 image: a framed grid of
// 4 x 4 tiles, 6 pixels each with a 1-pixel grid line, one tile framed in the selection colour.
// The frame, grid and tiles keep whole pixels at the new size, and each tile's markings (runs
// and dots of its second colour) become smooth strokes instead of enlarged square pixels.
#pragma once

#include <resources/IconImage.h>

#include <QImage>

// The icon at `size` pixels square; size must be 48 or a multiple of 32.
QImage RedrawIcon(const platform::IconImage& large, int size);
