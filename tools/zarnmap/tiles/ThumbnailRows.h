// The map's picture scaled down for a thumbnail, a row at a time: each pixel the average of a
// few points spread over the part of the picture it covers, its colours weighted by their
// alpha, so that transparent cells do not darken the tiles beside them.
#pragma once

#include <cstdint>

#include "TileAtlas.h"
#include "Tool/map/cTileMap.h"

// The thumbnail's size for a map drawn at `scale` (at most 1): at least one pixel a side.
int ThumbnailSide(int mapPixels, double scale);

// Row y of the thumbnail, `width` RGBA pixels, from an atlas of PNG pixels.
void DrawThumbnailRow(const cTileMap& map, const TileAtlas& atlas, double scale, int y, int width, std::uint8_t* out);
