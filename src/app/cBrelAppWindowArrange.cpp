// View > Arrange Views: the three views laid over the main window below its tool row, the palette at the
// right as wide as its 16 columns and as tall as the room below the thumbnail, the thumbnail
// above it as wide, the map view in the rest. Each view stays movable.
#include "app/cBrelAppWindow.h"

#include "Tool/tiles/cTileSet.h"

#include <algorithm>

namespace {

// The outer width of a view whose client shows `clientWidth` pixels beside its vertical bar.
int OuterWidth(HWND view, int clientWidth) {
    RECT rect{0, 0, clientWidth + GetSystemMetrics(SM_CXVSCROLL), 1};
    AdjustWindowRectEx(&rect, static_cast<DWORD>(GetWindowLongPtrA(view, GWL_STYLE)), FALSE, 0);
    return rect.right - rect.left;
}

int OuterHeight(HWND view) {
    RECT rect;
    GetWindowRect(view, &rect);
    return rect.bottom - rect.top;
}

// A maximised or minimised view comes back to a normal window before it is placed.
void Place(HWND view, int x, int y, int width, int height) {
    ShowWindow(view, SW_RESTORE);
    MoveWindow(view, x, y, std::max(width, 1), std::max(height, 1), TRUE);
}

}  // namespace

void cBrelAppWindow::OnArrangeViews() {
    RECT client;
    ::GetClientRect(m_hWnd, &client);
    const int top = cToolButtons::RowHeight;
    const int width = client.right - client.left;
    const int height = client.bottom - top;
    // A palette row is 16 tiles with a one-pixel gutter after each.
    const int column = std::min(OuterWidth(m_TileWindow.GetHandle(), cBrelTileWindow::Columns * (cTileSet::TileSize + 1)), width / 2);
    const int thumbHeight = std::min(OuterHeight(m_ThumbWindow.GetHandle()), height / 2);
    Place(m_MapWindow.GetHandle(), 0, top, width - column, height);
    Place(m_ThumbWindow.GetHandle(), width - column, top, column, thumbHeight);
    Place(m_TileWindow.GetHandle(), width - column, top + thumbHeight, column, height - thumbHeight);
}
