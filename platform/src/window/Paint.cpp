/*
 * Gathers the parts of a window that need painting into one rectangle and turns that into
 * WM_PAINT. Invalidation by the program or the host goes through AddToUpdate, which keeps the
 * state in the window's update, hasUpdate and erase fields. NextWindowToPaint finds a window that
 * waits, and UpdateWindow sends WM_PAINT to one at once. Neither clears the update area:
 * BeginPaint or ValidateRect does, so a window whose procedure calls neither is found again.
 */
#include "window/HostEvents.h"
#include "window/Messages.h"
#include "window/Paint.h"

#include <algorithm>
#include <utility>

namespace platform {

namespace {

PaintObserver& Observer() {
    static PaintObserver observer;
    return observer;
}

// Clips the area to the client area, then grows the update area to the bounding box of both: {0,
// 0, 10, 10} and {50, 50, 60, 60} become {0, 0, 60, 60}. An area that is empty after clipping
// changes nothing.
void AddToUpdate(Window& window, RECT area, bool erase) {
    area.left = std::max<LONG>(area.left, 0);
    area.top = std::max<LONG>(area.top, 0);
    area.right = std::min<LONG>(area.right, window.clientWidth);
    area.bottom = std::min<LONG>(area.bottom, window.clientHeight);
    if (area.left >= area.right || area.top >= area.bottom) return;
    if (!window.hasUpdate) {
        window.update = area;
    } else {
        window.update.left = std::min(window.update.left, area.left);
        window.update.top = std::min(window.update.top, area.top);
        window.update.right = std::max(window.update.right, area.right);
        window.update.bottom = std::max(window.update.bottom, area.bottom);
    }
    window.hasUpdate = true;
    window.erase = window.erase || erase;
}

bool Covers(const RECT& outer, const RECT& inner) {
    return outer.left <= inner.left && outer.top <= inner.top && outer.right >= inner.right &&
           outer.bottom >= inner.bottom;
}

}  // namespace

void ObservePaints(PaintObserver observer) { Observer() = std::move(observer); }

void InvalidateWhole(Window& window, bool erase) {
    AddToUpdate(window, {0, 0, window.clientWidth, window.clientHeight}, erase);
}

void HostNeedsPaint(HWND handle, const RECT& area) {
    if (Window* window = FindWindow(handle)) AddToUpdate(*window, area, true);
}

HWND NextWindowToPaint(HWND filter) {
    for (HWND handle : AllWindows()) {
        Window* window = FindWindow(handle);
        if (window->hasUpdate && IsShownOnScreen(*window) && (!filter || filter == handle)) return handle;
    }
    return nullptr;
}

}  // namespace platform

using namespace platform;

BOOL WINAPI InvalidateRect(HWND handle, const RECT* rect, BOOL erase) {
    if (!handle) {
        for (HWND each : AllWindows()) InvalidateRect(each, nullptr, erase);
        return TRUE;
    }
    Window* window = FindWindow(handle);
    if (!window) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    AddToUpdate(*window, rect ? *rect : RECT{0, 0, window->clientWidth, window->clientHeight}, erase != FALSE);
    return TRUE;
}

BOOL WINAPI ValidateRect(HWND handle, const RECT* rect) {
    Window* window = FindWindow(handle);
    if (!window) return FALSE;
    // The update area is one rectangle and no part is cut out of it: a rect that covers less than
    // the whole leaves everything still to paint.
    if (!rect || Covers(*rect, window->update)) {
        window->hasUpdate = false;
        window->erase = false;
    }
    return TRUE;
}

BOOL WINAPI GetUpdateRect(HWND handle, LPRECT rect, BOOL) {
    Window* window = FindWindow(handle);
    if (!window) return FALSE;
    if (rect) *rect = window->hasUpdate ? window->update : RECT{0, 0, 0, 0};
    return window->hasUpdate;
}

BOOL WINAPI UpdateWindow(HWND handle) {
    Window* window = FindWindow(handle);
    if (!window) return FALSE;
    if (window->hasUpdate && IsShownOnScreen(*window)) SendToWindow(*window, WM_PAINT, 0, 0);
    return TRUE;
}

HDC WINAPI BeginPaint(HWND handle, LPPAINTSTRUCT paint) {
    Window* window = FindWindow(handle);
    if (!window || !paint) return nullptr;
    *paint = PAINTSTRUCT{};
    paint->rcPaint = window->hasUpdate ? window->update : RECT{0, 0, 0, 0};
    if (Observer()) Observer()(handle, paint->rcPaint);
    // The flag is read and the update area cleared before WM_ERASEBKGND goes out, so an area
    // invalidated by its handler survives for the next WM_PAINT.
    bool erase = window->erase;
    window->hasUpdate = false;
    window->erase = false;
    paint->hdc = GetDC(handle);
    // A zero answer means the background was not erased, and fErase then leaves that to the
    // painter.
    paint->fErase = erase ? !SendToWindow(*window, WM_ERASEBKGND, reinterpret_cast<WPARAM>(paint->hdc), 0) : FALSE;
    return paint->hdc;
}

BOOL WINAPI EndPaint(HWND handle, const PAINTSTRUCT* paint) {
    if (!paint || !FindWindow(handle)) return FALSE;
    ReleaseDC(handle, paint->hdc);
    return TRUE;
}
