// The thread's message queue as the rest of the layer uses it.
#pragma once

#include "window/Window.h"

#include <functional>

namespace platform {

// Calls the window procedure at once, as SendMessageA does.
LRESULT SendToWindow(Window& window, UINT message, WPARAM wParam, LPARAM lParam);

// Forgets the posted messages of a window that goes.
void DropMessagesFor(HWND window);

// Runs when a message loop finds nothing to do (no message, no paint, no pending Qt event);
// answers whether it did something that may have made work. The scripted user of tests is
// the one user; null removes it.
using IdleHandler = std::function<bool()>;
void SetIdleHandler(IdleHandler handler);

}  // namespace platform
