/*
 * Spans a rectangle of cells from the cell given to Begin to that of the latest Extend, and clips
 * it to the map when read.
 */
#include "edit/cMapSelection.h"

#include <algorithm>

namespace {

// std::clamp needs an upper limit no lower than 0, hence the inner max for an empty map.
cPoint Inside(const cPoint& cell, int width, int height) {
    return cPoint(std::clamp(cell.x, 0, std::max(width - 1, 0)), std::clamp(cell.y, 0, std::max(height - 1, 0)));
}

}  // namespace

cMapSelection::cMapSelection() : m_Start(0, 0) { m_Cells.Set(0, 0, 0, 0); }

void cMapSelection::Begin(const cPoint& cell, int width, int height) {
    m_Start = Inside(cell, width, height);
    Extend(cell, width, height);
}

void cMapSelection::Extend(const cPoint& cell, int width, int height) {
    if (width <= 0 || height <= 0) return Clear();
    const cPoint end = Inside(cell, width, height);
    // Either drag direction works: (5, 2) to (3, 4) gives left 3, top 2, right 6, bottom 5.
    m_Cells.Set(std::min(m_Start.x, end.x), std::min(m_Start.y, end.y), std::max(m_Start.x, end.x) + 1,
                std::max(m_Start.y, end.y) + 1);
}

void cMapSelection::SelectAll(int width, int height) {
    m_Start = cPoint(0, 0);
    m_Cells.Set(0, 0, std::max(width, 0), std::max(height, 0));
}

void cMapSelection::Clear() { m_Cells.Set(0, 0, 0, 0); }

cRect cMapSelection::GetCells(int width, int height) const {
    cRect cells = m_Cells;
    cRect map;
    map.Set(0, 0, width, height);
    // Only the copy is clipped, so m_Cells stays whole when the map is smaller.
    if (!cells.IsValid() || !map.Clip(cells)) cells.Set(0, 0, 0, 0);
    return cells;
}
