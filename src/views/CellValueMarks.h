// The cell values shown over the map: each mark is a cell's place on the screen and the extra
// it holds. A cell large enough for a number (a tile at 100 % and above) shows the number;
// a smaller one a colour of a fixed table of 16, chosen by the value, mixed half and half
// with the tile so that the tile stays visible.
#pragma once

#include <windows.h>

#include "Tool/geometry/cRect.h"
#include "Tool/tiles/cTileSet.h"

#include <cstdint>
#include <vector>

class cPicture;

struct sCellMark {
    cRect place;  // in the target's coordinates
    std::uint16_t value;
};

// The side of the smallest cell that shows its number.
constexpr int kNumberCellSize = cTileSet::TileSize;

// The colour of a value in the table of 16.
COLORREF CellValueColour(std::uint16_t value);

// Draws the marks into `target` (the back buffer), all of cells `cellSize` pixels wide, each
// clipped to `area`.
void DrawCellMarks(cPicture& target, const std::vector<sCellMark>& marks, int cellSize, const cRect& area);
