// The main menu (resource 101) and its command identifiers.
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
