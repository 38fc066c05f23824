#include "views/cBrelMapWindow.h"

#include "Tool/graphics/cDisplay.h"
#include "views/MapViewDamage.h"
#include "app/cBrelApp.h"
#include "views/ContrastLines.h"
#include "views/ViewProtocol.h"
#include "views/ZoomedMapDraw.h"
#include "views/cBrelTileWindow.h"

#include <algorithm>

namespace {

constexpr int InitialSide = 10;
constexpr int InsideBlendMode = 4;    // brightened
constexpr int OutsideBlendMode = 14;  // red channel only
constexpr int WheelLines = 3;         // cells a notch of the wheel
constexpr int MinGridCell = 8;        // pixels of a cell on screen below which no grid is drawn

}  // namespace

cBrelMapWindow::cBrelMapWindow()
    : m_Mouse(0, 0), m_History(m_TileMap), m_bPicking(false), m_PickStart(0, 0), m_bFilling(false),
      m_bShowGrid(false), m_bSpaceHeld(false), m_bPanning(false), m_PanButton(0), m_PanStart(0, 0), m_PanFrom(0, 0) {}

cBrelMapWindow::~cBrelMapWindow() {}

const char* cBrelMapWindow::GetClassName() { return "cBrelMapWindow"; }

bool cBrelMapWindow::Register() { return RegisterViewClass("cBrelMapWindow"); }

LRESULT cBrelMapWindow::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (OnPanMessage(message, wParam, lParam)) return 0;
    if (message == WM_KEYDOWN && OnNavigationKey(wParam)) return 0;
    LRESULT result;
    if (HandleViewMessage(*this, message, wParam, lParam, result)) {
        if (message == WM_HSCROLL || message == WM_VSCROLL || message == WM_SIZE) ViewMoved();
        return result;
    }
    switch (message) {
    case WM_MOUSEMOVE:
        OnMouseMove(m_bFilling ? wParam & ~static_cast<WPARAM>(MK_LBUTTON) : wParam, lParam);
        break;
    case WM_LBUTTONDOWN:
        if (wParam & MK_SHIFT)
            OnFillPress();
        else
            OnLButtonDown();
        return 0;
    case WM_LBUTTONUP:
        m_bFilling = false;
        OnLButtonUp();
        return 0;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
        OnRButtonDown(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
        return 0;
    case WM_RBUTTONUP:
        OnRButtonUp(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
        return 0;
    case WM_MOUSEWHEEL:
        if (OnZoomWheel(wParam, lParam)) return 0;
        m_Wheel.Turn(*this, message, wParam, WheelLines);
        return 0;
    case WM_MOUSEHWHEEL:
        m_Wheel.Turn(*this, message, wParam, WheelLines);
        return 0;
    }
    return DefaultProc(message, wParam, lParam);
}

bool cBrelMapWindow::OnCreate() {
    if (!m_TileMap.CreateMap(InitialSide, InitialSide)) return false;
    m_Clipper.Create(GetHandle());
    return true;
}

void cBrelMapWindow::OnDestroy() {
    m_Clipper.Release();
    m_ZoomedTile.Release();
    m_TileMap.Free();
}

bool cBrelMapWindow::OnClose() { return true; }

void cBrelMapWindow::OnKey() {}

// A cell of the zoom's size per step, one column and one row past the map's end; the bars are
// left alone while the tile set holds no tiles.
void cBrelMapWindow::UpdateScrollRanges() {
    if (m_TileMap.GetTileSet().GetCount() == 0) return;
    cRect client;
    GetClientRect(client);
    const int cell = GetCellSize();
    SetViewScrollRanges(*this, m_TileMap.GetWidth(), client.Width() / cell, m_TileMap.GetHeight(),
                        client.Height() / cell);
}

// Only the damaged part of the view is composed and presented; without damage, all of it.
// At 100 % the tiles are blitted as they are; at the other levels written scaled.
void cBrelMapWindow::OnPaint() {
    cRect client, screen;
    const cRect damaged = BeginViewPaint(*this, client, screen);
    cTileSet& tileSet = m_TileMap.GetTileSet();
    if (tileSet.GetCount() > 0) {
        const int cell = GetCellSize();
        const int posH = GetScrollPos(SB_HORZ), posV = GetScrollPos(SB_VERT);
        if (m_Zoom.GetLevel() == cMapZoom::ActualLevel) {
            cRect source;
            source.Set(posH * cell, posV * cell, posH * cell + client.Width(), posV * cell + client.Height());
            DrawDamagedMap(m_TileMap, screen, source, damaged);
        } else if (!DrawZoomedMap(m_TileMap, m_ScaledTiles, {screen, posH, posV, cell}, damaged)) {
            ClearBackBuffer(damaged);
        }
        DrawPreview(screen);
        if (m_bShowGrid && cell >= MinGridCell)
            DrawGrid(screen.TopLeft() - cPoint(posH * cell, posV * cell), cell, m_TileMap.GetWidth(),
                     m_TileMap.GetHeight(), damaged);
        m_Damage.PreviewDrawn(GetPreviewRect(), g_App.GetMainWindow()->GetTileWindow()->GetSelection());
    } else {
        ClearBackBuffer(damaged);
    }
    PresentView(m_Clipper, damaged, nullptr);
}

// The block is brightened where it lies on the map and drawn in red where it does not, over
// the tile as the zoom shows it.
void cBrelMapWindow::DrawPreview(const cRect& screen) {
    cPicture& backBuffer = g_Display.GetBackBuffer();
    const int side = GetCellSize();
    const int posH = GetScrollPos(SB_HORZ);
    const int posV = GetScrollPos(SB_VERT);
    for (const sBlockCell& cell : GetBlockCells()) {
        const int x = screen.left + (cell.column - posH) * side;
        const int y = screen.top + (cell.row - posV) * side;
        const int mode = IsInsideMap(cell.row, cell.column) ? InsideBlendMode : OutsideBlendMode;
        if (m_Zoom.GetLevel() == cMapZoom::ActualLevel)
            backBuffer.BlendBlt(x, y, *m_TileMap.GetTilePicture(cell.index), nullptr, mode);
        else
            DrawZoomedPreview(cell, x, y, mode);
    }
}

// The tile is written at the zoom's size into a picture of its own, which is then blended as
// the tile itself is at 100 %.
void cBrelMapWindow::DrawZoomedPreview(const sBlockCell& cell, int x, int y, int mode) {
    const int side = GetCellSize();
    if (m_ZoomedTile.GetWidth() != side) {
        m_ZoomedTile.Release();
        if (!m_ZoomedTile.CreateOffscreen(side, side, 0)) return;
    }
    BYTE* bits = static_cast<BYTE*>(m_ZoomedTile.Lock(nullptr, DDLOCK_WAIT));
    if (!bits) return;
    const bool written = WriteZoomedTile(m_TileMap, m_ScaledTiles, cell.index, side, bits, m_ZoomedTile.GetPitch());
    m_ZoomedTile.Unlock();
    if (written) g_Display.GetBackBuffer().BlendBlt(x, y, m_ZoomedTile, nullptr, mode);
}

// The palette's selection placed with its centre on the cell under the stored mouse position:
// an odd block centred on it, an even one with the cursor cell just right of and below the
// centre. Cells whose index names no tile take no part.
std::vector<cBrelMapWindow::sBlockCell> cBrelMapWindow::GetBlockCells() {
    const cRect selection = g_App.GetMainWindow()->GetTileWindow()->GetSelection();
    const cTileSet& tileSet = m_TileMap.GetTileSet();
    const int w = selection.Width();
    const int h = selection.Height();
    const int cx = GetScrollPos(SB_HORZ) + m_Mouse.x / GetCellSize();
    const int cy = GetScrollPos(SB_VERT) + m_Mouse.y / GetCellSize();
    std::vector<sBlockCell> cells;
    for (int i = 0; i < h; ++i) {
        for (int j = 0; j < w; ++j) {
            const int index = (selection.top + i) * cBrelTileWindow::Columns + selection.left + j;
            if (index < 0 || index >= tileSet.GetCount()) continue;
            cells.push_back({cy + i - h / 2, cx + j - w / 2, index});
        }
    }
    return cells;
}

// The client pixels of a map cell, at the zoom's cell size.
cRect cBrelMapWindow::GetCellRect(int row, int column) {
    const int side = GetCellSize();
    const int x = (column - GetScrollPos(SB_HORZ)) * side;
    const int y = (row - GetScrollPos(SB_VERT)) * side;
    cRect cell;
    return cell.Set(x, y, x + side, y + side);
}

// The client pixels the preview covers; empty when it draws nothing.
cRect cBrelMapWindow::GetPreviewRect() {
    cRect covered;
    covered.Set(0, 0, 0, 0);
    for (const sBlockCell& cell : GetBlockCells()) covered = BoundingRect(covered, GetCellRect(cell.row, cell.column));
    return covered;
}

bool cBrelMapWindow::IsInsideMap(int row, int column) const {
    return column >= 0 && column < m_TileMap.GetWidth() && row >= 0 && row < m_TileMap.GetHeight();
}

// Only cells that name another tile change; they alone are repainted.
void cBrelMapWindow::StampSelection() {
    cRect changed;
    changed.Set(0, 0, 0, 0);
    for (const sBlockCell& cell : GetBlockCells()) {
        if (!IsInsideMap(cell.row, cell.column) || m_TileMap.CellAt(cell.row, cell.column)->tileIndex == cell.index)
            continue;
        m_History.NoteCell(cell.row, cell.column);
        m_TileMap.SetTile(cell.row, cell.column, cell.index);
        changed = BoundingRect(changed, GetCellRect(cell.row, cell.column));
    }
    m_Damage.CellsChanged(*this, changed);
}

// The view never captures the mouse, so the position is always inside its client area. The
// stamp comes after the preview's move: its cells lie in the preview's new place.
void cBrelMapWindow::OnMouseMove(WPARAM keys, LPARAM position) {
    m_Mouse.x = GET_X_LPARAM(position);
    m_Mouse.y = GET_Y_LPARAM(position);
    m_Damage.PreviewMoved(*this, GetPreviewRect(), g_App.GetMainWindow()->GetTileWindow()->GetSelection());
    if (keys & MK_LBUTTON) StampSelection();
}

// A press starts a stroke, which ends with the release as one undo step; a stroke whose
// release never came is ended first.
void cBrelMapWindow::OnLButtonDown() {
    m_History.EndStroke();
    StampSelection();
}

void cBrelMapWindow::OnLButtonUp() {
    m_History.EndStroke();
    g_App.GetMainWindow()->GetThumbWindow()->Invalidate(true);
    g_App.GetMainWindow()->ShowMapState();
}
