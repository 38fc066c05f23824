// Picking and filling in the map view. A right click picks the tile of the cell under it
// into the palette's selection; a right drag picks the rectangle of cells under it as a block
// when they hold palette tiles in the palette's shape, and otherwise the tile under the
// release. Shift with a left click fills the cursor cell's area with the selected block.
#include "views/cBrelMapWindow.h"

#include "edit/MapPick.h"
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
    cRect released;
    released.Set(end.x, end.y, end.x + 1, end.y + 1);
    cRect block;
    if (!FindPaletteBlock(m_TileMap, cells, block) &&
        !(IsInsideMap(end.y, end.x) && FindPaletteBlock(m_TileMap, released, block)))
        return;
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

// The selected block is laid as the preview shows it, with the cursor cell holding the block
// cell under the cursor, and repeated from there; tiles past the tile count write nothing.
std::vector<sCellChange> cBrelMapWindow::FillAtCursor() {
    const cTileSet& tileSet = m_TileMap.GetTileSet();
    const cRect selection = g_App.GetMainWindow()->GetTileWindow()->GetSelection();
    if (tileSet.GetCount() == 0 || selection.Width() <= 0 || selection.Height() <= 0) return {};
    std::vector<int> indices;
    for (int row = selection.top; row < selection.bottom; ++row) {
        for (int column = selection.left; column < selection.right; ++column) {
            const int index = row * cBrelTileWindow::Columns + column;
            indices.push_back(index >= 0 && index < tileSet.GetCount() ? index : -1);
        }
    }
    const cPoint cursor = CellUnder(m_Mouse.x, m_Mouse.y);
    const cTilePattern pattern(cursor.y - selection.Height() / 2, cursor.x - selection.Width() / 2,
                               selection.Width(), selection.Height(), std::move(indices));
    return FillArea(m_TileMap, cursor.y, cursor.x, pattern);
}
