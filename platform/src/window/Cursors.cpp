/*
 * Serves cursors and icons as plain handles: a system one is its number added to a base, and a
 * module icon's handle is the address of its resource data. Loading encodes the number, and
 * SetCursor and IconGroupOf later decode it by range. The current cursor is one value shared by
 * all windows, which SetCursor replaces and passes on as a shape number.
 */
#include <windows.h>

#include "window/CursorShape.h"
#include "window/Icons.h"

#include <resources/Registry.h>

namespace {

// System cursors and icons are numbered 32512 and up; their handles carry the number in a
// range of their own, which no object of the layer uses.
constexpr ULONG_PTR kSystemCursorBase = 0x30000;
constexpr ULONG_PTR kSystemIconBase = 0x40000;
constexpr ULONG_PTR kFirstSystemNumber = 32512;
constexpr ULONG_PTR kLastSystemNumber = 32516;

// Lies outside the run above, so it has a test of its own, used for cursors and not for icons.
constexpr ULONG_PTR kHandNumber = 32649;

bool IsSystemNumber(LPCSTR name) {
    auto number = reinterpret_cast<ULONG_PTR>(name);
    return IS_INTRESOURCE(name) && number >= kFirstSystemNumber && number <= kLastSystemNumber;
}

bool IsSystemCursorNumber(LPCSTR name) {
    return IsSystemNumber(name) || (IS_INTRESOURCE(name) && reinterpret_cast<ULONG_PTR>(name) == kHandNumber);
}

HCURSOR g_cursor = nullptr;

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
    // The system range ends at 0x40000 + 32516 = 0x47F04. Any other value is taken as an address,
    // so a cursor handle must not come here.
    if (!icon || (value >= kSystemIconBase && value <= kSystemIconBase + kLastSystemNumber)) return nullptr;
    return reinterpret_cast<const IconGroup*>(icon);
}

}  // namespace platform

HCURSOR WINAPI SetCursor(HCURSOR cursor) {
    HCURSOR previous = g_cursor;
    g_cursor = cursor;
    const auto value = reinterpret_cast<ULONG_PTR>(cursor);
    // The arrow's handle 0x37F00 gives back 32512; null or a handle outside the range passes 0 and
    // removes the application's cursor.
    const bool system = value > kSystemCursorBase && value <= kSystemCursorBase + kHandNumber;
    platform::ShowCursorShape(system ? static_cast<int>(value - kSystemCursorBase) : 0);
    return previous;
}

HCURSOR WINAPI GetCursor() { return g_cursor; }
