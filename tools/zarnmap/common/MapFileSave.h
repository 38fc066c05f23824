// Saving a tile map as a .map file exactly as the editor writes it (cTileMap::Save through a
// cFile).
#pragma once

#include <string>

#include "Tool/map/cTileMap.h"

// False, with the reason in `problem` ("OUT.map: ..."), when the file cannot be written whole;
// nothing is left under the path then.
bool SaveMapFile(const std::string& path, const cTileMap& map, std::string& problem);
