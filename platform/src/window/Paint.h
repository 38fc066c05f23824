// Update areas and the WM_PAINT they cause.
#pragma once

#include "window/Window.h"

#include <functional>

namespace platform {

void InvalidateWhole(Window& window, bool erase);

// The first visible window (in creation order) with an update area that the filter accepts
// (null filter: any); null when there is none.
HWND NextWindowToPaint(HWND filter);

// For tests: while set, called with the window and the update area of every BeginPaint.
using PaintObserver = std::function<void(HWND, const RECT&)>;
void ObservePaints(PaintObserver observer);

}  // namespace platform
