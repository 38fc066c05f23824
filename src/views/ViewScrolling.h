// Scrolling a view from the program: every step is one of the view's own scroll messages, so
// its bar, its picture and what it derives from the scroll position change together.
//
// The wheel over a view: WM_MOUSEWHEEL scrolls it vertically (horizontally while Shift is
// held), WM_MOUSEHWHEEL horizontally, a number of lines a notch. A fine turn (a touchpad's) is kept until it makes a notch.
#pragma once

#include <windows.h>

class cWindow;

// Sends the view WM_HSCROLL or WM_VSCROLL with a scroll code (and the thumb's position).
void SendViewScroll(cWindow& view, int bar, WORD code, WORD track = 0);

// Sends the view `lines` line steps (negative: up or left) on a bar, one scroll message each.
void ScrollViewLines(cWindow& view, int bar, int lines);

// Sends the view a scroll message that moves a bar's position to `position` (at least 0; the
// platform keeps it inside the range).
void ScrollViewTo(cWindow& view, int bar, int position);

class cViewWheel {
public:
    // Scrolls the view for one wheel message.
    void Turn(cWindow& view, UINT message, WPARAM wParam, int linesPerNotch);

    // Whole notches of the turn so far on a bar; the rest stays for the next turn.
    int TakeNotches(int bar, int delta);

private:
    int m_Rest[2] = {0, 0};  // SB_HORZ, SB_VERT
};
