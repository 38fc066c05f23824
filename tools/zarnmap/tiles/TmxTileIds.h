// The global tile ids of a TMX map turned into the descriptor's tile indices and the cells'
// extra values. Each tile set of the map whose tiles carry no extra values must be one of the
// descriptor's pictures cut into 32 x 32 tiles from its top-left corner, edge to edge, as the
// tile set cuts it; its local ids then follow the descriptor's numbering from that picture's
// first tile. Id 0, no tile, becomes kNoTileIndex. The ids of the layer "extra" name tiles of
// the tile sets of extra values (ExtraLayer.h), or are 0 for an extra of 0.
#pragma once

#include <string>
#include <vector>

#include "TileDescriptor.h"
#include "TmxReader.h"
#include "Tool/map/cTileMap.h"

// The index an empty cell gets: the highest a cell holds, which names no tile of any tile set
// with fewer tiles, and which tmx writes back as 0.
constexpr int kNoTileIndex = 0xFFFF;

// Sets every cell of `map`, which has the TMX map's size: its tile index, and its extra value
// from the layer "extra" or 0 without one. False, with one line in `problem`, for a tile set
// that is none of the pictures, or an id that is flipped or names no tile (or no extra value)
// of them; `descriptorPath` names the descriptor in that line.
bool SetCells(const TmxMap& tmx, const std::vector<TileSheet>& sheets, int tileCount,
              const std::string& descriptorPath, cTileMap& map, std::string& problem);
