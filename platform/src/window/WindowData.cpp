/*
 * Carries out the window calls that read or change a window's record: visibility, enabled state,
 * parentage, stored values, text and menu. Showing and enabling change the style first and then
 * inform the window procedure and the host, while the text calls go to the window procedure as
 * messages. Find sets the last error for an unknown handle; calls that use FindWindow directly
 * just answer false or null.
 */
#include "window/Layout.h"
#include "window/MaximizedPlace.h"
#include "window/Messages.h"
#include "window/Metrics.h"
#include "window/Paint.h"
#include "window/WindowHost.h"

#include <cstring>

namespace platform {

namespace {

Window* Find(HWND handle) {
    Window* window = FindWindow(handle);
    if (!window) SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return window;
}

// A window that becomes visible shows for the first time with its children: all of them are
// painted.
void InvalidateTree(Window& window) {
    InvalidateWhole(window, true);
    for (HWND child : window.children)
        if (Window* each = FindWindow(child)) InvalidateTree(*each);
}

// A top-level window fills the work area of the screen; a child is sized from its parent's client
// area, taken as 0 by 0 when the parent is not found.
void Maximize(Window& window) {
    window.maximized = true;
    if (!window.IsChild()) return SetWindowRect(window, GetHostMetrics().workArea, false);
    const Window* parent = FindWindow(window.parent);
    const SIZE area = parent ? SIZE{parent->clientWidth, parent->clientHeight} : SIZE{0, 0};
    SetWindowRect(window, MaximizedOuter(window, area), false);
}

}  // namespace

}  // namespace platform

using namespace platform;

BOOL WINAPI IsWindow(HWND handle) { return FindWindow(handle) != nullptr; }

BOOL WINAPI ShowWindow(HWND handle, int command) {
    Window* window = Find(handle);
    if (!window) return FALSE;
    // This is also the answer: the window's own earlier flag, not success, and without regard to
    // hidden ancestors, unlike IsWindowVisible.
    bool wasVisible = (window->style & WS_VISIBLE) != 0;
    bool show = command != SW_HIDE;
    // Showing a window already shown sends no WM_SHOWWINDOW and marks nothing for painting here,
    // yet the command below is still applied.
    if (show != wasVisible) {
        window->style = show ? (window->style | WS_VISIBLE) : (window->style & ~WS_VISIBLE);
        SendToWindow(*window, WM_SHOWWINDOW, show, 0);
        // The WM_SHOWWINDOW handler may destroy the window, so the handle is looked up again
        // before the record is used.
        if (!(window = FindWindow(handle))) return wasVisible;
        if (window->host) window->host->UpdateVisibility();
        if (show) InvalidateTree(*window);
    }
    if (command == SW_SHOWMAXIMIZED)
        Maximize(*window);
    else if (window->host)
        window->host->ShowState(command);
    return wasVisible;
}

BOOL WINAPI IsWindowVisible(HWND handle) {
    Window* window = FindWindow(handle);
    return window && IsShownOnScreen(*window);
}

BOOL WINAPI EnableWindow(HWND handle, BOOL enable) {
    Window* window = Find(handle);
    if (!window) return FALSE;
    bool wasDisabled = (window->style & WS_DISABLED) != 0;
    // Both sides are true when a disabled window is disabled again and both false when an enabled
    // one is enabled again; no WM_ENABLE is sent then.
    if (wasDisabled == !enable) return wasDisabled;
    window->style = enable ? (window->style & ~WS_DISABLED) : (window->style | WS_DISABLED);
    if (window->host) window->host->UpdateEnabled();
    // Sent last, because the record may be gone once the handler returns.
    SendToWindow(*window, WM_ENABLE, enable != FALSE, 0);
    return wasDisabled;
}

BOOL WINAPI IsWindowEnabled(HWND handle) {
    Window* window = FindWindow(handle);
    return window && !(window->style & WS_DISABLED);
}

HWND WINAPI GetParent(HWND handle) {
    Window* window = Find(handle);
    if (!window) return nullptr;
    // A child's parent, or the owner of a pop-up; an overlapped window has neither.
    return (window->IsChild() || (window->style & WS_POPUP)) ? window->parent : nullptr;
}

BOOL WINAPI IsChild(HWND parent, HWND handle) {
    // Climbs from parent to parent and stops at a window without WS_CHILD, so the owner of a
    // top-level window does not count as its parent.
    for (Window* window = FindWindow(handle); window && window->IsChild(); window = FindWindow(window->parent))
        if (window->parent == parent) return TRUE;
    return FALSE;
}

LONG_PTR WINAPI GetWindowLongPtrA(HWND handle, int index) {
    Window* window = Find(handle);
    if (!window) return 0;
    switch (index) {
    case GWLP_USERDATA: return window->userData;
    case GWL_STYLE: return static_cast<LONG_PTR>(window->style);
    case GWL_EXSTYLE: return static_cast<LONG_PTR>(window->exStyle);
    case GWLP_ID: return static_cast<LONG_PTR>(window->id);
    case GWLP_WNDPROC: return reinterpret_cast<LONG_PTR>(window->procedure);
    default: SetLastError(ERROR_INVALID_PARAMETER); return 0;
    }
}

LONG_PTR WINAPI SetWindowLongPtrA(HWND handle, int index, LONG_PTR value) {
    Window* window = Find(handle);
    if (!window) return 0;
    // Read before the switch overwrites it; with GWLP_WNDPROC the caller needs the old procedure
    // to pass messages on to it.
    LONG_PTR previous = GetWindowLongPtrA(handle, index);
    switch (index) {
    case GWLP_USERDATA: window->userData = value; break;
    case GWL_STYLE: window->style = static_cast<DWORD>(value); break;
    case GWL_EXSTYLE: window->exStyle = static_cast<DWORD>(value); break;
    case GWLP_ID: window->id = static_cast<UINT_PTR>(value); break;
    case GWLP_WNDPROC: window->procedure = reinterpret_cast<WNDPROC>(value); break;
    default: SetLastError(ERROR_INVALID_PARAMETER); return 0;
    }
    return previous;
}

BOOL WINAPI SetWindowTextA(HWND handle, LPCSTR text) {
    return FindWindow(handle) ? static_cast<BOOL>(SendMessageA(handle, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text)))
                              : FALSE;
}

int WINAPI GetWindowTextA(HWND handle, LPSTR buffer, int capacity) {
    if (!buffer || capacity <= 0) return 0;
    // Emptied first, so the caller finds a valid string even if nothing answers WM_GETTEXT.
    buffer[0] = '\0';
    return static_cast<int>(SendMessageA(handle, WM_GETTEXT, capacity, reinterpret_cast<LPARAM>(buffer)));
}

int WINAPI GetWindowTextLengthA(HWND handle) {
    return static_cast<int>(SendMessageA(handle, WM_GETTEXTLENGTH, 0, 0));
}

HMENU WINAPI GetMenu(HWND handle) {
    Window* window = FindWindow(handle);
    return window && !window->IsChild() ? window->menu : nullptr;
}
