// Reading a .map file by its path into a map: the one way the editor's Map > Load and zarnmap
// open and read a map, with the reason when the file is refused.
#pragma once

#include <string>

class cTileMap;

// The path stored in a cFile (a longer path than it holds is refused, never shortened), opened
// to read without waiting (named pipes only when `pipes`), then cTileMap::Load. On failure
// the map keeps its cells and `reason` says why (LoadReasons.h).
bool ReadMapFile(const char* path, bool pipes, cTileMap& map, std::string& reason);
