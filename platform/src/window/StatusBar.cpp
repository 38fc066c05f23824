/*
 * Registers the status bar class and works out the room a shown bar takes below its parent's
 * client area. StatusBarHeight gives the height to set aside, and PlaceStatusBar works from the
 * parent's client size, so that size must be settled before the bar is placed.
 */
#include "window/StatusBar.h"

#include <commctrl.h>

#include "window/Metrics.h"
#include "window/WindowClass.h"

#include <strings.h>

namespace platform {

namespace {

bool IsShownStatusBar(const Window* window) {
    // The bar's own visible flag counts, not its parent's; a bar being destroyed no longer takes
    // room.
    return window && !window->destroying && (window->style & WS_VISIBLE) &&
           strcasecmp(window->windowClass->name.c_str(), STATUSCLASSNAMEA) == 0;
}

LRESULT CALLBACK StatusBarProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

int StatusBarHeight(const Window& window) {
    if (window.IsChild()) return 0;
    for (HWND child : window.children)
        if (IsShownStatusBar(FindWindow(child))) return GetHostMetrics().statusBar;
    return 0;
}

// A client area of 640 by 480 and a bar height of 22 give {0, 480, 640, 502}.
void PlaceStatusBar(const Window& window) {
    if (window.IsChild()) return;
    for (HWND child : window.children)
        if (Window* bar = FindWindow(child); IsShownStatusBar(bar))
            bar->rect = {0, window.clientHeight, window.clientWidth, window.clientHeight + GetHostMetrics().statusBar};
}

}  // namespace platform

void WINAPI InitCommonControls() {
    using namespace platform;
    if (FindWindowClass(STATUSCLASSNAMEA)) return;
    WNDCLASSEXA info{};
    info.cbSize = sizeof info;
    info.lpfnWndProc = StatusBarProc;
    info.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1));
    info.lpszClassName = STATUSCLASSNAMEA;
    RegisterClassExA(&info);
    SetClassHostFactory(STATUSCLASSNAMEA, CreateStatusBarHost);
}
