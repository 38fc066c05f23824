// The map's cell operations: creation, resizing with the top-left block kept, tile writes,
// the bounded read and the fills.
#include "Tool/map/cTileMap.h"

#include <algorithm>
#include <cstdint>

bool cTileMap::CreateMap(int width, int height) { return cMapGrid::Create(height, width); }

bool cTileMap::Resize(int width, int height) {
    if (width < MinSide || width > MaxSide || height < MinSide || height > MaxSide) return false;
    // A grid without cells has nothing to keep.
    const int oldWidth = HasCells() ? GetWidth() : 0;
    const int oldHeight = HasCells() ? GetHeight() : 0;
    cMapGrid saved;
    if (!saved.Create(oldHeight, oldWidth)) return false;
    saved.CopyCells(*this);
    cMapGrid::Free();
    if (!cMapGrid::Create(height, width)) {
        // Put the old cells back; should even that fail, the map is left empty at 0 x 0.
        if (cMapGrid::Create(oldHeight, oldWidth)) CopyCells(saved);
        return false;
    }
    CopyBlock(0, 0, saved, 0, 0, std::min(oldHeight, height), std::min(oldWidth, width));
    return true;
}

void cTileMap::SetTile(int row, int column, int tileIndex) {
    CellAt(row, column)->tileIndex = static_cast<std::uint16_t>(tileIndex);
}

bool cTileMap::GetCell(int row, int column, cMapCell& cell) const {
    if (!HasCells() || row < 0 || row >= GetHeight() || column < 0 || column >= GetWidth()) {
        return false;
    }
    cell = *CellAt(row, column);
    return true;
}

void cTileMap::FillRect(int left, int top, int right, int bottom, int tileIndex) {
    if (!HasCells()) return;
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, GetWidth());
    bottom = std::min(bottom, GetHeight());
    for (int row = top; row < bottom; ++row) {
        for (int column = left; column < right; ++column) SetTile(row, column, tileIndex);
    }
}

void cTileMap::FillRow(int left, int row, int right, int tileIndex) {
    row = std::max(row, 0);
    if (row >= GetHeight()) return;
    FillRect(left, row, right, row + 1, tileIndex);
}

void cTileMap::FillColumn(int column, int top, int bottom, int tileIndex) {
    column = std::max(column, 0);
    if (column >= GetWidth()) return;
    FillRect(column, top, column + 1, bottom, tileIndex);
}
