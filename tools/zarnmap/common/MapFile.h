// Loading a .map file into a tile map exactly as the editor does (cTileMap::Load through a
// cFile), also from a named pipe or from standard input ("-"), and saying in one line why a
// file does not load.
#pragma once

#include <string>

#include "Tool/map/cTileMap.h"

// False, with the reason in `problem` ("MAP.map: ..."), when the editor would refuse the file
// (or the stream).
bool LoadMapFile(const std::string& path, cTileMap& map, std::string& problem);

// The map file's name as a line gives it: "standard input" for "-".
std::string MapFileName(const std::string& path);
