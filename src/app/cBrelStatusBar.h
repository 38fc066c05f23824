// The line along the bottom of the main window: the cell under the pointer with its tile index
// and extra, the map's size, the map view's zoom level, the size of the stamp and the active
// tool.
#pragma once

#include <windows.h>

#include "Tool/geometry/cRect.h"
#include "Tool/map/cMapCell.h"
#include "edit/MapTool.h"

#include <string>

// What the status bar shows; `hasCell` false while the pointer is over no cell of the map.
struct sStatus {
    bool hasCell = false;
    cPoint cell{0, 0};  // column, row
    cMapCell content;
    int mapWidth = 0;
    int mapHeight = 0;
    std::string zoom;
    int blockWidth = 0;
    int blockHeight = 0;
    eMapTool tool = eMapTool::Stamp;
    int valueBrush = 0;  // shown with the Value tool
};

// "Cell 12, 7   Tile 5   Extra 0   Map 40 x 30   Zoom 100 %   Block 2 x 3   Tool Stamp", the
// cell's part left out when there is no cell; the Value tool shows its brush ("Tool Value 7").
std::string StatusText(const sStatus& status);

class cBrelStatusBar {
public:
    bool Create(HWND parent, HINSTANCE instance);
    void Show(const sStatus& status);

private:
    HWND m_hWnd = nullptr;
    std::string m_Text;
};
