#include "cBrelMapThumbWindow.h"

#include "Tool/cDisplay.h"
#include "Tool/cTileMap.h"

cBrelMapThumbWindow::cBrelMapThumbWindow() : m_pTileMap(nullptr) {}

cBrelMapThumbWindow::~cBrelMapThumbWindow() {}

const char* cBrelMapThumbWindow::GetClassName() { return "cBrelMapThumbWindow"; }

bool cBrelMapThumbWindow::Register() {
    return RegisterWindowClass("cBrelMapThumbWindow", CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS,
                               nullptr, LoadCursorA(nullptr, IDC_ARROW),
                               static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)), nullptr);
}

LRESULT cBrelMapThumbWindow::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        return OnCreate() ? 0 : -1;
    case WM_DESTROY:
        OnDestroy();
        break;
    case WM_MOVE:
    case WM_SIZE:
        UpdateScrollRanges();
        return 0;
    case WM_PAINT:
        OnPaint();
        return 0;
    case WM_CLOSE:
        if (OnClose()) return 0;
        break;
    case WM_ERASEBKGND:
        return 1;
    case WM_KEYDOWN:
    case WM_KEYUP:
        OnKey();
        return 0;
    case WM_HSCROLL:
        OnHScroll(wParam, lParam);
        return 0;
    case WM_VSCROLL:
        OnVScroll(wParam, lParam);
        return 0;
    case WM_MOUSEMOVE:
        OnMouseMove();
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
    info.nMax = m_pTileMap->GetWidth();
    info.nPage = client.Width();
    SetScrollInfo(SB_HORZ, info, true);
    info.nMax = m_pTileMap->GetHeight();
    info.nPage = client.Height();
    SetScrollInfo(SB_VERT, info, true);
}

void cBrelMapThumbWindow::OnPaint() {
    PAINTSTRUCT paint;
    BeginPaint(paint);
    EndPaint(paint);
    cRect client;
    GetClientRect(client);
    cRect screen = client;
    RectToScreen(screen);
    cPicture& backBuffer = g_Display.GetBackBuffer();
    backBuffer.ColorFill(&screen, 0);
    if (HasTiles()) DrawCells(screen, client);
    cPicture& primary = g_Display.GetPrimary();
    primary.SetClipper(&m_Clipper);
    primary.Blt(&screen, backBuffer, &screen, DDBLT_WAIT, nullptr);
    primary.SetClipper(nullptr);
}
