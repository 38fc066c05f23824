/*
 * Hands windows over to one table, created on first use, and stores the handle the table returns
 * in the window itself, where AllWindows reads it back.
 */
#include "window/Window.h"

#include "window/HandleTable.h"
#include "window/WindowHost.h"

namespace platform {

namespace {

HandleTable<Window, HWND>& Windows() {
    static HandleTable<Window, HWND> table(0x10010);
    return table;
}

}  // namespace

Window* FindWindow(HWND handle) { return Windows().Find(handle); }

Window& AddWindow(std::unique_ptr<Window> window) {
    Window& added = *window;
    added.handle = Windows().Add(std::move(window));
    return added;
}

void RemoveWindow(HWND handle) { Windows().Remove(handle); }

std::vector<HWND> AllWindows() {
    std::vector<HWND> handles;
    for (auto& entry : Windows().All()) handles.push_back(entry.second->handle);
    return handles;
}

// Climbs through the parents of child windows; a window that is not a child ends the walk, so its
// own parent handle has no say.
bool IsShownOnScreen(const Window& window) {
    for (const Window* current = &window; current; current = current->IsChild() ? FindWindow(current->parent) : nullptr)
        if (!(current->style & WS_VISIBLE)) return false;
    return true;
}

}  // namespace platform
