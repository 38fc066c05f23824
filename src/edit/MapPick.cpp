/*
 * Derives the expected palette block from the top-left cell's tile and checks the rectangle's
 * cells against it.
 */
#include "edit/MapPick.h"

#include "Tool/map/cMapGrid.h"
#include "views/cBrelTileWindow.h"

bool FindPaletteBlock(const cMapGrid& grid, const cRect& cells, int tileCount, cRect& block) {
    constexpr int Columns = cBrelTileWindow::Columns;
    if (cells.Width() <= 0 || cells.Height() <= 0) return false;
    const int first = grid.CellAt(cells.top, cells.left)->tileIndex;
    const int column = first % Columns;
    // Without this test a block at the palette's right edge would match tiles that go on in the
    // next palette row, since their indices run on by one.
    if (column + cells.Width() > Columns) return false;
    for (int i = 0; i < cells.Height(); ++i) {
        for (int j = 0; j < cells.Width(); ++j) {
            const int index = grid.CellAt(cells.top + i, cells.left + j)->tileIndex;
            if (index != first + i * Columns + j || index >= tileCount) return false;
        }
    }
    block.Set(column, first / Columns, column + cells.Width(), first / Columns + cells.Height());
    return true;
}
