// What a window's host reports to the window core: the user's input and the user's changes to
// the window's place and size. Input is posted as messages; the rest is sent at once.
#pragma once

#include <windows.h>

namespace platform {

// Posts an input message (mouse, keys, menu commands) for the window.
void PostInput(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// The modifier keys held with a key.
enum KeyModifier : unsigned { kShiftHeld = 1, kControlHeld = 2, kAltHeld = 4 };
// Posts a key message with the modifier keys held; while the program handles it, GetKeyState
// reports them.
void PostKeyInput(HWND window, UINT message, WPARAM wParam, LPARAM lParam, unsigned modifiers);

// The user moved or resized the window: `outer` is its new outer rectangle (screen, or the
// parent's client coordinates); `maximized` whether it is maximised now. Sends WM_MOVE and
// WM_SIZE for what changed.
void HostMovedOrResized(HWND window, const RECT& outer, bool maximized);

// The user worked a standard scroll bar (SB_HORZ or SB_VERT) with `code`; `trackPos` is the
// thumb's position for SB_THUMBTRACK and SB_THUMBPOSITION.
void HostScrolled(HWND window, int bar, int code, int trackPos);

// The window system lost the pixels of `area` (client coordinates) or never had them: the
// window is asked to paint it again.
void HostNeedsPaint(HWND window, const RECT& area);

// The pointer left the window's client area: WM_MOUSELEAVE when the program asked for it.
void HostPointerLeft(HWND window);

// The user asked to close the window (its close box).
void HostCloseRequested(HWND window);

}  // namespace platform
