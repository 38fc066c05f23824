#include "views/cBrelMapWindow.h"

#include "Tool/graphics/cDisplay.h"
#include "views/MapViewDamage.h"
#include "app/cBrelApp.h"
#include "views/ViewProtocol.h"
#include "views/cBrelTileWindow.h"

#include <algorithm>

namespace {

constexpr int InitialSide = 10;
constexpr int InsideBlendMode = 4;    // brightened
constexpr int OutsideBlendMode = 14;  // red channel only
constexpr int WheelLines = 3;         // cells a notch of the wheel

}  // namespace

cBrelMapWindow::cBrelMapWindow()
    : m_Mouse(0, 0), m_History(m_TileMap), m_bPicking(false), m_PickStart(0, 0), m_bFilling(false) {}

cBrelMapWindow::~cBrelMapWindow() {}

const char* cBrelMapWindow::GetClassName() { return "cBrelMapWindow"; }

bool cBrelMapWindow::Register() { return RegisterViewClass("cBrelMapWindow"); }

LRESULT cBrelMapWindow::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_KEYDOWN && OnNavigationKey(wParam)) return 0;
    LRESULT result;
    if (HandleViewMessage(*this, message, wParam, lParam, result)) return result;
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
    m_TileMap.Free();
}

bool cBrelMapWindow::OnClose() { return true; }

void cBrelMapWindow::OnKey() {}

void cBrelMapWindow::UpdateScrollRanges() { SetMapScrollRanges(*this, m_TileMap); }

void cBrelMapWindow::SetMapScrollRanges(cWindow& window, cTileMap& map) {
    cTileSet& tileSet = map.GetTileSet();
    if (tileSet.GetCount() == 0) return;
    cRect client;
    window.GetClientRect(client);
    SetViewScrollRanges(window, map.GetWidth(), client.Width() / tileSet.GetTileWidth(), map.GetHeight(),
                        client.Height() / tileSet.GetTileHeight());
}

// Only the damaged part of the view is composed and presented; without damage, all of it.
void cBrelMapWindow::OnPaint() {
    cRect client, screen;
    const cRect damaged = BeginViewPaint(*this, client, screen);
    cTileSet& tileSet = m_TileMap.GetTileSet();
    if (tileSet.GetCount() > 0) {
        const int left = GetScrollPos(SB_HORZ) * tileSet.GetTileWidth();
        const int top = GetScrollPos(SB_VERT) * tileSet.GetTileHeight();
        cRect source;
        source.Set(left, top, left + client.Width(), top + client.Height());
        DrawDamagedMap(m_TileMap, screen, source, damaged);
        DrawPreview(screen);
        m_Damage.PreviewDrawn(GetPreviewRect(), g_App.GetMainWindow()->GetTileWindow()->GetSelection());
    } else {
        ClearBackBuffer(damaged);
    }
    PresentView(m_Clipper, damaged, nullptr);
}

// The block is brightened where it lies on the map and drawn in red where it does not.
void cBrelMapWindow::DrawPreview(const cRect& screen) {
    cPicture& backBuffer = g_Display.GetBackBuffer();
    const cTileSet& tileSet = m_TileMap.GetTileSet();
    const int posH = GetScrollPos(SB_HORZ);
    const int posV = GetScrollPos(SB_VERT);
    for (const sBlockCell& cell : GetBlockCells()) {
        const int x = screen.left + (cell.column - posH) * tileSet.GetTileWidth();
        const int y = screen.top + (cell.row - posV) * tileSet.GetTileHeight();
        const int mode = IsInsideMap(cell.row, cell.column) ? InsideBlendMode : OutsideBlendMode;
        backBuffer.BlendBlt(x, y, *m_TileMap.GetTilePicture(cell.index), nullptr, mode);
    }
}

// The palette's selection placed with its centre on the cell under the stored mouse position:
// an odd block centred on it, an even one with the cursor cell just right of and below the
// centre. Cells whose index names no tile take no part.
std::vector<cBrelMapWindow::sBlockCell> cBrelMapWindow::GetBlockCells() {
    const cRect selection = g_App.GetMainWindow()->GetTileWindow()->GetSelection();
    const cTileSet& tileSet = m_TileMap.GetTileSet();
    const int w = selection.Width();
    const int h = selection.Height();
    const int cx = GetScrollPos(SB_HORZ) + m_Mouse.x / tileSet.GetTileWidth();
    const int cy = GetScrollPos(SB_VERT) + m_Mouse.y / tileSet.GetTileHeight();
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

// The client pixels of a map cell.
cRect cBrelMapWindow::GetCellRect(int row, int column) {
    const cTileSet& tileSet = m_TileMap.GetTileSet();
    const int tw = tileSet.GetTileWidth();
    const int th = tileSet.GetTileHeight();
    const int x = (column - GetScrollPos(SB_HORZ)) * tw;
    const int y = (row - GetScrollPos(SB_VERT)) * th;
    cRect cell;
    return cell.Set(x, y, x + tw, y + th);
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
