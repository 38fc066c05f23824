// The map view's zoom and grid: Ctrl with the wheel zooms about the pointer, the View menu's
// commands about the middle of the view; the cell under the point stays under it as far as
// the map's edges allow, and the scroll ranges stay in cells.
#include "views/cBrelMapWindow.h"

#include "app/cBrelApp.h"

int cBrelMapWindow::GetCellSize() const { return m_Zoom.CellSize(cTileSet::TileSize); }

void cBrelMapWindow::ZoomAt(int level, int x, int y) {
    const cPoint anchor = CellUnder(x, y);
    const int before = GetCellSize();
    m_Zoom.SetLevel(level);
    if (GetCellSize() != before) {
        UpdateScrollRanges();
        // The point's place in cells from the view's top-left cell, at the new size.
        const cPoint offset = CellUnder(x, y) - cPoint(GetScrollPos(SB_HORZ), GetScrollPos(SB_VERT));
        ScrollViewTo(*this, SB_HORZ, anchor.x - offset.x);
        ScrollViewTo(*this, SB_VERT, anchor.y - offset.y);
        Invalidate(true);
        ViewMoved();
    }
    g_App.GetMainWindow()->ShowViewState();
}

void cBrelMapWindow::Zoom(int level) {
    cRect client;
    GetClientRect(client);
    ZoomAt(level, client.Width() / 2, client.Height() / 2);
}

void cBrelMapWindow::FitMap() {
    cRect client;
    GetClientRect(client);
    Zoom(cMapZoom::FitLevel(m_TileMap.GetWidth(), m_TileMap.GetHeight(), client.Width(), client.Height(),
                            cTileSet::TileSize));
    ScrollViewTo(*this, SB_HORZ, 0);
    ScrollViewTo(*this, SB_VERT, 0);
}

void cBrelMapWindow::ShowGrid(bool shown) {
    m_bShowGrid = shown;
    Invalidate(true);
    g_App.GetMainWindow()->ShowViewState();
}

// A notch away from the user zooms in one level, a notch towards the user out; the wheel
// message carries the pointer in screen coordinates.
bool cBrelMapWindow::OnZoomWheel(WPARAM wParam, LPARAM lParam) {
    if (!(GET_KEYSTATE_WPARAM(wParam) & MK_CONTROL)) return false;
    const int notches = m_ZoomWheel.TakeNotches(SB_VERT, GET_WHEEL_DELTA_WPARAM(wParam));
    if (notches == 0) return true;
    POINT pointer = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    ScreenToClient(GetHandle(), &pointer);
    ZoomAt(m_Zoom.GetLevel() - notches, pointer.x, pointer.y);
    return true;
}

cRect cBrelMapWindow::GetShownCells() {
    cRect cells;
    cells.Set(0, 0, 0, 0);
    if (m_TileMap.GetTileSet().GetCount() == 0) return cells;
    cRect client;
    GetClientRect(client);
    const int cell = GetCellSize();
    const int posH = GetScrollPos(SB_HORZ), posV = GetScrollPos(SB_VERT);
    cells.Set(posH, posV, posH + (client.Width() + cell - 1) / cell, posV + (client.Height() + cell - 1) / cell);
    cRect map;
    map.Set(0, 0, m_TileMap.GetWidth(), m_TileMap.GetHeight());
    if (!map.Clip(cells)) cells.Set(0, 0, 0, 0);
    return cells;
}

// The thumbnail draws its outline of the view; it exists once the main window made all views.
void cBrelMapWindow::ViewMoved() {
    cBrelMapThumbWindow* thumb = g_App.GetMainWindow()->GetThumbWindow();
    if (thumb->GetHandle()) thumb->Invalidate(true);
}
