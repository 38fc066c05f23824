// Mouse capture and keyboard focus.
#pragma once

#include <windows.h>

namespace platform {

// Clears capture and focus held by a window that goes.
void ForgetWindowFocus(HWND window);

}  // namespace platform
