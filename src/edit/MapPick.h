// Picking tiles from the map: a rectangle of cells that holds a block of the palette in the
// palette's own shape gives that block back as a selection.
#pragma once

#include "Tool/geometry/cRect.h"

class cTileMap;

// When the map's cells in `cells` (map columns and rows, right and bottom exclusive, inside the
// map) hold tiles of the map's tile set that stand in the palette in the same shape, sets
// `block` to those tiles in palette units and returns true.
bool FindPaletteBlock(cTileMap& map, const cRect& cells, cRect& block);
