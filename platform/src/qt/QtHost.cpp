/*
 * Finds a window's host by handle; an unknown handle or another kind of host gives null.
 */
#include "qt/QtHost.h"

#include "window/Window.h"

namespace platform {

QtHost* QtHostOf(HWND handle) {
    Window* window = FindWindow(handle);
    return window ? dynamic_cast<QtHost*>(window->host.get()) : nullptr;
}

}  // namespace platform
