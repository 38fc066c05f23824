// Device contexts, stock objects, brushes, pens and raster operations, pixels, bitmaps, text.
#pragma once
#include "base.h"
