// Rectangles of whole cells of a map: copied out of it as a block, or erased in it.
#pragma once

#include "Tool/geometry/cRect.h"
#include "Tool/map/cMapCell.h"
#include "edit/cMapHistory.h"

#include <vector>

class cMapGrid;

// What an erased cell holds: a tile index that names no tile (drawn black) and extra 0.
constexpr cMapCell kErasedCell{0xFFFF, 0};

// Copies the cells under `cells` (columns and rows, right and bottom exclusive, inside the
// map) into `block`, replacing what it held; false when the memory is not there.
bool CopyRegion(const cMapGrid& map, const cRect& cells, cMapGrid& block);

// Erases the cells under `cells` (inside the map) and returns the changes for the history.
std::vector<sCellChange> EraseRegion(cMapGrid& map, const cRect& cells);
