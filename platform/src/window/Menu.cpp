#include "window/Menu.h"

#include "window/HandleTable.h"
#include "window/Window.h"
#include "window/WindowHost.h"

#include <resources/MenuTemplate.h>

namespace platform {

namespace {

HandleTable<Menu, HMENU>& Menus() {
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
        HMENU items = NewMenu(true);
        for (int i = 0; i < popup.itemCount; ++i)
            AppendMenuA(items, MF_STRING, popup.items[i].id, popup.items[i].text);
        AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(items), popup.text);
    }
    return bar;
}

bool Holds(HMENU tree, HMENU handle) {
    if (tree == handle) return true;
    const Menu* menu = Menus().Find(tree);
    if (!menu) return false;
    for (const MenuItem& item : menu->items)
        if (item.popup && Holds(item.popup, handle)) return true;
    return false;
}

// Every window whose menu holds the changed menu shows it anew: the layer's hosts build their
// menu bars and pop-ups from the menus, so a change shows when a pop-up next opens.
void ShowChange(HMENU handle) {
    for (HWND windowHandle : AllWindows()) {
        Window* window = FindWindow(windowHandle);
        if (window && window->HasMenuBar() && window->host && Holds(window->menu, handle)) window->host->UpdateMenu();
    }
}

// Where an item is: its menu and its place there.
struct ItemPlace {
    Menu* menu = nullptr;
    std::size_t index = 0;
};

ItemPlace FindCommandPlace(HMENU handle, UINT id) {
    Menu* menu = Menus().Find(handle);
    if (!menu) return {};
    for (std::size_t i = 0; i < menu->items.size(); ++i) {
        const MenuItem& item = menu->items[i];
        if (item.popup) {
            if (ItemPlace found = FindCommandPlace(item.popup, id); found.menu) return found;
        } else if (!item.separator && item.id == id) {
            return {menu, i};
        }
    }
    return {};
}

// The item `position` names by position (`atEnd` allows the place after the last) or by
// command; no menu when there is none.
ItemPlace FindPlace(HMENU handle, UINT position, UINT flags, bool atEnd) {
    if (!(flags & MF_BYPOSITION)) return FindCommandPlace(handle, position);
    Menu* menu = Menus().Find(handle);
    if (!menu) return {};
    if (position < menu->items.size()) return {menu, position};
    return atEnd ? ItemPlace{menu, menu->items.size()} : ItemPlace{};
}

MenuItem MakeItem(UINT flags, UINT_PTR idOrPopup, LPCSTR text) {
    MenuItem item;
    item.separator = (flags & MF_SEPARATOR) != 0;
    if (!item.separator) item.text = text ? text : "";
    if (flags & MF_POPUP)
        item.popup = reinterpret_cast<HMENU>(idOrPopup);
    else
        item.id = static_cast<UINT>(idOrPopup);
    item.grayed = (flags & (MF_GRAYED | MF_DISABLED)) != 0;
    return item;
}

BOOL InvalidMenu() {
    SetLastError(ERROR_INVALID_MENU_HANDLE);
    return FALSE;
}

}  // namespace

Menu* FindMenuObject(HMENU handle) { return Menus().Find(handle); }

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
    const int count = GetMenuItemCount(handle);
    return count >= 0 && InsertMenuA(handle, static_cast<UINT>(count), flags | MF_BYPOSITION, idOrPopup, text);
}

BOOL WINAPI InsertMenuA(HMENU handle, UINT position, UINT flags, UINT_PTR idOrPopup, LPCSTR text) {
    const ItemPlace place = FindPlace(handle, position, flags, true);
    if (!place.menu || ((flags & MF_POPUP) && !FindMenuObject(reinterpret_cast<HMENU>(idOrPopup))))
        return InvalidMenu();
    place.menu->items.insert(place.menu->items.begin() + static_cast<std::ptrdiff_t>(place.index),
                             MakeItem(flags, idOrPopup, text));
    ShowChange(handle);
    return TRUE;
}

BOOL WINAPI DeleteMenu(HMENU handle, UINT position, UINT flags) {
    const ItemPlace place = FindPlace(handle, position, flags, false);
    if (!place.menu) return InvalidMenu();
    const HMENU popup = place.menu->items[place.index].popup;
    place.menu->items.erase(place.menu->items.begin() + static_cast<std::ptrdiff_t>(place.index));
    if (popup) DestroyMenu(popup);
    ShowChange(handle);
    return TRUE;
}

HMENU WINAPI GetSubMenu(HMENU handle, int position) {
    const Menu* menu = FindMenuObject(handle);
    if (!menu || position < 0 || static_cast<std::size_t>(position) >= menu->items.size()) return nullptr;
    return menu->items[static_cast<std::size_t>(position)].popup;
}

UINT WINAPI GetMenuItemID(HMENU handle, int position) {
    const Menu* menu = FindMenuObject(handle);
    if (!menu || position < 0 || static_cast<std::size_t>(position) >= menu->items.size())
        return static_cast<UINT>(-1);
    const MenuItem& item = menu->items[static_cast<std::size_t>(position)];
    return item.popup ? static_cast<UINT>(-1) : item.id;
}

BOOL WINAPI DrawMenuBar(HWND handle) {
    Window* window = FindWindow(handle);
    if (!window || !window->HasMenuBar()) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    if (window->host) window->host->UpdateMenu();
    return TRUE;
}

BOOL WINAPI DestroyMenu(HMENU handle) {
    Menu* menu = FindMenuObject(handle);
    if (!menu) {
        SetLastError(ERROR_INVALID_MENU_HANDLE);
        return FALSE;
    }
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
    if (!item) return -1;
    const BOOL previous = item->grayed ? MF_GRAYED : MF_ENABLED;
    item->grayed = (flags & (MF_GRAYED | MF_DISABLED)) != 0;
    return previous;
}

DWORD WINAPI CheckMenuItem(HMENU handle, UINT id, UINT flags) {
    MenuItem* item = FindMenuCommand(handle, id);
    if (!item) return static_cast<DWORD>(-1);
    const DWORD previous = item->checked ? MF_CHECKED : MF_UNCHECKED;
    item->checked = (flags & MF_CHECKED) != 0;
    return previous;
}

UINT WINAPI GetMenuState(HMENU handle, UINT id, UINT) {
    const MenuItem* item = FindMenuCommand(handle, id);
    if (!item) return static_cast<UINT>(-1);
    return (item->grayed ? MF_GRAYED : MF_ENABLED) | (item->checked ? MF_CHECKED : MF_UNCHECKED);
}
