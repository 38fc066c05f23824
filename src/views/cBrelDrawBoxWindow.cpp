/*
 * Records the mouse position and sets scroll ranges from its own tile map through the map view's
 * helper. Mouse moves still reach the default procedure, while window moves and resizes are
 * answered here.
 */
#include "views/cBrelDrawBoxWindow.h"

#include "views/cBrelMapWindow.h"

cBrelDrawBoxWindow::cBrelDrawBoxWindow() : m_Mouse(0, 0) {}

cBrelDrawBoxWindow::~cBrelDrawBoxWindow() {}

const char* cBrelDrawBoxWindow::GetClassName() { return "cBrelDrawBoxWindow"; }

LRESULT cBrelDrawBoxWindow::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_MOVE:
    case WM_SIZE:
        UpdateScrollRanges();
        return 0;
    case WM_MOUSEMOVE:
        m_Mouse.x = GET_X_LPARAM(lParam);
        m_Mouse.y = GET_Y_LPARAM(lParam);
        break;
    }
    return DefaultProc(message, wParam, lParam);
}

void cBrelDrawBoxWindow::UpdateScrollRanges() { cBrelMapWindow::SetMapScrollRanges(*this, m_TileMap, cTileSet::TileSize); }
