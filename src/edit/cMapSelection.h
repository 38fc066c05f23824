// The rectangle of cells selected in the map view: it starts at one cell and reaches to
// another, both kept inside the map, and is no step of the map's history.
#pragma once

#include "Tool/geometry/cRect.h"

class cMapSelection {
public:
    cMapSelection();

    // Starts at `cell` (column x, row y), moved into a map of `width` × `height` cells.
    void Begin(const cPoint& cell, int width, int height);
    // Reaches from the start to `cell`, moved into the map likewise.
    void Extend(const cPoint& cell, int width, int height);
    // All cells of the map.
    void SelectAll(int width, int height);
    void Clear();

    // The selected cells (columns left to right, rows top to bottom, right and bottom
    // exclusive) cut to a map of `width` × `height` cells, which may have shrunk since;
    // empty when nothing is selected.
    cRect GetCells(int width, int height) const;

private:
    cPoint m_Start;
    cRect m_Cells;
};
