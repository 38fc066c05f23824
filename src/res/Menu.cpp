/*
 * Describes the main menu as constant tables, one of items for each popup and one of the popups in
 * the order of the menu bar, and registers the whole under IDR_MAINMENU.
 */
#include "res/Menu.h"

#include "res/MenuIds.h"

#include <resources/MenuTemplate.h>

#include <iterator>

namespace {

using platform::MenuItemTemplate;
using platform::MenuPopupTemplate;

const MenuItemTemplate kAppItems[] = {
    {"Exit", ID_APP_EXIT},
};

// The text after the tab is only shown: the keys themselves work through the accelerator table, so
// a changed shortcut has to be changed in both. The letter after & picks the item and should stay
// unique within its popup.
const MenuItemTemplate kEditItems[] = {
    {"&Undo\tCtrl+Z", ID_EDIT_UNDO},
    {"&Redo\tCtrl+Y", ID_EDIT_REDO},
    {"Cu&t\tCtrl+X", ID_EDIT_CUT},
    {"&Copy\tCtrl+C", ID_EDIT_COPY},
    {"&Paste\tCtrl+V", ID_EDIT_PASTE},
    {"&Delete\tDel", ID_EDIT_DELETE},
    {"Select &All\tCtrl+A", ID_EDIT_SELECT_ALL},
};

const MenuItemTemplate kViewItems[] = {
    {"Zoom &In\tCtrl++", ID_VIEW_ZOOM_IN},
    {"Zoom &Out\tCtrl+-", ID_VIEW_ZOOM_OUT},
    {"&Actual Size\tCtrl+0", ID_VIEW_ACTUAL_SIZE},
    {"&Fit Map\tCtrl+9", ID_VIEW_FIT_MAP},
    {"Show &Grid\tCtrl+G", ID_VIEW_SHOW_GRID},
};

// Load and Save have other identifiers here than their keyboard shortcuts, so a handler for one
// does not see the other.
const MenuItemTemplate kMapItems[] = {
    {"&Resize ...", ID_MAP_RESIZE},
    {"&Load ...", ID_MAP_LOAD},
    {"&Save ...", ID_MAP_SAVE},
    {"&Properties ...", ID_MAP_PROPERTIES},  // does nothing: kept as part of the resources
};

const MenuItemTemplate kTileItems[] = {
    {"&Load ...", ID_TILE_LOAD},
    {"&Save", ID_TILE_SAVE},  // does nothing: kept as part of the resources
};

const MenuItemTemplate kHelpItems[] = {
    {"&Help ...", ID_HELP_HELP},
    {"&About ZarnMapEditor ...", ID_HELP_ABOUT},
};

// N is deduced, so the item count follows the array.
template <int N>
constexpr MenuPopupTemplate Popup(const char* text, const MenuItemTemplate (&items)[N]) {
    return {text, items, N};
}

const MenuPopupTemplate kPopups[] = {
    Popup("&App", kAppItems),
    Popup("&Edit", kEditItems),
    Popup("&View", kViewItems),
    Popup("&Map", kMapItems),
    Popup("&Tile", kTileItems),
    Popup("&Help", kHelpItems),
};

const platform::MenuTemplate kMainMenu = {kPopups, static_cast<int>(std::size(kPopups))};

}  // namespace

void RegisterMainMenu(HINSTANCE instance) { platform::RegisterMenu(instance, IDR_MAINMENU, &kMainMenu); }
