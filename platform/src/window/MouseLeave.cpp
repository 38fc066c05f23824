// TrackMouseEvent's TME_LEAVE: one WM_MOUSELEAVE when the pointer leaves the client area.
#include "window/HostEvents.h"
#include "window/Window.h"

namespace platform {

// The flag is cleared before the message is posted, so one request gives one WM_MOUSELEAVE and a
// later leave posts nothing until TrackMouseEvent sets it again.
void HostPointerLeft(HWND handle) {
    Window* window = FindWindow(handle);
    if (!window || !window->trackingLeave) return;
    window->trackingLeave = false;
    PostInput(handle, WM_MOUSELEAVE, 0, 0);
}

}  // namespace platform

using namespace platform;

BOOL WINAPI TrackMouseEvent(LPTRACKMOUSEEVENT track) {
    Window* window = track && track->cbSize == sizeof(TRACKMOUSEEVENT) ? FindWindow(track->hwndTrack) : nullptr;
    if (!window || !(track->dwFlags & TME_LEAVE)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    // TME_LEAVE with TME_CANCEL withdraws the request, TME_LEAVE without it makes one.
    window->trackingLeave = (track->dwFlags & TME_CANCEL) == 0;
    return TRUE;
}
