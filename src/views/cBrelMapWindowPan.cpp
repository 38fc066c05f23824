// Hand panning in the map view: the middle button, or the left one while Space is held, drags
// the map with the pointer in whole cells, as the scroll bars move it; the view holds the mouse
// and shows the hand until the button comes up. No stamp, pick or preview move meanwhile.
#include "views/cBrelMapWindow.h"

bool cBrelMapWindow::OnPanMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    const int x = GET_X_LPARAM(lParam), y = GET_Y_LPARAM(lParam);
    switch (message) {
    case WM_KEYDOWN:
    case WM_KEYUP:
        if (wParam != VK_SPACE) return false;
        m_bSpaceHeld = message == WM_KEYDOWN;
        return true;
    case WM_KILLFOCUS: m_bSpaceHeld = false; return false;
    case WM_MBUTTONDOWN:
        if (!m_bPanning) StartPan(x, y);
        m_PanButton = WM_MBUTTONUP;
        return true;
    case WM_LBUTTONDOWN:
        if (!m_bSpaceHeld || m_bPanning) return m_bPanning;
        StartPan(x, y);
        m_PanButton = WM_LBUTTONUP;
        return true;
    case WM_MOUSEMOVE:
        if (m_bPanning) PanTo(x, y);
        return m_bPanning;
    case WM_MBUTTONUP:
    case WM_LBUTTONUP:
        if (!m_bPanning) return false;
        if (message == m_PanButton) EndPan();
        return true;
    case WM_CAPTURECHANGED:
        if (m_bPanning) EndPan();
        return false;
    default: return false;
    }
}

void cBrelMapWindow::StartPan(int x, int y) {
    m_bPanning = true;
    m_PanStart = cPoint(x, y);
    m_PanFrom = cPoint(GetScrollPos(SB_HORZ), GetScrollPos(SB_VERT));
    SetCapture();
    SetCursor(LoadCursorA(nullptr, IDC_HAND));
}

// The map follows the pointer: moved right by a cell, the view shows the cell left of the one
// it showed, so the positions move the other way. Half a cell rounds to a whole one.
void cBrelMapWindow::PanTo(int x, int y) {
    const int cell = GetCellSize();
    auto cells = [cell](int pixels) { return (pixels >= 0 ? pixels + cell / 2 : pixels - cell / 2) / cell; };
    const int posH = m_PanFrom.x - cells(x - m_PanStart.x);
    const int posV = m_PanFrom.y - cells(y - m_PanStart.y);
    if (posH != GetScrollPos(SB_HORZ)) ScrollViewTo(*this, SB_HORZ, posH);
    if (posV != GetScrollPos(SB_VERT)) ScrollViewTo(*this, SB_VERT, posV);
}

void cBrelMapWindow::EndPan() {
    m_bPanning = false;
    SetCursor(LoadCursorA(nullptr, IDC_ARROW));
    if (GetCapture() == GetHandle()) ReleaseCapture();
}
