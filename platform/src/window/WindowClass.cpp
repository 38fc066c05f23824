/*
 * Keeps the registered window classes in one process-wide list and finds them by name or atom.
 * RegisterClassExA copies the caller's description into a record, and FindWindowClass is the
 * lookup behind the other functions. Records are not removed from the list: atoms are derived from
 * its length, and pointers to a record stay valid as the list grows because it owns them through
 * unique_ptr.
 */
#include "window/WindowClass.h"

#include <strings.h>

#include <vector>

namespace platform {

namespace {

std::vector<std::unique_ptr<WindowClass>>& Classes() {
    static std::vector<std::unique_ptr<WindowClass>> classes;
    return classes;
}

// Class atoms of the platform lie in 0xC000 to 0xFFFF.
constexpr ATOM kFirstAtom = 0xC000;

}  // namespace

WindowClass* FindWindowClass(LPCSTR name) {
    if (!name) return nullptr;
    for (auto& windowClass : Classes()) {
        // A name whose pointer value fits in 16 bits is an atom, not a string, and must not be
        // read as text.
        if (IS_INTRESOURCE(name) ? windowClass->atom == reinterpret_cast<ULONG_PTR>(name)
                                 : strcasecmp(windowClass->name.c_str(), name) == 0)
            return windowClass.get();
    }
    return nullptr;
}

bool SetClassHostFactory(LPCSTR name, HostFactory factory) {
    WindowClass* windowClass = FindWindowClass(name);
    if (!windowClass) return false;
    windowClass->hostFactory = factory;
    return true;
}

}  // namespace platform

ATOM WINAPI RegisterClassExA(const WNDCLASSEXA* info) {
    using namespace platform;
    if (!info || info->cbSize != sizeof(WNDCLASSEXA) || !info->lpfnWndProc || !info->lpszClassName ||
        IS_INTRESOURCE(info->lpszClassName)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    if (FindWindowClass(info->lpszClassName)) {
        SetLastError(ERROR_CLASS_ALREADY_EXISTS);
        return 0;
    }
    auto windowClass = std::make_unique<WindowClass>();
    windowClass->info = *info;
    windowClass->name = info->lpszClassName;
    // The stored description points at the record's own copies, so the caller may free its
    // strings; the record does not move in memory, which keeps these pointers good.
    windowClass->info.lpszClassName = windowClass->name.c_str();
    if (info->lpszMenuName && !IS_INTRESOURCE(info->lpszMenuName)) {
        windowClass->menuName = info->lpszMenuName;
        windowClass->info.lpszMenuName = windowClass->menuName.c_str();
    }
    // The third class registered gets 0xC000 + 2 = 0xC002, whether or not earlier ones were
    // unregistered.
    windowClass->atom = static_cast<ATOM>(kFirstAtom + Classes().size());
    Classes().push_back(std::move(windowClass));
    return Classes().back()->atom;
}

BOOL WINAPI UnregisterClassA(LPCSTR name, HINSTANCE) {
    using namespace platform;
    WindowClass* windowClass = FindWindowClass(name);
    if (!windowClass) {
        SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
        return FALSE;
    }
    // The record stays so that its atom is not reused; the name is freed for a new class.
    windowClass->name.clear();
    // No lookup matches atom 0, since a zero name is answered with null before the search.
    windowClass->atom = 0;
    return TRUE;
}

BOOL WINAPI GetClassInfoExA(HINSTANCE, LPCSTR name, WNDCLASSEXA* out) {
    platform::WindowClass* windowClass = platform::FindWindowClass(name);
    if (!windowClass || !out) {
        SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
        return FALSE;
    }
    *out = windowClass->info;
    return TRUE;
}
