// Saving a tile map as a .map file exactly as the editor writes it (cTileMap::Save through a
// cFile), through the safe save.
#pragma once

#include <string>

#include "Tool/map/cTileMap.h"

// False, with the reason in `problem` ("OUT.map: ..."), when the file cannot be written whole;
// the file that was there then stays as it was.
bool SaveMapFile(const std::string& path, const cTileMap& map, std::string& problem);
