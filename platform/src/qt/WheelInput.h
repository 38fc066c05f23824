// Wheel turns over a window (its client area or its scroll bars), posted as the platform's
// wheel messages.
#pragma once

#include <windows.h>

class QWheelEvent;

namespace platform {

// Posts WM_MOUSEWHEEL for the vertical part of the turn and WM_MOUSEHWHEEL for the
// horizontal part, each with the turn, the key state and the cursor's screen position.
// `client` is the cursor in the window's client coordinates.
void PostWheel(HWND window, const QWheelEvent& event, POINT client);

}  // namespace platform
