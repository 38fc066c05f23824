// The module's resources: data in the layer's own structures, registered at start-up under the
// module instance, a resource type and a number, and found again by LoadMenuA, LoadIconA and
// the dialog calls.
//
// Adding a type: declare its structure in a header of this folder, pick its number (the
// platform's RT_ value), and add a Register…/Find… pair below that forwards to
// RegisterResource/FindResource with that number.
#pragma once

#include "../win/base.h"

namespace platform {

struct MenuTemplate;
struct DialogTemplate;
struct IconGroup;

// Resource types, numbered as on the platform.
enum ResourceType : WORD {
    kMenuResource = 4,
    kDialogResource = 5,
    kIconGroupResource = 14,
};

// Registers `data` (not copied; it must outlive the process's use of it). A second
// registration of the same instance, type and number replaces the first.
void RegisterResource(HINSTANCE instance, WORD type, WORD number, const void* data);

// The data registered for the instance, type and resource name (a number in resource-name
// form); null when there is none or the name is a string.
const void* FindResource(HINSTANCE instance, WORD type, LPCSTR name);

inline void RegisterMenu(HINSTANCE instance, WORD number, const MenuTemplate* menu) {
    RegisterResource(instance, kMenuResource, number, menu);
}
inline const MenuTemplate* FindMenu(HINSTANCE instance, LPCSTR name) {
    return static_cast<const MenuTemplate*>(FindResource(instance, kMenuResource, name));
}
inline void RegisterDialogTemplate(HINSTANCE instance, WORD number, const DialogTemplate* dialog) {
    RegisterResource(instance, kDialogResource, number, dialog);
}
inline const DialogTemplate* FindDialogTemplate(HINSTANCE instance, LPCSTR name) {
    return static_cast<const DialogTemplate*>(FindResource(instance, kDialogResource, name));
}
inline void RegisterIconGroup(HINSTANCE instance, WORD number, const IconGroup* icon) {
    RegisterResource(instance, kIconGroupResource, number, icon);
}
inline const IconGroup* FindIconGroup(HINSTANCE instance, LPCSTR name) {
    return static_cast<const IconGroup*>(FindResource(instance, kIconGroupResource, name));
}

// The instance handle of the program's module: what main() passes to WinMain.
HINSTANCE ModuleInstance();

}  // namespace platform
