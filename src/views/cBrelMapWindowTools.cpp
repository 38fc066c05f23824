// The map view's tools: a press or drag of the left button stamps the palette's block (Stamp),
// erases the cells under the stamp's footprint (Eraser) or writes the value brush into their
// extra (Value); each press to release is one stroke of the history. The Eraser previews its
// footprint black, as the cells will be; the Value tool previews the brush's number on it.
// The cell values overlay shows every non-zero extra over its cell.
#include "views/cBrelMapWindow.h"

#include "Tool/graphics/cDisplay.h"
#include "app/cBrelApp.h"
#include "edit/MapPaint.h"
#include "views/CellValueMarks.h"
#include "views/cBrelTileWindow.h"

#include <algorithm>

void cBrelMapWindow::SetTool(eMapTool tool) {
    m_History.EndStroke();
    m_Tool = tool;
    Invalidate(true);
}

void cBrelMapWindow::ShowCellValues(bool shown) {
    m_bShowValues = shown;
    Invalidate(true);
}

// Stamp: the arrow; Eraser: the circle crossed out; Value: the text cursor; Select: the cross.
void cBrelMapWindow::ShowToolCursor() {
    LPCSTR cursor = IDC_ARROW;
    switch (m_Tool) {
    case eMapTool::Stamp: break;
    case eMapTool::Eraser: cursor = IDC_NO; break;
    case eMapTool::Value: cursor = IDC_IBEAM; break;
    case eMapTool::Select: cursor = IDC_CROSS; break;
    }
    SetCursor(LoadCursorA(nullptr, cursor));
}

void cBrelMapWindow::ApplyTool() {
    switch (m_Tool) {
    case eMapTool::Stamp: StampSelection(); return;
    case eMapTool::Eraser: EraseCells(m_TileMap, m_History, GetFootprint()); break;
    case eMapTool::Value: WriteCellValues(m_TileMap, m_History, GetFootprint(), m_ValueBrush); break;
    case eMapTool::Select: return;
    }
    m_Damage.CellsChanged(*this, GetToolPreviewRect());
}

// The cells the stamp covers around the cursor cell; the cursor cell alone while the stamp
// has no cells (no block is selected in the palette).
cRect cBrelMapWindow::GetFootprint() {
    cRect cells = GetStampCells();
    if (cells.IsValid()) return cells;
    const cPoint cursor = CellUnder(m_Mouse.x, m_Mouse.y);
    cells.Set(cursor.x, cursor.y, cursor.x + 1, cursor.y + 1);
    return cells;
}

void cBrelMapWindow::DrawToolPreview(const cRect& screen) {
    cRect place = GetToolPreviewRect();
    if (!place.IsValid()) return;
    place += screen.TopLeft();
    if (m_Tool == eMapTool::Eraser) {
        if (screen.Clip(place)) g_Display.GetBackBuffer().ColorFill(&place, 0);
        return;
    }
    std::vector<sCellMark> marks;
    const cRect cells = GetFootprint();
    for (int row = cells.top; row < cells.bottom; ++row)
        for (int column = cells.left; column < cells.right; ++column) {
            cRect cell;
            cell.Set(column, row, column + 1, row + 1);
            marks.push_back({CellsToClient(cell) + screen.TopLeft(), m_ValueBrush});
        }
    DrawCellMarks(g_Display.GetBackBuffer(), marks, GetCellSize(), screen);
}

// The client pixels of the footprint's cells inside the map; empty for the Select tool or
// while the tile set is empty.
cRect cBrelMapWindow::GetToolPreviewRect() {
    cRect cells = GetFootprint();
    cRect map, none;
    map.Set(0, 0, m_TileMap.GetWidth(), m_TileMap.GetHeight());
    none.Set(0, 0, 0, 0);
    if (m_Tool == eMapTool::Select || m_TileMap.GetTileSet().GetCount() == 0 || !map.Clip(cells)) return none;
    return CellsToClient(cells);
}

// The value brush fills the area of equal extra around the cursor cell.
std::vector<sCellChange> cBrelMapWindow::FillValueAtCursor() {
    const cPoint cursor = CellUnder(m_Mouse.x, m_Mouse.y);
    const cTilePattern brush(cursor.y, cursor.x, 1, 1, {m_ValueBrush});
    return FillArea(m_TileMap, cursor.y, cursor.x, brush, &cMapCell::extra);
}

// The marks of the shown cells with a non-zero extra that reach into the damaged part.
void cBrelMapWindow::DrawCellValues(const cRect& screen, const cRect& damaged) {
    const cRect visible = GetShownCells();
    if (!m_TileMap.HasCells() || !visible.IsValid()) return;
    std::vector<sCellMark> marks;
    for (int row = visible.top; row < visible.bottom; ++row)
        for (int column = visible.left; column < visible.right; ++column) {
            const std::uint16_t value = m_TileMap.CellAt(row, column)->extra;
            if (value == 0) continue;
            cRect cell;
            cell.Set(column, row, column + 1, row + 1);
            cell = CellsToClient(cell) + screen.TopLeft();
            cRect reach = cell;
            if (damaged.Clip(reach)) marks.push_back({cell, value});
        }
    DrawCellMarks(g_Display.GetBackBuffer(), marks, GetCellSize(), damaged);
}
