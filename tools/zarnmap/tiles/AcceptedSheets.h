// The tile set a descriptor gives, loaded as the editor loads it, and the sheets behind it.
#pragma once

#include <string>
#include <vector>

#include "TileDescriptor.h"

// Loads `tileSet` (so that exactly what the editor accepts is accepted) and reads its sheets,
// the descriptor's picture paths taken from the descriptor's own folder, as the editor takes
// them after Tile > Load; false, with the reason in `problem`, when either fails or they no longer agree.
bool LoadAcceptedSheets(const std::string& tilesPath, cTileSet& tileSet, std::vector<TileSheet>& sheets,
                        std::string& problem);
