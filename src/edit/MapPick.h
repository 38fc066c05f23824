// Picking tiles from the map: a rectangle of cells that holds a block of the palette in the
// palette's own shape gives that block back as a selection.
#pragma once

#include "Tool/geometry/cRect.h"

class cMapGrid;

// When the grid's cells in `cells` (columns and rows, right and bottom exclusive, inside the
// grid) hold tiles below `tileCount` that stand in the palette in the same shape, sets `block`
// to those tiles in palette units and returns true.
bool FindPaletteBlock(const cMapGrid& grid, const cRect& cells, int tileCount, cRect& block);
