// The layer's own form of a dialog template resource: what the platform's binary standard
// and extended templates hold, as plain data. Coordinates and sizes are dialog units.
#pragma once

#include "../win/base.h"

namespace platform {

// The standard form carries no weight, italic flag, character set or help identifiers.
enum class DialogForm { Standard, Extended };

struct DialogItemTemplate {
    const char* className;  // "BUTTON", "EDIT" or "STATIC"
    const char* text;       // the control's text, or MAKEINTRESOURCE(n) for an icon static
    int id;                 // -1 for a control the program never addresses
    DWORD style;
    DWORD exStyle;
    short x, y, cx, cy;
    DWORD helpId = 0;       // extended form only
};

struct DialogTemplate {
    DialogForm form;
    DWORD style;
    DWORD exStyle;
    short x, y, cx, cy;
    const char* caption;
    WORD pointSize;         // with DS_SETFONT: the font of the dialog and its controls
    const char* typeface;
    const DialogItemTemplate* items;
    int itemCount;
    WORD weight = 0;        // extended form only, like the three below
    BYTE italic = 0;
    BYTE charset = 0;
    DWORD helpId = 0;
};

}  // namespace platform
