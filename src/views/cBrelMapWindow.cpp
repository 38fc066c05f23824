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
    : m_Mouse(0, 0), m_bPointerInside(false), m_History(m_TileMap), m_bPicking(false), m_PickStart(0, 0),
      m_bFilling(false), m_bSelecting(false), m_bShowGrid(false), m_bSpaceHeld(false), m_bPanning(false),
      m_PanButton(0), m_PanStart(0, 0), m_PanFrom(0, 0), m_Tool(eMapTool::Stamp), m_ValueBrush(0),
      m_bShowValues(false) {}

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
        // A selection whose release went elsewhere (the capture was taken away) ends here.
        if (m_bSelecting && !(wParam & MK_LBUTTON)) EndSelection();
        if (m_bSelecting) ExtendSelection(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
        OnMouseMove(m_bFilling || m_bSelecting ? wParam & ~static_cast<WPARAM>(MK_LBUTTON) : wParam, lParam);
        break;
    case WM_LBUTTONDOWN:
        if ((wParam & MK_CONTROL) || m_Tool == eMapTool::Select)
            BeginSelection(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
        else if ((wParam & MK_SHIFT) && (m_Tool == eMapTool::Stamp || m_Tool == eMapTool::Value))
            OnFillPress();
        else
            OnLButtonDown();
        return 0;
    case WM_LBUTTONUP:
        if (m_bSelecting) {
            EndSelection();
            return 0;
        }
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
    case WM_MOUSELEAVE:
        m_bPointerInside = false;
        g_App.GetMainWindow()->ShowStatus();
        return 0;
    case WM_MOUSEWHEEL:
        if (OnZoomWheel(wParam, lParam)) return 0;
        m_Wheel.Turn(*this, message, wParam, WheelLines);
        return 0;
    case WM_MOUSEHWHEEL:
        m_Wheel.Turn(*this, message, wParam, WheelLines);
        return 0;
    case WM_SETCURSOR:
        if (LOWORD(lParam) != HTCLIENT) break;
        ShowToolCursor();
        return TRUE;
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
        if (m_bShowValues) DrawCellValues(screen, damaged);
        DrawSelection(screen);
        DrawPreview(screen);
        if (m_bShowGrid && cell >= MinGridCell)
            DrawGrid(screen.TopLeft() - cPoint(posH * cell, posV * cell), cell, m_TileMap.GetWidth(),
                     m_TileMap.GetHeight(), damaged);
        m_Damage.PreviewDrawn(GetPreviewRect(), GetPreviewKey());
    } else {
        ClearBackBuffer(damaged);
    }
    PresentView(m_Clipper, damaged, nullptr);
}

cRect cBrelMapWindow::CellsToClient(const cRect& cells) {
    const int side = GetCellSize();
    const int posH = GetScrollPos(SB_HORZ);
    const int posV = GetScrollPos(SB_VERT);
    cRect client;
    client.Set((cells.left - posH) * side, (cells.top - posV) * side, (cells.right - posH) * side,
               (cells.bottom - posV) * side);
    return client;
}

// The block is brightened where it lies on the map and drawn in red where it does not, over
// the tile as the zoom shows it. A whole cell that names no tile shows black, as it will once
// stamped.
void cBrelMapWindow::DrawPreview(const cRect& screen) {
    if (m_Tool != eMapTool::Stamp) {
        DrawToolPreview(screen);
        return;
    }
    cPicture& backBuffer = g_Display.GetBackBuffer();
    for (const sBlockCell& cell : GetBlockCells(GetVisibleCells())) {
        cRect place;
        place.Set(cell.column, cell.row, cell.column + 1, cell.row + 1);
        place = CellsToClient(place) + screen.TopLeft();
        const bool inside = IsInsideMap(cell.row, cell.column);
        const int mode = inside ? InsideBlendMode : OutsideBlendMode;
        cPicture* tile = m_TileMap.GetTilePicture(cell.cell.tileIndex);
        if (!tile) {
            if (inside && screen.Clip(place)) backBuffer.ColorFill(&place, 0);
        } else if (m_Zoom.GetLevel() == cMapZoom::ActualLevel) {
            backBuffer.BlendBlt(place.left, place.top, *tile, nullptr, mode);
        } else {
            DrawZoomedPreview(cell, place.left, place.top, mode);
        }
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
    const bool written =
        WriteZoomedTile(m_TileMap, m_ScaledTiles, cell.cell.tileIndex, side, bits, m_ZoomedTile.GetPitch());
    m_ZoomedTile.Unlock();
    if (written) g_Display.GetBackBuffer().BlendBlt(x, y, m_ZoomedTile, nullptr, mode);
}

// The cells the stamp covers placed with its centre on the cell under the stored mouse
// position: an odd block centred on it, an even one with the cursor cell just right of and
// below the centre.
cRect cBrelMapWindow::GetStampCells() {
    const cRect selection = g_App.GetMainWindow()->GetTileWindow()->GetSelection();
    const int w = m_Stamp.IsCells() ? m_Stamp.GetCells().GetWidth() : selection.Width();
    const int h = m_Stamp.IsCells() ? m_Stamp.GetCells().GetHeight() : selection.Height();
    const int cx = GetScrollPos(SB_HORZ) + m_Mouse.x / GetCellSize();
    const int cy = GetScrollPos(SB_VERT) + m_Mouse.y / GetCellSize();
    cRect cells;
    cells.Set(cx - w / 2, cy - h / 2, cx - w / 2 + w, cy - h / 2 + h);
    return cells;
}

// The stamp's cells in their places within `within` (map cells): whole cells all take part,
// palette tiles only when their index names a tile; none while the tile set is empty.
std::vector<cBrelMapWindow::sBlockCell> cBrelMapWindow::GetBlockCells(const cRect& within) {
    const cRect place = GetStampCells();
    const cRect selection = g_App.GetMainWindow()->GetTileWindow()->GetSelection();
    const int count = m_TileMap.GetTileSet().GetCount();
    std::vector<sBlockCell> cells;
    if (count == 0) return cells;
    const int firstRow = std::max(0, within.top - place.top), endRow = std::min(place.Height(), within.bottom - place.top);
    const int firstColumn = std::max(0, within.left - place.left);
    const int endColumn = std::min(place.Width(), within.right - place.left);
    for (int i = firstRow; i < endRow; ++i) {
        for (int j = firstColumn; j < endColumn; ++j) {
            if (m_Stamp.IsCells()) {
                cells.push_back({place.top + i, place.left + j, *m_Stamp.GetCells().CellAt(i, j), true});
                continue;
            }
            const int index = (selection.top + i) * cBrelTileWindow::Columns + selection.left + j;
            if (index < 0 || index >= count) continue;
            cells.push_back({place.top + i, place.left + j, cMapCell{static_cast<std::uint16_t>(index), 0}, false});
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

// The cells the view shows, the last ones perhaps in part.
cRect cBrelMapWindow::GetVisibleCells() {
    cRect client, cells;
    GetClientRect(client);
    const int posH = GetScrollPos(SB_HORZ);
    const int posV = GetScrollPos(SB_VERT);
    cells.Set(posH, posV, posH + client.Width() / GetCellSize() + 1, posV + client.Height() / GetCellSize() + 1);
    return cells;
}

// The client pixels the preview covers in the view; empty when it draws nothing there.
cRect cBrelMapWindow::GetPreviewRect() {
    if (m_Tool != eMapTool::Stamp) return GetToolPreviewRect();
    const std::vector<sBlockCell> block = GetBlockCells(GetVisibleCells());
    cRect cells;
    cells.Set(0, 0, 0, 0);
    for (const sBlockCell& cell : block) {
        if (!cells.IsValid()) cells.Set(cell.column, cell.row, cell.column + 1, cell.row + 1);
        cells.Set(std::min<int>(cells.left, cell.column), std::min<int>(cells.top, cell.row),
                  std::max<int>(cells.right, cell.column + 1), std::max<int>(cells.bottom, cell.row + 1));
    }
    return cells.IsValid() ? CellsToClient(cells) : cells;
}

// What the preview shows where: the tool, and each of its cells' place and content, folded into
// one number.
std::uint64_t cBrelMapWindow::GetPreviewKey() {
    std::uint64_t key = 1469598103934665603ull;
    auto fold = [&key](std::uint64_t value) { key = (key ^ value) * 1099511628211ull; };
    fold(static_cast<std::uint64_t>(m_Tool) << 16 | m_ValueBrush);
    for (const sBlockCell& cell : GetBlockCells(GetVisibleCells())) {
        fold(static_cast<std::uint32_t>(cell.row) << 16 ^ static_cast<std::uint32_t>(cell.column));
        fold(static_cast<std::uint64_t>(cell.cell.tileIndex) << 17 | static_cast<std::uint64_t>(cell.cell.extra) << 1 |
             (cell.whole ? 1 : 0));
    }
    return key;
}

bool cBrelMapWindow::IsInsideMap(int row, int column) const {
    return column >= 0 && column < m_TileMap.GetWidth() && row >= 0 && row < m_TileMap.GetHeight();
}

// Only cells that name another tile change; they alone are repainted.
void cBrelMapWindow::StampSelection() {
    cRect changed;
    changed.Set(0, 0, 0, 0);
    cRect map;
    map.Set(0, 0, m_TileMap.GetWidth(), m_TileMap.GetHeight());
    for (const sBlockCell& cell : GetBlockCells(map)) {
        const cMapCell& now = *m_TileMap.CellAt(cell.row, cell.column);
        if (cell.whole ? now == cell.cell : now.tileIndex == cell.cell.tileIndex) continue;
        m_History.NoteCell(cell.row, cell.column);
        if (cell.whole)
            m_TileMap.SetCell(cell.row, cell.column, cell.cell);
        else
            m_TileMap.SetTile(cell.row, cell.column, cell.cell.tileIndex);
        changed = BoundingRect(changed, GetCellRect(cell.row, cell.column));
    }
    m_Damage.CellsChanged(*this, changed);
}

// Outside a drag with the right button or a selection, the view holds no capture and the
// position is inside its client area. The stroke comes after the preview's move: its cells lie
// in the preview's new place.
void cBrelMapWindow::OnMouseMove(WPARAM keys, LPARAM position) {
    m_Mouse.x = GET_X_LPARAM(position);
    m_Mouse.y = GET_Y_LPARAM(position);
    m_Damage.PreviewMoved(*this, GetPreviewRect(), GetPreviewKey());
    if (keys & MK_LBUTTON) ApplyTool();
    TrackPointer();
    g_App.GetMainWindow()->ShowStatus();
}

// Asks once for the message that says the pointer has left the view.
void cBrelMapWindow::TrackPointer() {
    if (m_bPointerInside) return;
    TRACKMOUSEEVENT track{sizeof(track), TME_LEAVE, GetHandle(), 0};
    m_bPointerInside = TrackMouseEvent(&track) != FALSE;
}

bool cBrelMapWindow::GetCellUnderPointer(cPoint& cell) {
    if (!m_bPointerInside || m_TileMap.GetTileSet().GetCount() == 0) return false;
    cell = CellUnder(m_Mouse.x, m_Mouse.y);
    return IsInsideMap(cell.y, cell.x);
}

// A press starts a stroke, which ends with the release as one undo step; a stroke whose
// release never came is ended first.
void cBrelMapWindow::OnLButtonDown() {
    m_History.EndStroke();
    ApplyTool();
}

void cBrelMapWindow::OnLButtonUp() {
    m_History.EndStroke();
    g_App.GetMainWindow()->GetThumbWindow()->Invalidate(true);
    g_App.GetMainWindow()->ShowMapState();
}
