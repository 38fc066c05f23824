/*
 * Runs the thumbnail from its window messages: the shared handler sees each one first, and what it
 * declines goes to the mouse and wheel code or the default procedure. A paint composes the cells
 * in the back buffer, lays the map view's frame over them and presents the result. The tile map is
 * borrowed and may be null, which HasTiles checks before it is used here.
 */
#include "views/cBrelMapThumbWindow.h"

#include "Tool/graphics/cDisplay.h"
#include "Tool/map/cTileMap.h"
#include "app/cBrelApp.h"
#include "views/ContrastLines.h"
#include "views/ViewProtocol.h"

namespace {

constexpr int WheelLines = 3;  // cells a notch of the wheel

}  // namespace

cBrelMapThumbWindow::cBrelMapThumbWindow() : m_pTileMap(nullptr), m_bFollowing(false) {}

cBrelMapThumbWindow::~cBrelMapThumbWindow() {}

const char* cBrelMapThumbWindow::GetClassName() { return "cBrelMapThumbWindow"; }

bool cBrelMapThumbWindow::Register() { return RegisterViewClass("cBrelMapThumbWindow"); }

LRESULT cBrelMapThumbWindow::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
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
        OnLButtonUp();
        return 0;
    case WM_MOUSEWHEEL:
    case WM_MOUSEHWHEEL:
        m_Wheel.Turn(*this, message, wParam, WheelLines);
        return 0;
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
    // The clipper follows a window handle, so it is made here and not in the constructor.
    m_Clipper.Create(GetHandle());
    return true;
}

void cBrelMapThumbWindow::OnDestroy() { m_Clipper.Release(); }

// True tells HandleViewMessage that the close is dealt with; false would pass it to the default
// procedure, which destroys the window.
bool cBrelMapThumbWindow::OnClose() { return true; }

void cBrelMapThumbWindow::OnKey() {}

void cBrelMapThumbWindow::OnIgnoredMouse() {}

void cBrelMapThumbWindow::SetTileMap(cTileMap* tileMap) { m_pTileMap = tileMap; }

bool cBrelMapThumbWindow::HasTiles() const {
    return m_pTileMap && m_pTileMap->GetTileSet().GetCount() > 0;
}

// One pixel stands for one cell, so the page is the client size itself.
void cBrelMapThumbWindow::UpdateScrollRanges() {
    if (!HasTiles()) return;
    cRect client;
    GetClientRect(client);
    SetViewScrollRanges(*this, m_pTileMap->GetWidth(), client.Width(), m_pTileMap->GetHeight(), client.Height());
}

void cBrelMapThumbWindow::OnPaint() {
    cRect client, screen;
    // The returned update area is not used: each paint composes the whole view.
    BeginViewPaint(*this, client, screen);
    // Only the branch without tiles clears here, as DrawCells leaves no old pixels in the view by
    // itself.
    if (HasTiles()) {
        DrawCells(screen, client);
        DrawMapViewOutline(screen);
    } else {
        ClearBackBuffer(screen);
    }
    PresentView(m_Clipper, screen, nullptr);
}

// One pixel stands for one cell.
void cBrelMapThumbWindow::DrawMapViewOutline(const cRect& screen) {
    const cRect shown = g_App.GetMainWindow()->GetMapWindow()->GetShownCells();
    if (!shown.IsValid()) return;
    // From map cells to screen pixels: with the view at (500, 100) and scrolled to (40, 10), cell
    // column 60, row 30 lands at (520, 120).
    DrawFrame(shown + (screen.TopLeft() - cPoint(GetScrollPos(SB_HORZ), GetScrollPos(SB_VERT))), screen);
}
