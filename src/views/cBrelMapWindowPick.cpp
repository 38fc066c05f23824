// Picking and filling in the map view. A right click picks the tile of the cell under it
// into the palette's selection; a right drag makes the rectangle of cells under it the stamp,
// whole cells, which the palette shows when they are one of its blocks. Shift with a left
// click fills the cursor cell's area with the stamp's tiles.
#include "views/cBrelMapWindow.h"

#include "edit/MapPick.h"
#include "edit/MapRegion.h"
#include "app/cBrelApp.h"
#include "views/cBrelTileWindow.h"

#include <algorithm>

namespace {

// Division rounding down, so that positions left of or above the view (under capture) fall
// in the cells there.
int FloorDivide(int value, int divisor) {
    const int quotient = value / divisor;
    return quotient * divisor > value ? quotient - 1 : quotient;
}

}  // namespace

cPoint cBrelMapWindow::CellUnder(int x, int y) {
    const int cell = GetCellSize();
    return cPoint(GetScrollPos(SB_HORZ) + FloorDivide(x, cell), GetScrollPos(SB_VERT) + FloorDivide(y, cell));
}

void cBrelMapWindow::OnRButtonDown(int x, int y) {
    if (m_TileMap.GetTileSet().GetCount() == 0) return;
    m_bPicking = true;
    SetCapture();
    m_PickStart = CellUnder(x, y);
}

void cBrelMapWindow::OnRButtonUp(int x, int y) {
    if (!m_bPicking) return;
    m_bPicking = false;
    ReleaseCapture();
    PickCells(m_PickStart, CellUnder(x, y));
}

void cBrelMapWindow::PickCells(const cPoint& start, const cPoint& end) {
    cRect cells;
    cells.Set(std::min(start.x, end.x), std::min(start.y, end.y), std::max(start.x, end.x) + 1,
              std::max(start.y, end.y) + 1);
    cRect map;
    map.Set(0, 0, m_TileMap.GetWidth(), m_TileMap.GetHeight());
    if (!map.Clip(cells)) return;
    if (start.x != end.x || start.y != end.y) {
        cMapGrid block;
        if (CopyRegion(m_TileMap, cells, block)) TakeCellsAsStamp(block);
        return;
    }
    cRect block;
    if (!FindPaletteBlock(m_TileMap, cells, m_TileMap.GetTileSet().GetCount(), block)) return;
    m_Stamp.UsePalette();
    g_App.GetMainWindow()->GetTileWindow()->ShowSelection(block);
    Invalidate(true);
}

// A fill is one undo step; a stroke whose release never came is ended first.
void cBrelMapWindow::OnFillPress() {
    m_bFilling = true;
    const std::vector<sCellChange> changes = FillAtCursor();
    if (changes.empty()) return;
    m_History.RecordCells(changes);
    Invalidate(true);
}

// The stamp is laid as the preview shows it, with the cursor cell holding the stamp's cell
// under the cursor, and repeated from there; its tiles alone are written, and tiles past the
// tile count write nothing.
std::vector<sCellChange> cBrelMapWindow::FillAtCursor() {
    const cTileSet& tileSet = m_TileMap.GetTileSet();
    const cRect extent = GetStampCells();
    if (tileSet.GetCount() == 0 || !extent.IsValid()) return {};
    std::vector<int> indices(static_cast<std::size_t>(extent.Width()) * extent.Height(), -1);
    for (const sBlockCell& cell : GetBlockCells(extent)) {
        if (cell.cell.tileIndex >= tileSet.GetCount()) continue;
        indices[static_cast<std::size_t>(cell.row - extent.top) * extent.Width() + cell.column - extent.left] =
            cell.cell.tileIndex;
    }
    const cTilePattern pattern(extent.top, extent.left, extent.Width(), extent.Height(), std::move(indices));
    const cPoint cursor = CellUnder(m_Mouse.x, m_Mouse.y);
    return FillArea(m_TileMap, cursor.y, cursor.x, pattern);
}
