// The tile descriptor (.td): loaded into a tile set exactly as the editor loads it, and, for
// the TMX export, the bitmap sheets it names with their sizes.
#pragma once

#include <string>
#include <vector>

#include "DescriptorFolder.h"
#include "Tool/tiles/cTileSet.h"

// Both read the descriptor from inside its folder (DescriptorFolder).

// False, with the reason in `problem` ("TILES.td: ..."), when the editor would refuse it.
bool LoadTileDescriptor(const DescriptorFolder& descriptor, cTileSet& tileSet, std::string& problem);

// One picture of the descriptor that yields tiles: its path (the descriptor's, taken from the
// descriptor's folder, made absolute), its size in pixels and its tiles, numbered as the tile
// set numbers them from `firstTile` on.
struct TileSheet {
    std::string path;
    int width;
    int height;
    int columns;
    int tileCount;
    int firstTile;
};

// The sheets of a descriptor that cTileSet::Load has accepted, in the tile set's order.
// Pictures that yield no tile are left out. False when a picture no longer loads.
bool ReadTileSheets(const DescriptorFolder& descriptor, std::vector<TileSheet>& sheets, std::string& problem);
