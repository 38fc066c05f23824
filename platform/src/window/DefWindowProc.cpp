/*
 * Gives the default answers to messages that a window procedure passes on, working on the state of
 * the window behind the handle. An unknown handle or message gets 0. Some answers call back into
 * the window calls, so they can send further messages before they return.
 */
#include "window/Window.h"
#include "window/WindowClass.h"
#include "window/WindowHost.h"

#include <algorithm>
#include <cstring>

namespace platform {

namespace {

LRESULT EraseBackground(Window& window, HDC dc) {
    HBRUSH brush = window.windowClass->info.hbrBackground;
    // The 0 tells the sender that the background was not erased.
    if (!brush || !dc) return 0;
    RECT client{0, 0, window.clientWidth, window.clientHeight};
    FillRect(dc, &client, brush);
    return 1;
}

LRESULT CopyText(const Window& window, WPARAM capacity, LPSTR buffer) {
    if (!buffer || capacity == 0) return 0;
    // One place is kept for the terminator: with capacity 5, the text "Window" is cut to "Wind"
    // and 4 is returned.
    std::size_t count = std::min<std::size_t>(window.text.size(), capacity - 1);
    std::memcpy(buffer, window.text.data(), count);
    buffer[count] = '\0';
    return static_cast<LRESULT>(count);
}

}  // namespace

}  // namespace platform

using namespace platform;

LRESULT WINAPI DefWindowProcA(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
    Window* window = FindWindow(handle);
    if (!window) return 0;
    switch (message) {
    case WM_NCCREATE: return TRUE;
    // The window may be gone after this call, so nothing here touches it again.
    case WM_CLOSE: DestroyWindow(handle); return 0;
    case WM_ERASEBKGND: return EraseBackground(*window, reinterpret_cast<HDC>(wParam));
    // The empty pair validates the update area; without it WM_PAINT would keep coming back.
    case WM_PAINT: {
        PAINTSTRUCT paint;
        BeginPaint(handle, &paint);
        EndPaint(handle, &paint);
        return 0;
    }
    case WM_SETTEXT:
        window->text = lParam ? reinterpret_cast<LPCSTR>(lParam) : "";
        if (window->host) window->host->UpdateTitle();
        return TRUE;
    case WM_GETTEXT: return CopyText(*window, wParam, reinterpret_cast<LPSTR>(lParam));
    case WM_GETTEXTLENGTH: return static_cast<LRESULT>(window->text.size());
    case WM_SETCURSOR:
        if (LOWORD(lParam) != HTCLIENT || !window->windowClass->info.hCursor) return FALSE;
        SetCursor(window->windowClass->info.hCursor);
        return TRUE;
    // A wheel turn that a child leaves goes on to its parent.
    case WM_MOUSEWHEEL:
    case WM_MOUSEHWHEEL:
        // Sending to the parent's procedure lets the turn climb on until a window handles it or
        // the chain of children ends.
        return window->IsChild() && window->parent ? SendMessageA(window->parent, message, wParam, lParam) : 0;
    default: return 0;
    }
}
