// A rectangle of map cells in one contiguous row-major array: cell (row, column) is element
// row * width + column.
#pragma once

#include "Tool/map/cMapCell.h"

#include <cstddef>
#include <memory>

class cMapGrid {
public:
    // The cell array, a block of the process heap.
    struct ReleaseCells {
        void operator()(cMapCell* array) const;
    };
    using Cells = std::unique_ptr<cMapCell[], ReleaseCells>;

    cMapGrid();
    virtual ~cMapGrid();
    cMapGrid(const cMapGrid&) = delete;
    cMapGrid& operator=(const cMapGrid&) = delete;

    // Replaces the array by rows * columns zero cells. On failure the grid has no cells and
    // a size of 0 x 0, so it never claims cells it does not have.
    bool Create(int rows, int columns);
    // Releases the array; the width and height keep their values.
    virtual void Free();
    // A block of `count` zero cells from the process heap, or null when it cannot be had.
    static Cells AllocateCells(std::size_t count);
    // Takes `block`, which holds rows * columns cells, as the array, releasing the old one.
    void Adopt(Cells block, int rows, int columns);

    int GetWidth() const { return width; }
    int GetHeight() const { return height; }
    bool HasCells() const { return cells != nullptr; }

    // Unchecked: callers keep 0 <= row < height and 0 <= column < width.
    cMapCell* CellAt(int row, int column) { return cells.get() + Offset(row, column); }
    const cMapCell* CellAt(int row, int column) const { return cells.get() + Offset(row, column); }
    void SetCell(int row, int column, const cMapCell& cell) { *CellAt(row, column) = cell; }

    // Exchanges the cell arrays and the sizes of the two grids; nothing is copied.
    void SwapCells(cMapGrid& other);
    // Copies this grid's width * height cells from a source grid of the same size.
    void CopyCells(const cMapGrid& source);
    // Copies a block of whole cells; the block must lie inside both grids.
    void CopyBlock(int destinationRow, int destinationColumn, const cMapGrid& source,
                   int sourceRow, int sourceColumn, int rows, int columns);

private:
    std::ptrdiff_t Offset(int row, int column) const {
        return static_cast<std::ptrdiff_t>(row) * width + column;
    }

    Cells cells;
    int width;
    int height;
};
