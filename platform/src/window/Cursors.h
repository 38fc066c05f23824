// The cursor over a window's client area, which the window chooses in WM_SETCURSOR.
#pragma once

#include <windows.h>

namespace platform {

// Sends WM_SETCURSOR for the client area to the window under the pointer as a mouse message
// reaches it; SetCursor during it shows the cursor over that window.
void SendSetCursor(HWND window, UINT mouseMessage);

}  // namespace platform
