/*
 * Writes a fixed value into a rectangle of cells; both painters share one loop that clips, notes
 * and then writes.
 */
#include "edit/MapPaint.h"

#include "Tool/map/cTileMap.h"
#include "edit/MapRegion.h"
#include "edit/cMapHistory.h"

namespace {

template <class Paint>
void PaintCells(cTileMap& map, cMapHistory& history, cRect cells, Paint paint) {
    cRect whole;
    whole.Set(0, 0, map.GetWidth(), map.GetHeight());
    if (!map.HasCells() || !whole.Clip(cells)) return;
    for (int row = cells.top; row < cells.bottom; ++row) {
        for (int column = cells.left; column < cells.right; ++column) {
            // NoteCell reads the map's present value: a first note taken after `paint` would hold
            // the new value, and EndStroke would drop the cell as unchanged.
            history.NoteCell(row, column);
            paint(*map.CellAt(row, column));
        }
    }
}

}  // namespace

void EraseCells(cTileMap& map, cMapHistory& history, const cRect& cells) {
    PaintCells(map, history, cells, [](cMapCell& cell) { cell = kErasedCell; });
}

void WriteCellValues(cTileMap& map, cMapHistory& history, const cRect& cells, std::uint16_t value) {
    PaintCells(map, history, cells, [value](cMapCell& cell) { cell.extra = value; });
}
