// A grid of map cells kept compressed (zstd), as the history keeps the grids that a resize or a
// load replaced: drawn maps are mostly long runs of a few tiles, which take a small part of
// their 4 bytes a cell this way. Packing and unpacking give back every cell exactly.
#pragma once

#include "Tool/map/cMapGrid.h"

#include <cstddef>
#include <vector>

class cPackedGrid {
public:
    // Packs the grid's cells; false, with this packed grid as it was, when memory runs out.
    bool Pack(const cMapGrid& grid);
    // Gives `grid` the packed cells (its old ones are released); false, with `grid` as it was,
    // when memory runs out.
    bool Unpack(cMapGrid& grid) const;
    // The bytes the packed grid holds on the heap.
    std::size_t GetHeldBytes() const { return m_Bytes.capacity(); }

private:
    int m_Width = 0;
    int m_Height = 0;
    std::vector<char> m_Bytes;
};
