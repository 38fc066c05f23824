// The rectangle selection in the map view: a left drag with Ctrl selects the cells from the one
// under the press to the one under the cursor, shown by an outline of a white and a black line
// along its edge, so that it shows on any tiles and hides none. It is no step of the history.
#include "views/cBrelMapWindow.h"

#include "Tool/graphics/cDisplay.h"
#include "app/cBrelApp.h"

namespace {

constexpr int OutlineWidth = 2;  // a white line outside a black one

// The four edges of `area`, `width` pixels wide, inside it.
void Edges(const cRect& area, int width, cRect (&edges)[4]) {
    edges[0].Set(area.left, area.top, area.right, area.top + width);
    edges[1].Set(area.left, area.bottom - width, area.right, area.bottom);
    edges[2].Set(area.left, area.top, area.left + width, area.bottom);
    edges[3].Set(area.right - width, area.top, area.right, area.bottom);
}

void FillInside(const cRect& screen, cRect area, DWORD colour) {
    if (screen.Clip(area)) g_Display.GetBackBuffer().ColorFill(&area, colour);
}

DWORD White() { return g_Display.GetPixelLayout() == 1 ? 0x7FFF : 0xFFFF; }

}  // namespace

cRect cBrelMapWindow::GetSelectedCells() { return m_Selection.GetCells(m_TileMap.GetWidth(), m_TileMap.GetHeight()); }

bool cBrelMapWindow::HasSelection() { return GetSelectedCells().IsValid(); }

void cBrelMapWindow::BeginSelection(int x, int y) {
    InvalidateSelection();
    m_bSelecting = true;
    SetCapture();
    m_Selection.Begin(CellUnder(x, y), m_TileMap.GetWidth(), m_TileMap.GetHeight());
    InvalidateSelection();
}

void cBrelMapWindow::ExtendSelection(int x, int y) {
    if (!m_bSelecting) return;
    InvalidateSelection();
    m_Selection.Extend(CellUnder(x, y), m_TileMap.GetWidth(), m_TileMap.GetHeight());
    InvalidateSelection();
}

void cBrelMapWindow::EndSelection() {
    if (!m_bSelecting) return;
    m_bSelecting = false;
    ReleaseCapture();
    g_App.GetMainWindow()->ShowMapState();
}

void cBrelMapWindow::SelectAll() {
    InvalidateSelection();
    m_Selection.SelectAll(m_TileMap.GetWidth(), m_TileMap.GetHeight());
    InvalidateSelection();
    g_App.GetMainWindow()->ShowMapState();
}

void cBrelMapWindow::ClearSelection() {
    InvalidateSelection();
    m_Selection.Clear();
    g_App.GetMainWindow()->ShowMapState();
}

void cBrelMapWindow::InvalidateSelection() {
    const cRect cells = GetSelectedCells();
    if (!cells.IsValid()) return;
    cRect edges[4];
    Edges(CellsToClient(cells), OutlineWidth, edges);
    for (const cRect& edge : edges) InvalidateRect(GetHandle(), edge.AsRECT(), TRUE);
}

void cBrelMapWindow::DrawSelection(const cRect& screen) {
    const cRect cells = GetSelectedCells();
    if (!cells.IsValid()) return;
    const cRect outer = CellsToClient(cells) + screen.TopLeft();
    cRect inner;
    inner.Set(outer.left + 1, outer.top + 1, outer.right - 1, outer.bottom - 1);
    cRect edges[4];
    Edges(outer, 1, edges);
    for (const cRect& edge : edges) FillInside(screen, edge, White());
    Edges(inner, 1, edges);
    for (const cRect& edge : edges) FillInside(screen, edge, 0);
}
