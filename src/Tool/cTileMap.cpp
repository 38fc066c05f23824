/*
 * Frees the cells by handing straight on to cMapGrid::Free.
 */
#include "Tool/cTileMap.h"

void cTileMap::Free() { cMapGrid::Free(); }
