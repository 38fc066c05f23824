/*
 * Frees the cells through the grid's Free; the tile set stays loaded.
 */
#include "Tool/map/cTileMap.h"

void cTileMap::Free() { cMapGrid::Free(); }
