// Rectangles of whole cells of a map.
#pragma once

#include "Tool/map/cMapCell.h"

// What an erased cell holds: a tile index that names no tile (drawn black) and extra 0.
constexpr cMapCell kErasedCell{0xFFFF, 0};
