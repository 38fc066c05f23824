// The table of registered window classes.
#pragma once

#include <windows.h>

#include <memory>
#include <string>

namespace platform {

struct Window;
class WindowHost;

// Makes the Qt host of a new window. Classes whose windows need a host of their own (dialog
// controls, dialogs) set one with SetClassHostFactory; the others get the standard hosts.
using HostFactory = std::unique_ptr<WindowHost> (*)(Window& window);

struct WindowClass {
    WNDCLASSEXA info{};
    std::string name;
    std::string menuName;  // a copy of a string menu name; numbers stay in info.lpszMenuName
    ATOM atom = 0;
    HostFactory hostFactory = nullptr;
};

// The class registered under `name` (compared without case) or, for a name in atom form, under
// that atom; null when there is none.
WindowClass* FindWindowClass(LPCSTR name);

// Sets the host factory of a registered class; false when there is no such class.
bool SetClassHostFactory(LPCSTR name, HostFactory factory);

}  // namespace platform
