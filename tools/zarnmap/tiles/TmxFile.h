// The map as a Tiled TMX file: orthogonal, 32 x 32 tiles, one embedded tile set per sheet and
// one tile layer in CSV encoding. Global tile ids follow the tile set's numbering: tile t is
// id t + 1, and a cell whose index names no tile is 0 (empty), drawn on the map's black
// background as the editor draws it. With `extras` the tile set of the cells' extra values
// follows the sheets' and a second tile layer, "extra", holds them (ExtraTiles.h).
#pragma once

#include <string>
#include <vector>

#include "ExtraTiles.h"
#include "TileDescriptor.h"
#include "Tool/map/cTileMap.h"

// `imageSources` holds, for each sheet, its image path as the TMX file refers to it; `extras`
// is null for a map whose extras are all 0.
bool WriteTmx(const std::string& path, const cTileMap& map, const std::vector<TileSheet>& sheets,
              const std::vector<std::string>& imageSources, int tileCount, const ExtraTiles* extras,
              std::string& problem);
