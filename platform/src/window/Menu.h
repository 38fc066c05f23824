// Menus: the layer's menu objects, made from menu resources or built by calls.
#pragma once

#include "window/WindowClass.h"

#include <string>
#include <vector>

namespace platform {

struct MenuItem {
    std::string text;
    UINT id = 0;
    HMENU popup = nullptr;
    bool separator = false;
    bool grayed = false;  // shown greyed; cannot be chosen
    bool checked = false;  // shown with a check mark
};

struct Menu {
    std::vector<MenuItem> items;
    bool isPopup = false;
};

// The live menu of a handle; null for an unknown or destroyed one.
Menu* FindMenuObject(HMENU handle);

// The command item `id` of the menu or of its pop-ups, the first in menu order; null if none.
MenuItem* FindMenuCommand(HMENU handle, UINT id);

// The menu named by a class's menu name, loaded from the class's module; null without one.
HMENU LoadClassMenu(const WindowClass& windowClass);

}  // namespace platform
