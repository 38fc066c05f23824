// Numbers of the program's icon, dialog templates and dialog controls.
#pragma once

#define IDI_ZARN 102

#define IDD_NEWMAP 103
#define IDD_RESIZEMAP 105
#define IDD_TILEPROPERTIES 106
#define IDD_ABOUT 107
#define IDD_HELP 108
#define IDD_BUTTONBAR 109

// Shared by many controls, so it cannot be used to find one of them.
#define IDC_STATIC (-1)
#define IDC_NEWMAP_WIDTH 1000
#define IDC_NEWMAP_HEIGHT 1001
// Repeats the New Map numbers: control identifiers need to be unique only within one dialog.
#define IDC_TILE_ID 1000
#define IDC_TILE_RESERVED 1001
#define IDC_RESIZE_WIDTH 1002
#define IDC_RESIZE_HEIGHT 1003
#define IDC_RESIZE_WIDTH_PIXELS 1004
#define IDC_RESIZE_HEIGHT_PIXELS 1005
#define IDC_RESIZE_BYTES 1006
#define IDC_HELP_TEXT 1007
#define IDC_BUTTON2 1009
