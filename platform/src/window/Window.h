// The layer's record of one window, and the window table that hands out and resolves handles.
#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

struct WindowClass;
class WindowHost;

// A standard scroll bar. New windows start with the range 0 to 100, as on the platform.
struct ScrollBar {
    int min = 0;
    int max = 100;
    UINT page = 0;
    int pos = 0;
    int trackPos = 0;
    bool shown = false;
    bool tracking = false;
};

struct Window {
    HWND handle = nullptr;
    WindowClass* windowClass = nullptr;
    WNDPROC procedure = nullptr;
    HINSTANCE instance = nullptr;
    DWORD style = 0;
    DWORD exStyle = 0;
    std::string text;
    HWND parent = nullptr;  // the parent of a child window, the owner of a top-level one
    std::vector<HWND> children;
    HMENU menu = nullptr;   // the menu bar of a top-level window
    UINT_PTR id = 0;        // the control identifier of a child window
    LONG_PTR userData = 0;
    RECT rect{};            // outer rectangle: screen, or the parent's client coordinates
    RECT normalRect{};      // the outer rectangle it last had neither maximised nor minimised
    ScrollBar bars[2];      // SB_HORZ, SB_VERT

    // The client area's size; its pixels are the host's.
    int clientWidth = 0;
    int clientHeight = 0;

    RECT update{};  // the update area, in client coordinates, while hasUpdate
    bool hasUpdate = false;
    bool erase = false;
    bool destroying = false;
    bool maximized = false;
    bool trackingLeave = false;  // WM_MOUSELEAVE is asked for (TrackMouseEvent)
    WPARAM check = BST_UNCHECKED;  // a radio button's state

    std::unique_ptr<WindowHost> host;

    bool IsChild() const { return (style & WS_CHILD) != 0; }
    bool HasMenuBar() const { return !IsChild() && menu != nullptr; }
};

// The live window of a handle; null for an unknown or destroyed one.
Window* FindWindow(HWND handle);

// Takes a new record into the table and gives it its handle.
Window& AddWindow(std::unique_ptr<Window> window);

// Drops a window's record; its handle is never given out again.
void RemoveWindow(HWND handle);

// Every live window, in order of creation (parents before their children).
std::vector<HWND> AllWindows();

// Whether the window and all its ancestors are visible.
bool IsShownOnScreen(const Window& window);

}  // namespace platform
