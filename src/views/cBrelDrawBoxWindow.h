// A sibling of the map view with the same members that keeps its scroll ranges and the
// mouse position and draws nothing. No window of it is registered or created.
#pragma once

#include "Tool/graphics/cClipper.h"
#include "Tool/geometry/cRect.h"
#include "Tool/map/cTileMap.h"
#include "Tool/window/cWindow.h"

class cBrelDrawBoxWindow : public cWindow {
public:
    cBrelDrawBoxWindow();
    ~cBrelDrawBoxWindow() override;

    const char* GetClassName() override;
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    void UpdateScrollRanges();

private:
    cTileMap m_TileMap;
    cClipper m_Clipper;
    cPoint m_Mouse;
};
