/*
 * Keeps the range, page and position of a window's two standard scroll bars and shows or hides
 * them. The setters end in SetScrollInfo, which stores the masked fields, clamps them, adjusts the
 * bar's visibility and tells the host to update its bars. User scrolling comes the other way:
 * HostScrolled records the drag position and sends WM_HSCROLL or WM_VSCROLL, but leaves pos for
 * the window procedure to set.
 */
#include "window/HostEvents.h"
#include "window/Layout.h"
#include "window/Messages.h"
#include "window/WindowHost.h"

#include <algorithm>

namespace platform {

namespace {

constexpr DWORD kBarStyle[2] = {WS_HSCROLL, WS_VSCROLL};

// SB_HORZ and SB_VERT serve as indexes into bars and kBarStyle, so other values are refused before
// indexing.
ScrollBar* FindBar(HWND handle, int bar, Window** owner = nullptr) {
    Window* window = FindWindow(handle);
    if (!window || (bar != SB_HORZ && bar != SB_VERT)) {
        SetLastError(window ? ERROR_INVALID_PARAMETER : ERROR_INVALID_WINDOW_HANDLE);
        return nullptr;
    }
    if (owner) *owner = window;
    return &window->bars[bar];
}

// The highest position the platform lets a bar take: the page's last line sits on max.
int HighestPosition(const ScrollBar& state) {
    // With max 99 and page 10 this is 99 - 9 = 90; a page of 0 or 1 leaves max itself.
    return state.max - std::max(static_cast<int>(state.page) - 1, 0);
}

// The page is cut before the position, which depends on it: range 0 to 9 with page 25 gives page
// 10 and position 0. A range with max below min gives page 0 and position min.
void Clamp(ScrollBar& state) {
    long long span = static_cast<long long>(state.max) - state.min + 1;
    if (span < 0) span = 0;
    if (state.page > span) state.page = static_cast<UINT>(span);
    state.pos = std::max(state.min, std::min(state.pos, HighestPosition(state)));
}

void ShowBar(Window& window, int bar, bool shown) {
    ScrollBar& state = window.bars[bar];
    if (state.shown == shown) return;
    state.shown = shown;
    window.style = shown ? (window.style | kBarStyle[bar]) : (window.style & ~kBarStyle[bar]);
    UpdateClientArea(window);
}

}  // namespace

void HostScrolled(HWND handle, int bar, int code, int trackPos) {
    Window* window = nullptr;
    ScrollBar* state = FindBar(handle, bar, &window);
    if (!state) return;
    WORD high = 0;
    if (code == SB_THUMBTRACK || code == SB_THUMBPOSITION) {
        state->tracking = true;
        state->trackPos = trackPos;
        // 70000 arrives as 4464; GetScrollInfo gives the full value under SIF_TRACKPOS while
        // tracking is set.
        high = static_cast<WORD>(trackPos & 0xFFFF);  // the message has 16 bits for it
    }
    SendToWindow(*window, bar == SB_HORZ ? WM_HSCROLL : WM_VSCROLL, MAKEWPARAM(code, high), 0);
    // The window procedure may have destroyed the window, so the bar is looked up again.
    if (code == SB_ENDSCROLL && (state = FindBar(handle, bar))) state->tracking = false;
}

}  // namespace platform

using namespace platform;

int WINAPI SetScrollInfo(HWND handle, int bar, LPCSCROLLINFO info, BOOL) {
    Window* window = nullptr;
    ScrollBar* state = FindBar(handle, bar, &window);
    if (!state || !info || info->cbSize != sizeof(SCROLLINFO)) return 0;
    if (info->fMask & SIF_RANGE) {
        state->min = info->nMin;
        state->max = info->nMax;
    }
    if (info->fMask & SIF_PAGE) state->page = info->nPage;
    if (info->fMask & SIF_POS) state->pos = info->nPos;
    Clamp(*state);
    // Copied before ShowBar changes the layout; after that the window is looked up again by its
    // handle and this record is not read.
    int position = state->pos;
    if (info->fMask & (SIF_RANGE | SIF_PAGE)) {
        // A page that holds the whole range leaves nowhere to scroll: 0 to 99 with page 100 has a
        // highest position of 0, so the bar goes unless SIF_DISABLENOSCROLL keeps it.
        bool scrollable = HighestPosition(*state) > state->min;
        ShowBar(*window, bar, scrollable || (info->fMask & SIF_DISABLENOSCROLL));
    }
    if (Window* still = FindWindow(handle))
        if (still->host) still->host->UpdateScrollBars();
    return position;
}

BOOL WINAPI GetScrollInfo(HWND handle, int bar, LPSCROLLINFO info) {
    ScrollBar* state = FindBar(handle, bar);
    if (!state || !info || info->cbSize != sizeof(SCROLLINFO)) return FALSE;
    if (info->fMask & SIF_RANGE) {
        info->nMin = state->min;
        info->nMax = state->max;
    }
    if (info->fMask & SIF_PAGE) info->nPage = state->page;
    if (info->fMask & SIF_POS) info->nPos = state->pos;
    if (info->fMask & SIF_TRACKPOS) info->nTrackPos = state->tracking ? state->trackPos : state->pos;
    return TRUE;
}

int WINAPI GetScrollPos(HWND handle, int bar) {
    ScrollBar* state = FindBar(handle, bar);
    return state ? state->pos : 0;
}

int WINAPI SetScrollPos(HWND handle, int bar, int position, BOOL redraw) {
    ScrollBar* state = FindBar(handle, bar);
    if (!state) return 0;
    int previous = state->pos;
    SCROLLINFO info{sizeof(SCROLLINFO), SIF_POS, 0, 0, 0, position, 0};
    SetScrollInfo(handle, bar, &info, redraw);
    return previous;
}

BOOL WINAPI SetScrollRange(HWND handle, int bar, int minimum, int maximum, BOOL redraw) {
    if (!FindBar(handle, bar)) return FALSE;
    SCROLLINFO info{sizeof(SCROLLINFO), SIF_RANGE, minimum, maximum, 0, 0, 0};
    SetScrollInfo(handle, bar, &info, redraw);
    return TRUE;
}
