// What the map view stamps: the palette's selected block, written as tile indices only, or a
// block of whole cells (tile index and extra) taken from the map or the clipboard.
#pragma once

#include "Tool/map/cMapGrid.h"

class cMapStamp {
public:
    // The palette's selection is the stamp again.
    void UsePalette() { m_bCells = false; }
    // The cells are the stamp; `cells` is left with what the stamp held.
    void UseCells(cMapGrid& cells) {
        m_Cells.SwapCells(cells);
        m_bCells = true;
    }
    bool IsCells() const { return m_bCells; }
    const cMapGrid& GetCells() const { return m_Cells; }

private:
    cMapGrid m_Cells;
    bool m_bCells = false;
};
