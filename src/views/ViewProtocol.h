// What the three views share: their window class, the paint protocol (validate at once, clear
// the view's screen rectangle of the back buffer, compose there, blit it to the primary surface
// through the view's clipper), the setting of their scroll ranges and most of the message
// table.
#pragma once

#include <windows.h>

#include "Tool/geometry/cRect.h"

class cClipper;
class cWindow;

// Registers a view's class: double clicks, redraw on resize, the arrow, a white background.
bool RegisterViewClass(const char* className);

// Validates the view's update area at once (nothing is drawn through the paint context);
// `client` and `screen` receive the client rectangle and its place on the screen, which is its
// place in the back buffer. Returns the part of that place to repaint: the update area, or the
// whole view when there is none.
cRect BeginViewPaint(cWindow& view, cRect& client, cRect& screen);

// Fills `area` (screen) of the back buffer black; an empty area fills nothing.
void ClearBackBuffer(const cRect& area);

// Blits the view's screen rectangle of the back buffer to the primary surface through the
// view's clipper, then unbinds it. A failed binding calls `onBindFailure`, when given, and the
// blit still runs.
void PresentView(const cClipper& clipper, const cRect& screen, void (*onBindFailure)());

// Sets the horizontal and the vertical bar to the range 0 to the maximum given, with the page
// given, and redraws them. The positions are not set; the platform clamps them. The pages are
// those of the client area as it is now: the views' WM_SIZE sets the bars again when showing
// or hiding one changes it.
void SetViewScrollRanges(cWindow& view, int horizontalMax, int horizontalPage, int verticalMax, int verticalPage);

// A maximised view fills the main window's client area below its row of tool buttons.
void KeepBelowToolRow(MINMAXINFO& info);

// The shared part of the message table: creation and destruction, move and size (the scroll
// ranges follow), the maximised place, paint, the close box (handled, so it does nothing), no background erase,
// keys (ignored) and the standard scroll bars. Each view answers its mouse messages itself.
// True when the message is one of the shared ones; `result` is then its answer.
template <class View>
bool HandleViewMessage(View& view, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    result = 0;
    switch (message) {
    case WM_CREATE: result = view.OnCreate() ? 0 : -1; return true;
    case WM_DESTROY:
        view.OnDestroy();
        result = view.DefaultProc(message, wParam, lParam);
        return true;
    case WM_MOVE:
    case WM_SIZE: view.UpdateScrollRanges(); return true;
    case WM_GETMINMAXINFO: KeepBelowToolRow(*reinterpret_cast<MINMAXINFO*>(lParam)); return true;
    case WM_PAINT: view.OnPaint(); return true;
    case WM_CLOSE:
        if (!view.OnClose()) result = view.DefaultProc(message, wParam, lParam);
        return true;
    case WM_ERASEBKGND: result = 1; return true;
    case WM_KEYDOWN:
    case WM_KEYUP: view.OnKey(); return true;
    case WM_HSCROLL: view.OnHScroll(wParam, lParam); return true;
    case WM_VSCROLL: view.OnVScroll(wParam, lParam); return true;
    default: return false;
    }
}
