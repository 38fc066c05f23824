/*
 * Draws the tile palette and turns a left drag over it into a block of tiles. WndProc offers each
 * message to HandleViewMessage first and handles the remaining mouse messages itself. Press, move
 * and release share m_bDrag and m_DragRect, in client pixels; the release converts them into
 * m_Selection, in tile units, which DrawTiles then brightens. The tile set comes from outside
 * through SetTileSet, which must run before LoadTileSet because loading uses the pointer untested.
 */
#include "views/cBrelTileWindow.h"

#include "Tool/support/Diagnostics.h"
#include "Tool/graphics/cDisplay.h"
#include "Tool/tiles/cTileSet.h"
#include "app/cBrelApp.h"
#include "views/ViewProtocol.h"

namespace {

constexpr int SelectedBlendMode = 4;  // brightened
constexpr int WheelLines = 1;         // palette rows (or columns) a notch of the wheel

}  // namespace

cBrelTileWindow::cBrelTileWindow() : m_pTileSet(nullptr), m_bDrag(false) {
    m_DragRect.Set(0, 0, 0, 0);
    m_Selection.Set(0, 0, 0, 0);
}

cBrelTileWindow::~cBrelTileWindow() {}

const char* cBrelTileWindow::GetClassName() { return "cBrelTileWindow"; }

bool cBrelTileWindow::Register() { return RegisterViewClass("cBrelTileWindow"); }

LRESULT cBrelTileWindow::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Left unset here: it holds a value for the caller only when HandleViewMessage returns true.
    LRESULT result;
    if (HandleViewMessage(*this, message, wParam, lParam, result)) return result;
    switch (message) {
    case WM_MOUSEMOVE:
        OnMouseMove(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
        break;
    case WM_LBUTTONDOWN:
        OnLButtonDown(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
        return 0;
    case WM_LBUTTONUP:
        OnLButtonUp(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
        return 0;
    case WM_MOUSEWHEEL:
    case WM_MOUSEHWHEEL:
        m_Wheel.Turn(*this, message, wParam, WheelLines);
        return 0;
    // The second press of a double click arrives as its own message and starts no drag, so the
    // release after it finds m_bDrag false and does nothing.
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_RBUTTONDBLCLK:
        return 0;
    }
    return DefaultProc(message, wParam, lParam);
}

bool cBrelTileWindow::OnCreate() {
    // The clipper is tied to the window handle, so it is made here and not in the constructor.
    m_Clipper.Create(GetHandle());
    m_bDrag = false;
    m_DragRect.Set(0, 0, 0, 0);
    return true;
}

void cBrelTileWindow::OnDestroy() { m_Clipper.Release(); }

bool cBrelTileWindow::OnClose() { return true; }

void cBrelTileWindow::OnKey() {}

void cBrelTileWindow::SetTileSet(cTileSet* tileSet) { m_pTileSet = tileSet; }

bool cBrelTileWindow::LoadTileSet(const char* path) {
    std::string reason;
    return LoadTileSet(path, reason);
}

bool cBrelTileWindow::LoadTileSet(const char* path, std::string& reason) {
    // A refused file returns before the ranges and the picture are touched. After a load both must
    // follow, as the ranges depend on the new tile count and tile size.
    if (!m_pTileSet->Load(path, reason)) return false;
    UpdateScrollRanges();
    Invalidate(true);
    return true;
}

bool cBrelTileWindow::HasTiles() const { return m_pTileSet && m_pTileSet->GetCount() > 0; }

void cBrelTileWindow::UpdateScrollRanges() {
    if (!HasTiles()) return;
    cRect client;
    GetClientRect(client);
    // A page counts the tiles that fit whole with their gutter: a client 330 pixels wide with
    // 32-pixel tiles gives 330 / 33 = 10 columns.
    SetViewScrollRanges(*this, Columns - 1, client.Width() / (m_pTileSet->GetTileWidth() + 1),
                        m_pTileSet->GetCount() / Columns, client.Height() / (m_pTileSet->GetTileHeight() + 1));
}

void cBrelTileWindow::OnPaint() {
    cRect client, screen;
    BeginViewPaint(*this, client, screen);
    ClearBackBuffer(screen);
    if (HasTiles()) DrawTiles(screen);
    PresentView(m_Clipper, screen, ShowSystemError);
}

// Tiles are visited in index order; those wholly outside the view are skipped. Only a
// tile's right or bottom edge can leave the view, so each is drawn whole at its place.
void cBrelTileWindow::DrawTiles(const cRect& screen) {
    cPicture& backBuffer = g_Display.GetBackBuffer();
    const int tw = m_pTileSet->GetTileWidth();
    const int th = m_pTileSet->GetTileHeight();
    const int posH = GetScrollPos(SB_HORZ);
    const int posV = GetScrollPos(SB_VERT);
    for (int i = 0; i < m_pTileSet->GetCount(); ++i) {
        const int column = i % Columns;
        const int row = i / Columns;
        // Scroll positions count tiles, not pixels. With 32-pixel tiles and posH 2, tile 35 is in
        // column 3 and lands at 3 * 33 - 2 * 33 = 33 pixels from the left edge.
        const int x = screen.left + column * (tw + 1) - posH * (tw + 1);
        const int y = screen.top + row * (th + 1) - posV * (th + 1);
        cRect tile;
        tile.Set(x, y, x + tw, y + th);
        // Clip also trims `tile`, but only its answer matters: the drawing below uses x and y.
        if (!screen.Clip(tile)) continue;
        cPicture& picture = *m_pTileSet->GetTile(i);
        // Right and bottom are exclusive, so the empty selection 0, 0, 0, 0 matches no tile.
        const bool selected = m_Selection.left <= column && column < m_Selection.right &&
                              m_Selection.top <= row && row < m_Selection.bottom;
        if (selected)
            backBuffer.BlendBlt(x, y, picture, nullptr, SelectedBlendMode);
        else
            backBuffer.BltFast(x, y, picture, nullptr, DDBLTFAST_WAIT);
    }
}

// The outline is inverted straight on the window, so drawing it twice restores the pixels.
void cBrelTileWindow::DrawDragRect(cRect rect) {
    HDC dc = GetDC();
    SetROP2(dc, R2_NOTXORPEN);
    // `rect` is a copy, so sorting its edges leaves the start point of the running drag in
    // m_DragRect alone.
    rect.Normalize();
    // LineTo leaves out its end point, so the closed path touches each corner once; a corner drawn
    // twice would be inverted back.
    MoveToEx(dc, rect.left, rect.top, nullptr);
    LineTo(dc, rect.right, rect.top);
    LineTo(dc, rect.right, rect.bottom);
    LineTo(dc, rect.left, rect.bottom);
    LineTo(dc, rect.left, rect.top);
    ReleaseDC(dc);
}

void cBrelTileWindow::OnLButtonDown(int x, int y) {
    m_bDrag = true;
    SetCapture();
    // Left and top keep the press point for the whole drag; only right and bottom follow the
    // pointer, and may pass to the other side of it.
    m_DragRect.Set(x, y, x, y);
    DrawDragRect(m_DragRect);
}

void cBrelTileWindow::OnMouseMove(int x, int y) {
    if (!m_bDrag) return;
    // The old outline has to be erased with the very rectangle it was drawn with, so this comes
    // before the new corner is stored.
    DrawDragRect(m_DragRect);
    m_DragRect.right = x;
    m_DragRect.bottom = y;
    DrawDragRect(m_DragRect);
}

void cBrelTileWindow::OnLButtonUp(int x, int y) {
    if (!m_bDrag) return;
    m_bDrag = false;
    ReleaseCapture();
    DrawDragRect(m_DragRect);
    m_DragRect.right = x;
    m_DragRect.bottom = y;
    // A drag from x 70 back to x 10 becomes 10 to 70, the order SelectDraggedTiles relies on for
    // its exclusive right and bottom.
    m_DragRect.Normalize();
    SelectDraggedTiles();
    Invalidate(true);
    // Called last, when m_Selection already holds the new block.
    g_App.GetMainWindow()->GetMapWindow()->UsePaletteStamp();
}

// A gutter pixel belongs to the tile on its left or above it, and the tile under the end
// point is included. The block is clipped to the complete rows of the palette when it
// overlaps them, and kept as it is otherwise.
void cBrelTileWindow::SelectDraggedTiles() {
    if (!m_pTileSet) return;
    const int pitchX = m_pTileSet->GetTileWidth() + 1;
    const int pitchY = m_pTileSet->GetTileHeight() + 1;
    const int posH = GetScrollPos(SB_HORZ);
    const int posV = GetScrollPos(SB_VERT);
    // With 32-pixel tiles, unscrolled, a drag from x 10 to x 70 gives left 10 / 33 = 0 and right
    // 70 / 33 + 1 = 3: columns 0, 1 and 2.
    m_Selection.Set(m_DragRect.left / pitchX + posH, m_DragRect.top / pitchY + posV,
                    m_DragRect.right / pitchX + posH + 1, m_DragRect.bottom / pitchY + posV + 1);
    cRect bounds;
    // 40 tiles make 40 / 16 = 2 complete rows, so a block over rows 1 and 2 keeps row 1 alone.
    bounds.Set(0, 0, Columns, m_pTileSet->GetCount() / Columns);
    bounds.Clip(m_Selection);
}
