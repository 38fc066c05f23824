/*
 * Copies a rectangle of cells into a grid, or erases it and lists each cell's change.
 */
#include "edit/MapRegion.h"

#include "Tool/map/cMapGrid.h"

bool CopyRegion(const cMapGrid& map, const cRect& cells, cMapGrid& block) {
    cMapGrid copy;
    if (!copy.Create(cells.Height(), cells.Width())) return false;
    copy.CopyBlock(0, 0, map, cells.top, cells.left, cells.Height(), cells.Width());
    // Swapped in only once filled, so a failed Create leaves `block` as it was.
    block.SwapCells(copy);
    return true;
}

std::vector<sCellChange> EraseRegion(cMapGrid& map, const cRect& cells) {
    std::vector<sCellChange> changes;
    for (int row = cells.top; row < cells.bottom; ++row) {
        for (int column = cells.left; column < cells.right; ++column) {
            const cMapCell before = *map.CellAt(row, column);
            map.SetCell(row, column, kErasedCell);
            // Cells already erased are listed too; cMapHistory drops pairs that are equal.
            changes.push_back({row, column, before, kErasedCell});
        }
    }
    return changes;
}
