// The status bar class and what the window core must know of it: a shown status bar takes its
// height from the bottom of its top-level parent's client area.
#pragma once

#include "window/Window.h"

#include <memory>

namespace platform {

class WindowHost;

// The height a top-level window's shown status bar takes from its client area; 0 without one.
int StatusBarHeight(const Window& window);

// Gives a top-level window's shown status bar its place: the strip below the client area, in
// the parent's client coordinates.
void PlaceStatusBar(const Window& window);

// The Qt host of a status bar: a line in the parent's main window, below its client area.
std::unique_ptr<WindowHost> CreateStatusBarHost(Window& window);

}  // namespace platform
