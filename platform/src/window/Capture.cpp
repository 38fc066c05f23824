/*
 * Records which window holds the mouse capture and which the keyboard focus, in one shared record
 * for all callers. Changes go to the window's host, which does the real grabbing or focusing, and
 * to the windows as messages. ForgetWindowFocus must run before a window's record is removed, or
 * the getters would return a dead handle.
 */
#include "window/Capture.h"
#include "window/Messages.h"
#include "window/WindowHost.h"

namespace platform {

namespace {

struct Holders {
    HWND capture = nullptr;
    HWND focus = nullptr;
};

Holders& TheHolders() {
    static Holders holders;
    return holders;
}

void Grab(HWND handle, bool grab) {
    if (Window* window = FindWindow(handle))
        if (window->host) window->host->GrabMouse(grab);
}

}  // namespace

// Only clears the record; no message is sent and no host is called.
void ForgetWindowFocus(HWND window) {
    Holders& holders = TheHolders();
    if (holders.capture == window) holders.capture = nullptr;
    if (holders.focus == window) holders.focus = nullptr;
}

}  // namespace platform

using namespace platform;

HWND WINAPI SetCapture(HWND handle) {
    Holders& holders = TheHolders();
    HWND previous = holders.capture;
    if (!FindWindow(handle)) return previous;
    // Setting the capture again on its holder sends no message, but still repeats the host's grab
    // below.
    if (previous && previous != handle) {
        Grab(previous, false);
        if (Window* old = FindWindow(previous))
            SendToWindow(*old, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(handle));
    }
    holders.capture = handle;
    Grab(handle, true);
    return previous;
}

BOOL WINAPI ReleaseCapture() {
    Holders& holders = TheHolders();
    HWND previous = holders.capture;
    if (!previous) return TRUE;
    // Cleared before the message, so a handler that calls GetCapture gets null and one that calls
    // ReleaseCapture returns at once.
    holders.capture = nullptr;
    Grab(previous, false);
    if (Window* old = FindWindow(previous)) SendToWindow(*old, WM_CAPTURECHANGED, 0, 0);
    return TRUE;
}

HWND WINAPI GetCapture() { return TheHolders().capture; }

HWND WINAPI SetFocus(HWND handle) {
    Holders& holders = TheHolders();
    HWND previous = holders.focus;
    Window* window = FindWindow(handle);
    // A null handle is valid and takes the focus from everyone; an unknown one changes nothing.
    if (handle && !window) return nullptr;
    if (previous == handle) {
        // The host's focus may have gone meanwhile (to a dialog that closed); it comes back.
        if (window && window->host) window->host->TakeFocus();
        return previous;
    }
    // Recorded before WM_KILLFOCUS goes out, so GetFocus already names the new window inside that
    // handler.
    holders.focus = handle;
    if (Window* old = FindWindow(previous)) SendToWindow(*old, WM_KILLFOCUS, reinterpret_cast<WPARAM>(handle), 0);
    if (window) {
        if (window->host) window->host->TakeFocus();
        SendToWindow(*window, WM_SETFOCUS, reinterpret_cast<WPARAM>(previous), 0);
    }
    return previous;
}

HWND WINAPI GetFocus() { return TheHolders().focus; }
