// The row of tool buttons under the menu bar: a push button for each tool, with its key, that
// stays down while its tool is the map view's. A click sends the parent the tool's command,
// as the Tools menu does.
#pragma once

#include <windows.h>

#include "edit/MapTool.h"

class cToolButtons {
public:
    // The height of the row with its margins: the views lie below it.
    static constexpr int RowHeight = 32;

    // Makes the buttons along the top of the parent's client area.
    bool Create(HWND parent, HINSTANCE instance);
    void Destroy();
    // Shows the tool's button pressed and the others raised.
    void ShowTool(eMapTool tool);

private:
    static constexpr int Count = 4;
    HWND m_Buttons[Count] = {};
};
