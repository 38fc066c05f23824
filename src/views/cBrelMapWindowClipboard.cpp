// The map view's Edit commands: the selected cells to the clipboard (Copy, and Cut, which then
// erases them), erasing them (Delete), and the clipboard's cells as the stamp (Paste). Cut and
// Delete are one undo step each; a stamp of pasted cells is one, like any stroke.
#include "views/cBrelMapWindow.h"

#include "app/cBrelApp.h"
#include "edit/CellClipboard.h"
#include "edit/MapPick.h"
#include "edit/MapRegion.h"

void cBrelMapWindow::CopySelection() {
    const cRect cells = GetSelectedCells();
    cMapGrid block;
    if (cells.IsValid() && CopyRegion(m_TileMap, cells, block)) CopyCellsToClipboard(GetHandle(), block);
}

void cBrelMapWindow::CutSelection() {
    const cRect cells = GetSelectedCells();
    cMapGrid block;
    if (!cells.IsValid() || !CopyRegion(m_TileMap, cells, block) || !CopyCellsToClipboard(GetHandle(), block)) return;
    DeleteSelection();
}

void cBrelMapWindow::DeleteSelection() {
    const cRect cells = GetSelectedCells();
    if (!cells.IsValid()) return;
    m_History.RecordCells(EraseRegion(m_TileMap, cells));
    m_Damage.CellsChanged(*this, CellsToClient(cells));
    g_App.GetMainWindow()->GetThumbWindow()->Invalidate(true);
    g_App.GetMainWindow()->ShowMapState();
}

bool cBrelMapWindow::PasteAsStamp() {
    cMapGrid cells;
    if (!PasteCellsFromClipboard(GetHandle(), cells)) return false;
    TakeCellsAsStamp(cells);
    return true;
}

void cBrelMapWindow::TakeCellsAsStamp(cMapGrid& cells) {
    cRect whole, block;
    whole.Set(0, 0, cells.GetWidth(), cells.GetHeight());
    cBrelTileWindow& palette = *g_App.GetMainWindow()->GetTileWindow();
    if (FindPaletteBlock(cells, whole, m_TileMap.GetTileSet().GetCount(), block))
        palette.ShowSelection(block);
    else
        palette.ShowNoSelection();
    m_Stamp.UseCells(cells);
    m_Damage.PreviewMoved(*this, GetPreviewRect(), GetPreviewKey());
}

void cBrelMapWindow::UsePaletteStamp() {
    if (!m_Stamp.IsCells()) return;
    m_Stamp.UsePalette();
    m_Damage.PreviewMoved(*this, GetPreviewRect(), GetPreviewKey());
}
