#include <windows.h>

#include "window/CursorShape.h"
#include "window/Cursors.h"
#include "window/Icons.h"
#include "window/Window.h"
#include "window/WindowClass.h"
#include "window/WindowHost.h"

#include <resources/Registry.h>

namespace {

// System cursors and icons are numbered 32512 and up; their handles carry the number in a
// range of their own, which no object of the layer uses.
constexpr ULONG_PTR kSystemCursorBase = 0x30000;
constexpr ULONG_PTR kSystemIconBase = 0x40000;
constexpr ULONG_PTR kFirstSystemNumber = 32512;
constexpr ULONG_PTR kLastSystemNumber = 32516;
constexpr ULONG_PTR kNoCursorNumber = 32648;
constexpr ULONG_PTR kHandNumber = 32649;

bool IsSystemNumber(LPCSTR name) {
    auto number = reinterpret_cast<ULONG_PTR>(name);
    return IS_INTRESOURCE(name) && number >= kFirstSystemNumber && number <= kLastSystemNumber;
}

bool IsSystemCursorNumber(LPCSTR name) {
    const auto number = reinterpret_cast<ULONG_PTR>(name);
    return IsSystemNumber(name) || (IS_INTRESOURCE(name) && (number == kNoCursorNumber || number == kHandNumber));
}

HCURSOR g_cursor = nullptr;
HWND g_cursorWindow = nullptr;  // the window WM_SETCURSOR is being sent to

}  // namespace

HCURSOR WINAPI LoadCursorA(HINSTANCE instance, LPCSTR name) {
    if (instance || !IsSystemCursorNumber(name)) {
        SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
        return nullptr;
    }
    return reinterpret_cast<HCURSOR>(kSystemCursorBase + reinterpret_cast<ULONG_PTR>(name));
}

HICON WINAPI LoadIconA(HINSTANCE instance, LPCSTR name) {
    if (!instance && IsSystemNumber(name))
        return reinterpret_cast<HICON>(kSystemIconBase + reinterpret_cast<ULONG_PTR>(name));
    // A module icon's handle is its resource data.
    if (const platform::IconGroup* icon = platform::FindIconGroup(instance, name))
        return reinterpret_cast<HICON>(const_cast<platform::IconGroup*>(icon));
    SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
    return nullptr;
}

namespace platform {

const IconGroup* IconGroupOf(HICON icon) {
    auto value = reinterpret_cast<ULONG_PTR>(icon);
    if (!icon || (value >= kSystemIconBase && value <= kSystemIconBase + kLastSystemNumber)) return nullptr;
    return reinterpret_cast<const IconGroup*>(icon);
}

// The window under the pointer chooses the cursor while it handles WM_SETCURSOR; one that
// leaves it to DefWindowProcA shows its class cursor.
void SendSetCursor(HWND window, UINT mouseMessage) {
    g_cursorWindow = window;
    SendMessageA(window, WM_SETCURSOR, reinterpret_cast<WPARAM>(window), MAKELPARAM(HTCLIENT, mouseMessage));
    g_cursorWindow = nullptr;
}

}  // namespace platform

// Inside WM_SETCURSOR the cursor shows over the client area of the window it was sent to;
// elsewhere over the whole program until the next call.
HCURSOR WINAPI SetCursor(HCURSOR cursor) {
    HCURSOR previous = g_cursor;
    g_cursor = cursor;
    const auto value = reinterpret_cast<ULONG_PTR>(cursor);
    const bool system = value > kSystemCursorBase && value <= kSystemCursorBase + kHandNumber;
    const int number = system ? static_cast<int>(value - kSystemCursorBase) : 0;
    platform::Window* window = platform::FindWindow(g_cursorWindow);
    if (window && window->host)
        window->host->UpdateCursor(number);
    else
        platform::ShowCursorShape(number);
    return previous;
}

HCURSOR WINAPI GetCursor() { return g_cursor; }
