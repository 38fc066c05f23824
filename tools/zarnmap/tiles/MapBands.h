// The map's picture drawn a band of pixel rows at a time, each pixel row a copy of one tile row
// per cell, so that memory holds one band however large the map is.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

#include "TileAtlas.h"
#include "Tool/map/cTileMap.h"

// About this many bytes a band: large writes, and rows that stay in the cache.
constexpr std::size_t kBandBytes = 4 << 20;

// The rows of one band, in the order they are handed on; false stops the drawing.
using BandSink = std::function<bool(const std::uint8_t* rows, int rowCount)>;

// Hands on the whole picture in the atlas's pixels, rows of width x 32 of them, from the top row down, or from the bottom row up when `bottomUp`.
// False when the sink stopped it.
bool DrawMapBands(const cTileMap& map, const TileAtlas& atlas, bool bottomUp, const BandSink& sink);
