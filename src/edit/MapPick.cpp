#include "edit/MapPick.h"

#include "Tool/map/cTileMap.h"
#include "views/cBrelTileWindow.h"

bool FindPaletteBlock(cTileMap& map, const cRect& cells, cRect& block) {
    constexpr int Columns = cBrelTileWindow::Columns;
    if (cells.Width() <= 0 || cells.Height() <= 0) return false;
    const int first = map.CellAt(cells.top, cells.left)->tileIndex;
    const int column = first % Columns;
    if (column + cells.Width() > Columns) return false;
    const int count = map.GetTileSet().GetCount();
    for (int i = 0; i < cells.Height(); ++i) {
        for (int j = 0; j < cells.Width(); ++j) {
            const int index = map.CellAt(cells.top + i, cells.left + j)->tileIndex;
            if (index != first + i * Columns + j || index >= count) return false;
        }
    }
    block.Set(column, first / Columns, column + cells.Width(), first / Columns + cells.Height());
    return true;
}
