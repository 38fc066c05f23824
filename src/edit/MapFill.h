// Filling a connected area of a map: the cells reached from a start cell through their four
// neighbours that hold the start cell's value of one field (the tile index, or the extra)
// take that field's values from a repeated block.
#pragma once

#include "Tool/map/cMapCell.h"
#include "edit/cMapHistory.h"

#include <cstdint>
#include <vector>

class cTileMap;

// The field of a cell that a fill follows and writes.
using CellField = std::uint16_t cMapCell::*;

// A block of field values repeated over the whole map, row by row; map cell (originRow,
// originColumn) takes the block's top-left entry. An entry of -1 writes nothing.
class cTilePattern {
public:
    cTilePattern(int originRow, int originColumn, int width, int height, std::vector<int> indices);

    bool IsEmpty() const { return m_Width <= 0 || m_Height <= 0; }
    int GetWidth() const { return m_Width; }
    // The entries that map row `row` takes, and which of them map column `column` takes.
    const int* EntriesFor(int row) const;
    int EntryColumn(int column) const;

private:
    int m_OriginRow;
    int m_OriginColumn;
    int m_Width;
    int m_Height;
    std::vector<int> m_Indices;
};

// Fills the area of (row, column) with the pattern, writing each cell's `field` only (the
// other field stays), and returns the cells whose field changed, each once, as the map's
// history records them. Nothing happens for a cell outside the map or an empty pattern.
std::vector<sCellChange> FillArea(cTileMap& map, int row, int column, const cTilePattern& pattern,
                                  CellField field = &cMapCell::tileIndex);
