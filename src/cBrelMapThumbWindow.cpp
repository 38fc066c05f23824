/*
 * Runs the thumbnail view, which shows the map at one pixel a cell. Messages go to
 * HandleViewMessage first, and the switch in WndProc sees only those it does not take. The view
 * borrows its map through SetTileMap; until that map has tiles, no scroll range is set and no cell
 * is drawn. The clipper made in OnCreate serves OnPaint until OnDestroy releases it.
 */
#include "cBrelMapThumbWindow.h"

#include "Tool/cDisplay.h"
#include "Tool/cTileMap.h"
#include "ViewProtocol.h"

cBrelMapThumbWindow::cBrelMapThumbWindow() : m_pTileMap(nullptr) {}

cBrelMapThumbWindow::~cBrelMapThumbWindow() {}

const char* cBrelMapThumbWindow::GetClassName() { return "cBrelMapThumbWindow"; }

bool cBrelMapThumbWindow::Register() { return RegisterViewClass("cBrelMapThumbWindow"); }

LRESULT cBrelMapThumbWindow::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result;
    if (HandleViewMessage(*this, message, wParam, lParam, result)) return result;
    switch (message) {
    case WM_MOUSEMOVE:
        OnMouseMove();
        // A move goes on to the default handling, while the button messages end here.
        break;
    case WM_LBUTTONDOWN:
        OnLButtonDown();
        return 0;
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_RBUTTONDBLCLK:
        OnIgnoredMouse();
        return 0;
    }
    return DefaultProc(message, wParam, lParam);
}

bool cBrelMapThumbWindow::OnCreate() {
    m_Clipper.Create(GetHandle());
    return true;
}

void cBrelMapThumbWindow::OnDestroy() { m_Clipper.Release(); }

bool cBrelMapThumbWindow::OnClose() { return true; }

void cBrelMapThumbWindow::OnKey() {}

void cBrelMapThumbWindow::OnMouseMove() {}

void cBrelMapThumbWindow::OnLButtonDown() {}

void cBrelMapThumbWindow::OnIgnoredMouse() {}

// Only the pointer is kept, so the map must outlive its use here; the scroll ranges stay as they
// are until UpdateScrollRanges runs.
void cBrelMapThumbWindow::SetTileMap(cTileMap* tileMap) { m_pTileMap = tileMap; }

bool cBrelMapThumbWindow::HasTiles() const {
    return m_pTileMap && m_pTileMap->GetTileSet().GetCount() > 0;
}

// One pixel stands for one cell, so the page is the client size itself.
void cBrelMapThumbWindow::UpdateScrollRanges() {
    if (!HasTiles()) return;
    cRect client;
    GetClientRect(client);
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = SIF_RANGE | SIF_PAGE;
    info.nMin = 0;
    // A bar's furthest position is nMax - nPage + 1: a map 300 wide in a client 200 wide scrolls
    // to 101 and shows columns 101 to 300, one past the last column, 299.
    info.nMax = m_pTileMap->GetWidth();
    info.nPage = client.Width();
    SetScrollInfo(SB_HORZ, info, true);
    info.nMax = m_pTileMap->GetHeight();
    info.nPage = client.Height();
    SetScrollInfo(SB_VERT, info, true);
}

void cBrelMapThumbWindow::OnPaint() {
    cRect client, screen;
    BeginViewPaint(*this, client, screen);
    if (HasTiles()) DrawCells(screen, client);
    PresentView(m_Clipper, screen, nullptr);
}
