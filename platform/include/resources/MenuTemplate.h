// The layer's own form of a menu resource: a menu bar of pop-ups, each a list of command
// items, as plain data.
#pragma once

#include "../win/base.h"

namespace platform {

struct MenuItemTemplate {
    const char* text;  // with '&' before the mnemonic
    UINT id;           // the command identifier WM_COMMAND carries
};

struct MenuPopupTemplate {
    const char* text;
    const MenuItemTemplate* items;
    int itemCount;
};

struct MenuTemplate {
    const MenuPopupTemplate* popups;
    int popupCount;
};

}  // namespace platform
