// Where a window's client area lies, and what changes when its rectangle or scroll bars do.
#pragma once

#include "window/Window.h"

namespace platform {

RECT WindowMargins(const Window& window);

// The client area's top-left corner on the screen.
POINT ClientOrigin(const Window& window);

// The client area's top-left corner in the parent's client area.
POINT ClientPositionInParent(const Window& window);

// What WM_MOVE reports: the client's corner in the parent's client area, or on the screen for
// a top-level window.
POINT MovePosition(const Window& window);

// Recomputes the client size from the outer rectangle and the shown scroll bars, resizing the
// backing image (keeping what overlaps); sends nothing. Answers whether the size changed.
bool RecomputeClientSize(Window& window);

// Recomputes the client size from the outer rectangle and the shown scroll bars. When it
// changed: resizes the backing image (keeping what overlaps), invalidates the client area and
// sends WM_SIZE.
void UpdateClientArea(Window& window);

// Gives the window a new outer rectangle and sends WM_MOVE and WM_SIZE for what changed; the
// host is told unless the change came from it.
void SetWindowRect(Window& window, const RECT& outer, bool fromHost);

}  // namespace platform
