// The eraser's and the value brush's writing into a rectangle of a map's cells, as part of a
// stroke of the map's history: each cell is noted before it is written.
#pragma once

#include "Tool/geometry/cRect.h"

#include <cstdint>

class cTileMap;
class cMapHistory;

// `cells`: columns and rows, right and bottom exclusive; the part outside the map is left out.
// Erased cells hold kErasedCell.
void EraseCells(cTileMap& map, cMapHistory& history, const cRect& cells);
// The cells' extra takes `value`; their tile indices stay.
void WriteCellValues(cTileMap& map, cMapHistory& history, const cRect& cells, std::uint16_t value);
