// The main menu (resource 101) and its command identifiers, and the commands that only keys
// give.
#pragma once

#define IDR_MAINMENU 101

#define ID_APP_EXIT 40005
#define ID_MAP_RESIZE 40006
#define ID_MAP_PROPERTIES 40007
#define ID_TILE_LOAD 40010
#define ID_TILE_SAVE 40011
#define ID_MAP_LOAD 40012
#define ID_MAP_SAVE 40013
#define ID_HELP_HELP 40014
#define ID_HELP_ABOUT 40015

// The Edit menu.
#define ID_EDIT_UNDO 40020
#define ID_EDIT_REDO 40021

// The View menu: the map view's zoom and grid.
#define ID_VIEW_ZOOM_IN 40100
#define ID_VIEW_ZOOM_OUT 40101
#define ID_VIEW_ACTUAL_SIZE 40102
#define ID_VIEW_FIT_MAP 40103
#define ID_VIEW_SHOW_GRID 40104

// Keyboard shortcuts without a menu entry of their own (accelerators).
#define ID_KEY_MAP_LOAD 40030
#define ID_KEY_MAP_SAVE 40031
#define ID_KEY_MAP_SAVE_AS 40032
#define ID_KEY_TILE_LOAD 40033
#define ID_KEY_EXIT 40034

// The Edit menu's commands on cells: the selection and the clipboard.
#define ID_EDIT_CUT 40140
#define ID_EDIT_COPY 40141
#define ID_EDIT_PASTE 40142
#define ID_EDIT_DELETE 40143
#define ID_EDIT_SELECT_ALL 40144
// Escape: the selection is cleared.
#define ID_KEY_SELECT_NONE 40145
