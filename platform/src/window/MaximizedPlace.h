// Where a maximised child window goes: its parent's client area, its frame beyond the edges
// so that what lies inside the frame fills the area, as the window's answer to
// WM_GETMINMAXINFO may move and shrink it (a program keeps a row of controls uncovered so).
#pragma once

#include "window/Window.h"

namespace platform {

// The outer rectangle of the maximised child, in its parent's client coordinates, for a
// parent client area of the size given.
RECT MaximizedOuter(Window& child, SIZE area);

// What lies inside the maximised child's frame (its client area with its scroll bars), in its
// parent's client coordinates, for a parent client area of the size given (the host's, which
// may be ahead of the parent's own while a resize goes on); false for a window that is not a
// live child.
bool MaximizedClientFrame(HWND child, SIZE area, RECT* frame);

}  // namespace platform
