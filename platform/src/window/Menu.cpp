/*
 * Keeps menus in one table of handles and answers the menu calls from it. A menu is a list of
 * items, and an item that opens a pop-up holds that menu's handle, so a bar with its pop-ups forms
 * a tree. Resource menus are built with the same AppendMenuA that programs call. Commands are
 * found by id through the whole tree, so the state calls work when given just the bar.
 */
#include "window/Menu.h"

#include "window/HandleTable.h"

#include <resources/MenuTemplate.h>

namespace platform {

namespace {

HandleTable<Menu, HMENU>& Menus() {
    // Made on first use and shared by bars and pop-ups alike, so one lookup serves both.
    static HandleTable<Menu, HMENU> table(0x20010);
    return table;
}

HMENU NewMenu(bool isPopup) {
    auto menu = std::make_unique<Menu>();
    menu->isPopup = isPopup;
    return Menus().Add(std::move(menu));
}

HMENU BuildMenu(const MenuTemplate& resource) {
    HMENU bar = NewMenu(false);
    for (int p = 0; p < resource.popupCount; ++p) {
        const MenuPopupTemplate& popup = resource.popups[p];
        // The pop-up must exist before it is appended, since AppendMenuA refuses a handle that is
        // not live.
        HMENU items = NewMenu(true);
        for (int i = 0; i < popup.itemCount; ++i)
            AppendMenuA(items, MF_STRING, popup.items[i].id, popup.items[i].text);
        AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(items), popup.text);
    }
    return bar;
}

}  // namespace

Menu* FindMenuObject(HMENU handle) { return Menus().Find(handle); }

// Searches depth first, so a command inside an earlier pop-up wins over a later one with the same
// id. Items that open pop-ups never match themselves. The pointer leads into the menu's vector, so
// it must not be kept across an append or DestroyMenu.
MenuItem* FindMenuCommand(HMENU handle, UINT id) {
    Menu* menu = FindMenuObject(handle);
    if (!menu) return nullptr;
    for (MenuItem& item : menu->items) {
        if (item.popup) {
            if (MenuItem* found = FindMenuCommand(item.popup, id)) return found;
        } else if (!item.separator && item.id == id) {
            return &item;
        }
    }
    return nullptr;
}

HMENU LoadClassMenu(const WindowClass& windowClass) {
    if (!windowClass.info.lpszMenuName) return nullptr;
    return LoadMenuA(windowClass.info.hInstance, windowClass.info.lpszMenuName);
}

}  // namespace platform

using namespace platform;

HMENU WINAPI LoadMenuA(HINSTANCE instance, LPCSTR name) {
    const MenuTemplate* resource = FindMenu(instance, name);
    if (!resource) {
        SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
        return nullptr;
    }
    return BuildMenu(*resource);
}

HMENU WINAPI CreateMenu() { return NewMenu(false); }

HMENU WINAPI CreatePopupMenu() { return NewMenu(true); }

BOOL WINAPI AppendMenuA(HMENU handle, UINT flags, UINT_PTR idOrPopup, LPCSTR text) {
    Menu* menu = FindMenuObject(handle);
    // With MF_POPUP both handles must be live, and nothing is added otherwise.
    if (!menu || ((flags & MF_POPUP) && !FindMenuObject(reinterpret_cast<HMENU>(idOrPopup)))) {
        SetLastError(ERROR_INVALID_MENU_HANDLE);
        return FALSE;
    }
    MenuItem item;
    item.separator = (flags & MF_SEPARATOR) != 0;
    if (!item.separator) item.text = text ? text : "";
    if (flags & MF_POPUP)
        item.popup = reinterpret_cast<HMENU>(idOrPopup);
    else
        item.id = static_cast<UINT>(idOrPopup);
    menu->items.push_back(item);
    return TRUE;
}

BOOL WINAPI DestroyMenu(HMENU handle) {
    Menu* menu = FindMenuObject(handle);
    if (!menu) {
        SetLastError(ERROR_INVALID_MENU_HANDLE);
        return FALSE;
    }
    // The items are moved out and the menu removed before its pop-ups are destroyed. The menu
    // object dies with its table entry, and a pop-up met twice is simply not found the second
    // time.
    std::vector<MenuItem> items = std::move(menu->items);
    Menus().Remove(handle);
    for (const MenuItem& item : items)
        if (item.popup) DestroyMenu(item.popup);
    return TRUE;
}

int WINAPI GetMenuItemCount(HMENU handle) {
    Menu* menu = FindMenuObject(handle);
    return menu ? static_cast<int>(menu->items.size()) : -1;
}

BOOL WINAPI EnableMenuItem(HMENU handle, UINT id, UINT flags) {
    MenuItem* item = FindMenuCommand(handle, id);
    // MF_ENABLED is 0, so a missing item needs -1 to be told apart from an enabled one.
    if (!item) return -1;
    const BOOL previous = item->grayed ? MF_GRAYED : MF_ENABLED;
    // MF_DISABLED greys the item as well; there is no state that is disabled but not grey.
    item->grayed = (flags & (MF_GRAYED | MF_DISABLED)) != 0;
    return previous;
}

UINT WINAPI GetMenuState(HMENU handle, UINT id, UINT) {
    const MenuItem* item = FindMenuCommand(handle, id);
    if (!item) return static_cast<UINT>(-1);
    // A greyed and checked item gives 1 | 8 = 9, a plain one 0.
    return (item->grayed ? MF_GRAYED : MF_ENABLED) | (item->checked ? MF_CHECKED : MF_UNCHECKED);
}

DWORD WINAPI CheckMenuItem(HMENU handle, UINT id, UINT check) {
    MenuItem* item = FindMenuCommand(handle, id);
    if (!item) return static_cast<DWORD>(-1);
    const DWORD previous = item->checked ? MF_CHECKED : MF_UNCHECKED;
    item->checked = (check & MF_CHECKED) != 0;
    return previous;
}
