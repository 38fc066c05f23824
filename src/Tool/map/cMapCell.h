// One cell of a map: the tile it shows and a second value carried along with it. The layout
// is also the cell record of the .map file.
#pragma once

#include <cstdint>

struct cMapCell {
    std::uint16_t tileIndex = 0;  // index into the tile set; 0 names the first tile
    std::uint16_t extra = 0;      // carried along unchanged; nothing interprets it

    bool operator==(const cMapCell& other) const = default;
};

static_assert(sizeof(cMapCell) == 4, "a cell is the 4-byte record of the map file");
