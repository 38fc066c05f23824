// Drawing the map view at a zoom other than 100 %: the cells are written straight into the
// locked back buffer, each pixel once, from the tiles made smaller in advance (cScaledTiles)
// or, above 100 %, from the tiles' own pixels, each repeated as a square. Rows of pixels that
// repeat the row above are copied from it.
#pragma once

#include <windows.h>

#include "Tool/geometry/cRect.h"

class cScaledTiles;
class cTileMap;

// Where the map view shows the map: its client area on the screen, its scroll positions (the
// cell at its top-left corner) and the side of a cell on screen.
struct sMapPlacement {
    cRect screen;
    int posH;
    int posV;
    int cell;
};

// Composes `damaged` (screen coordinates, inside the view) of the view: the cells' tiles at
// the placement's cell side, black where no cell is or a cell names no tile. False, with the
// area left as it was, when the tiles cannot be had at that side or the back buffer cannot be
// locked.
bool DrawZoomedMap(cTileMap& map, cScaledTiles& tiles, const sMapPlacement& place, const cRect& damaged);

// Writes tile `index` at `cell` pixels a side into the pixels at `bits` (rows `pitch` bytes
// apart). False when the tiles cannot be had at that side.
bool WriteZoomedTile(cTileMap& map, cScaledTiles& tiles, int index, int cell, BYTE* bits, int pitch);
