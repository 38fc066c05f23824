/*
 * Turns wheel turns and target positions into scroll messages. They are sent, not posted, so the
 * view has handled each step before the next one goes out.
 */
#include "views/ViewScrolling.h"

#include "Tool/window/cWindow.h"

#include <algorithm>
#include <cstdlib>

void SendViewScroll(cWindow& view, int bar, WORD code, WORD track) {
    SendMessageA(view.GetHandle(), bar == SB_HORZ ? WM_HSCROLL : WM_VSCROLL, MAKEWPARAM(code, track), 0);
}

void ScrollViewLines(cWindow& view, int bar, int lines) {
    const WORD code = lines < 0 ? SB_LINEUP : SB_LINEDOWN;
    for (int i = std::abs(lines); i > 0; --i) SendViewScroll(view, bar, code);
}

void ScrollViewTo(cWindow& view, int bar, int position) {
    // The position travels in a 16-bit word: 70000 is sent as 65535, where a plain cast would wrap
    // it to 4464.
    SendViewScroll(view, bar, SB_THUMBTRACK, static_cast<WORD>(std::clamp(position, 0, 0xFFFF)));
}

// A turn away from the user scrolls up, a turn to the right scrolls right.
void cViewWheel::Turn(cWindow& view, UINT message, WPARAM wParam, int linesPerNotch) {
    const int delta = GET_WHEEL_DELTA_WPARAM(wParam);
    const bool shifted = (GET_KEYSTATE_WPARAM(wParam) & MK_SHIFT) != 0;
    const int bar = message == WM_MOUSEHWHEEL || shifted ? SB_HORZ : SB_VERT;
    const int lines = TakeNotches(bar, message == WM_MOUSEHWHEEL ? delta : -delta) * linesPerNotch;
    ScrollViewLines(view, bar, lines);
}

int cViewWheel::TakeNotches(int bar, int delta) {
    // A turn back the other way starts afresh.
    if ((m_Rest[bar] < 0) != (delta < 0)) m_Rest[bar] = 0;
    m_Rest[bar] += delta;
    const int notches = m_Rest[bar] / WHEEL_DELTA;
    // Division truncates towards zero, so the rest keeps its sign: 50 kept plus 100 gives one
    // notch of 120 and leaves 30.
    m_Rest[bar] -= notches * WHEEL_DELTA;
    return notches;
}
