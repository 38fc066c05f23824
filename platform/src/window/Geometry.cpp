/*
 * Turns outer rectangles into client areas and back, and carries moves and resizes through to the
 * messages they cause. A window's rectangle is in screen coordinates for a top-level window and in
 * the parent's client coordinates for a child; the margins come from its style, menu bar and
 * status bar. SetWindowRect is the path shared by the program's calls and the host's reports: it
 * stores the rectangle, then sends WM_SIZE and WM_MOVE as needed. Those handlers may destroy the
 * window, so code that goes on after them finds it again by handle.
 */
#include "window/HostEvents.h"
#include "window/Layout.h"
#include "window/Messages.h"
#include "window/Metrics.h"
#include "window/Paint.h"
#include "window/StatusBar.h"
#include "window/WindowHost.h"

#include <algorithm>

namespace platform {

namespace {

// Here `by` holds four edge widths, not a place: {10, 10, 110, 60} by {4, 23, 4, 4} becomes {6,
// -13, 114, 64}.
RECT Inflated(const RECT& rect, const RECT& by) {
    return {rect.left - by.left, rect.top - by.top, rect.right + by.right, rect.bottom + by.bottom};
}

bool HasDecoration(DWORD style) { return (style & (WS_CAPTION | WS_THICKFRAME | WS_DLGFRAME)) != 0; }

void SetClientSize(Window& window, int width, int height) {
    window.clientWidth = width;
    window.clientHeight = height;
}

}  // namespace

// For a top-level window the rectangle is already on the screen, so the result is a screen
// position.
POINT ClientPositionInParent(const Window& window) {
    RECT margins = WindowMargins(window);
    return {window.rect.left + margins.left, window.rect.top + margins.top};
}

POINT MovePosition(const Window& window) {
    return window.IsChild() ? ClientPositionInParent(window) : ClientOrigin(window);
}

// The order of the cases matters. WS_CAPTION is made of two bits, WS_BORDER and WS_DLGFRAME, so a
// child must have both to get the caption's margins; with one of them it gets a border of one
// pixel. A top-level window gets the full frame for any of the decoration bits, and none without
// them.
RECT NonClientMargins(DWORD style, DWORD, bool child, bool menuBar) {
    const HostMetrics& metrics = GetHostMetrics();
    RECT margins{0, 0, 0, 0};
    if (child && (style & WS_CAPTION) == WS_CAPTION)
        margins = metrics.captionedChild;
    else if (child && (style & (WS_BORDER | WS_THICKFRAME | WS_DLGFRAME)))
        margins = {1, 1, 1, 1};
    else if (!child && HasDecoration(style))
        margins = metrics.topLevelFrame;
    if (menuBar) margins.top += metrics.menuBar;
    return margins;
}

RECT WindowMargins(const Window& window) {
    RECT margins = NonClientMargins(window.style, window.exStyle, window.IsChild(), window.HasMenuBar());
    // The status bar takes its height from the bottom of the client area, so it counts as margin
    // here but not in AdjustWindowRectEx.
    margins.bottom += StatusBarHeight(window);
    return margins;
}

// Climbs from child to parent, adding each client corner. With the parent's client area at (100,
// 120) on the screen, a child at (10, 20) with margins of 1 has its origin at (111, 141).
POINT ClientOrigin(const Window& window) {
    POINT origin = ClientPositionInParent(window);
    if (window.IsChild()) {
        if (const Window* parent = FindWindow(window.parent)) {
            POINT parentOrigin = ClientOrigin(*parent);
            origin.x += parentOrigin.x;
            origin.y += parentOrigin.y;
        }
    }
    return origin;
}

bool RecomputeClientSize(Window& window) {
    RECT margins = WindowMargins(window);
    int scrollBar = GetHostMetrics().scrollBar;
    // A shown vertical bar narrows the client area and a horizontal one lowers it. With bars of
    // 16, a child of 200 by 100 with margins of 1 and a vertical bar gets 200 - 2 - 16 = 182 by
    // 98.
    int width = window.rect.right - window.rect.left - margins.left - margins.right -
                (window.bars[SB_VERT].shown ? scrollBar : 0);
    int height = window.rect.bottom - window.rect.top - margins.top - margins.bottom -
                 (window.bars[SB_HORZ].shown ? scrollBar : 0);
    // A window smaller than its own margins gets an empty client area, not a negative one.
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (width == window.clientWidth && height == window.clientHeight) return false;
    // The new size is stored before the status bar and the host are placed by it.
    SetClientSize(window, width, height);
    PlaceStatusBar(window);
    if (window.host) window.host->UpdateGeometry();
    return true;
}

void UpdateClientArea(Window& window) {
    // An unchanged size ends here, so a pure move neither repaints nor sends WM_SIZE.
    if (!RecomputeClientSize(window)) return;
    InvalidateWhole(window, true);
    // Sent last, when the stored size is already the new one, so a handler that calls
    // GetClientRect sees what the message says. The handler may destroy the window, so callers
    // must not use their reference afterwards.
    SendToWindow(window, WM_SIZE, window.maximized ? SIZE_MAXIMIZED : SIZE_RESTORED,
                 MAKELPARAM(window.clientWidth, window.clientHeight));
}

void SetWindowRect(Window& window, const RECT& outer, bool fromHost) {
    // A copy, because the window's own rectangle is overwritten next and the move is judged
    // against the old one.
    const RECT old = window.rect;
    window.rect = outer;
    // The normal rectangle is what GetWindowPlacement reports, so it keeps its last value while
    // the window is maximised or its host shows it in another state.
    if (!window.maximized && (!window.host || window.host->ShownState() == SW_SHOWNORMAL)) window.normalRect = outer;
    bool moved = old.left != outer.left || old.top != outer.top;
    if (!fromHost && window.host) window.host->UpdateGeometry();
    // Kept for the lookup after WM_SIZE, whose handler may have destroyed the window.
    HWND handle = window.handle;
    UpdateClientArea(window);
    Window* still = FindWindow(handle);
    if (moved && still) {
        POINT position = MovePosition(*still);
        SendToWindow(*still, WM_MOVE, 0, MAKELPARAM(position.x, position.y));
    }
}

void HostMovedOrResized(HWND handle, const RECT& outer, bool maximized) {
    Window* window = FindWindow(handle);
    if (!window) return;
    // Set before the rectangle is passed on, so that a maximised size does not become the normal
    // rectangle and WM_SIZE carries the right kind.
    window->maximized = maximized;
    const RECT& old = window->rect;
    // A report that matches the stored rectangle, such as one that follows the program's own
    // MoveWindow, sends nothing.
    if (old.left == outer.left && old.top == outer.top && old.right == outer.right && old.bottom == outer.bottom)
        return;
    SetWindowRect(*window, outer, true);
}

}  // namespace platform

using namespace platform;

BOOL WINAPI AdjustWindowRectEx(LPRECT rect, DWORD style, BOOL menu, DWORD exStyle) {
    if (!rect) return FALSE;
    *rect = Inflated(*rect, NonClientMargins(style, exStyle, (style & WS_CHILD) != 0, menu != FALSE));
    return TRUE;
}

int WINAPI GetSystemMetrics(int index) {
    const HostMetrics& metrics = GetHostMetrics();
    const RECT& frame = metrics.topLevelFrame;
    const RECT& child = metrics.captionedChild;
    switch (index) {
    case SM_CXSCREEN: return metrics.screen.right - metrics.screen.left;
    case SM_CYSCREEN: return metrics.screen.bottom - metrics.screen.top;
    // The full-screen size is the client area of a framed window that fills the work area, hence
    // the frame comes off.
    case SM_CXFULLSCREEN: return metrics.workArea.right - metrics.workArea.left - frame.left - frame.right;
    case SM_CYFULLSCREEN: return metrics.workArea.bottom - metrics.workArea.top - frame.top - frame.bottom;
    case SM_CXMAXIMIZED: return metrics.workArea.right - metrics.workArea.left;
    case SM_CYMAXIMIZED: return metrics.workArea.bottom - metrics.workArea.top;
    case SM_CXVSCROLL:
    case SM_CYHSCROLL:
    case SM_CYVSCROLL:
    case SM_CXHSCROLL:
    case SM_CYVTHUMB:
    case SM_CXHTHUMB: return metrics.scrollBar;
    case SM_CYMENU: return metrics.menuBar;
    // The top margin of a captioned child is frame plus caption and the bottom one frame alone, so
    // the difference is the caption: 23 - 4 = 19.
    case SM_CYCAPTION: return child.top - child.bottom;
    case SM_CXFRAME:
    case SM_CXDLGFRAME: return child.left;
    case SM_CYFRAME:
    case SM_CYDLGFRAME: return child.bottom;
    case SM_CXBORDER:
    case SM_CYBORDER: return 1;
    case SM_CXICON:
    case SM_CYICON:
    case SM_CXCURSOR:
    case SM_CYCURSOR: return 32;
    case SM_CXSMICON:
    case SM_CYSMICON: return 16;
    default: return 0;
    }
}

BOOL WINAPI GetClientRect(HWND handle, LPRECT rect) {
    Window* window = FindWindow(handle);
    if (!window || !rect) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    *rect = {0, 0, window->clientWidth, window->clientHeight};
    return TRUE;
}

BOOL WINAPI GetWindowRect(HWND handle, LPRECT rect) {
    Window* window = FindWindow(handle);
    if (!window || !rect) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    *rect = window->rect;
    if (window->IsChild()) {
        POINT origin = ClientOrigin(*window);
        RECT margins = WindowMargins(*window);
        // The client origin less the margins is the outer corner on the screen; less the stored
        // corner, it is the shift from parent to screen coordinates. For the origin (111, 141),
        // margins of 1 and a corner at (10, 20), the shift is (100, 120).
        int dx = origin.x - margins.left - window->rect.left;
        int dy = origin.y - margins.top - window->rect.top;
        *rect = {rect->left + dx, rect->top + dy, rect->right + dx, rect->bottom + dy};
    }
    return TRUE;
}

BOOL WINAPI ClientToScreen(HWND handle, LPPOINT point) {
    Window* window = FindWindow(handle);
    if (!window || !point) return FALSE;
    POINT origin = ClientOrigin(*window);
    point->x += origin.x;
    point->y += origin.y;
    return TRUE;
}

BOOL WINAPI ScreenToClient(HWND handle, LPPOINT point) {
    Window* window = FindWindow(handle);
    if (!window || !point) return FALSE;
    POINT origin = ClientOrigin(*window);
    point->x -= origin.x;
    point->y -= origin.y;
    return TRUE;
}

BOOL WINAPI MoveWindow(HWND handle, int x, int y, int width, int height, BOOL) {
    Window* window = FindWindow(handle);
    if (!window) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    // Any WM_SIZE and WM_MOVE are handled before this returns.
    SetWindowRect(*window, {x, y, x + width, y + height}, false);
    return TRUE;
}

BOOL WINAPI GetWindowPlacement(HWND handle, WINDOWPLACEMENT* placement) {
    Window* window = FindWindow(handle);
    if (!window || !placement || placement->length != sizeof(WINDOWPLACEMENT)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const int shown = window->host ? window->host->ShownState() : SW_SHOWNORMAL;
    placement->flags = 0;
    // Maximised is reported only while the host shows the window normally; another state, such as
    // minimised, takes precedence.
    placement->showCmd = static_cast<UINT>(window->maximized && shown == SW_SHOWNORMAL ? SW_SHOWMAXIMIZED : shown);
    placement->ptMinPosition = {-1, -1};
    placement->ptMaxPosition = {-1, -1};
    placement->rcNormalPosition = window->normalRect;
    return TRUE;
}

BOOL WINAPI SetWindowPlacement(HWND handle, const WINDOWPLACEMENT* placement) {
    Window* window = FindWindow(handle);
    if (!window || !placement || placement->length != sizeof(WINDOWPLACEMENT)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    // Restoring comes first because SetWindowRect records the normal rectangle only for a window
    // shown normally; the wanted state is applied last. Each step may run the program's handlers,
    // so the window is looked up again before the next.
    if (window->host) window->host->ShowState(SW_RESTORE);
    if ((window = FindWindow(handle))) SetWindowRect(*window, placement->rcNormalPosition, false);
    if ((window = FindWindow(handle)) && window->host) window->host->ShowState(static_cast<int>(placement->showCmd));
    return TRUE;
}
