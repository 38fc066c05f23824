// The Qt hosts of dialog windows and their controls (made in qt/), as the window core's host
// factories see them.
#pragma once

#include "window/Window.h"
#include "window/WindowHost.h"

#include <resources/IconImage.h>

#include <memory>

namespace platform {

std::unique_ptr<WindowHost> CreateDialogHost(Window& window);
std::unique_ptr<WindowHost> CreateButtonHost(Window& window);
std::unique_ptr<WindowHost> CreateEditHost(Window& window);
std::unique_ptr<WindowHost> CreateStaticHost(Window& window);

// Makes an SS_ICON static show `icon`; false when `control` is no static of a dialog.
bool ShowIconInStatic(HWND control, const IconGroup& icon);

}  // namespace platform
