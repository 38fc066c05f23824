// Device contexts of windows: drawing lands in the window's shown client pixels.
#include "gdi/DeviceContext.h"

using platform::DeviceContext;

HDC WINAPI GetDC(HWND window) {
    if (!window || !IsWindow(window)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return nullptr;
    }
    // Every call makes a new context with default settings, even for the same window, and it stays
    // listed until ReleaseDC frees it.
    DeviceContext* dc = platform::NewDeviceContext(DeviceContext::Kind::Window);
    dc->window = window;
    return platform::HandleOf(dc);
}

int WINAPI ReleaseDC(HWND window, HDC handle) {
    DeviceContext* dc = platform::FindDeviceContext(handle);
    // The window must be the one the context was made for.
    if (!dc || dc->kind != DeviceContext::Kind::Window || dc->window != window) return 0;
    platform::DestroyDeviceContext(dc);
    return 1;
}
