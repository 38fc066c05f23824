// Dialog units: a horizontal unit is a quarter of the dialog font's average character width,
// a vertical unit an eighth of its height (the font's base units).
#pragma once

#include <resources/DialogTemplate.h>

#include <windows.h>

namespace platform {

struct BaseUnits {
    int x;
    int y;
};

// The base units of the template's font (DS_SETFONT) or of the system's dialog font.
BaseUnits TemplateBaseUnits(const DialogTemplate& dialog);

// A rectangle (x, y, width, height) in dialog units as a pixel rectangle.
RECT DialogUnitsToPixels(int x, int y, int width, int height, BaseUnits units);

}  // namespace platform
