// Lines over the back buffer that read on dark and light pixels alike: each pixel they cross
// has the top bit of every colour channel flipped, which moves the channel by half its range
// (a dark pixel turns light, a light one dark). The map view's grid and the thumbnail's
// outline of the map view are drawn so. Displays of palette indices get no lines.
#pragma once

#include <windows.h>

#include "Tool/geometry/cRect.h"

class cContrastLines {
public:
    // Locks `area` (screen coordinates) of the back buffer, clipped to it, for drawing. False
    // when nothing of it is left or the display's pixels have no colour channels.
    bool Begin(const cRect& area);
    // Unlocks the back buffer.
    void End();

    // A run of `count` pixels from (x, y) to the right, clipped to the locked area.
    void Row(int x, int y, int count);
    // A run of pixels from (x, top) down to bottom (exclusive), clipped to the locked area.
    void Column(int x, int top, int bottom);

private:
    void Flip(int x, int y);

    cRect m_Area;
    BYTE* m_pBits = nullptr;
    int m_Pitch = 0;
    int m_PixelBytes = 0;
    DWORD m_Flip = 0;
};

// The map view's grid: one-pixel lines along the left and top edge of every cell of the map
// whose top-left corner on screen is `origin`, cells of `cell` pixels, `columns` × `rows` of
// them, over `area` (screen) only.
void DrawGrid(const cPoint& origin, int cell, int columns, int rows, const cRect& area);

// A one-pixel frame just inside `frame` (screen), drawn only inside `area`.
void DrawFrame(const cRect& frame, const cRect& area);
