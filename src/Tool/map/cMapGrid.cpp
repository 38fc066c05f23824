#include "Tool/map/cMapGrid.h"

#include <windows.h>

#include <cstdint>
#include <cstring>
#include <utility>

namespace {

// Null when a side is negative or the memory is not there; a grid with a side of 0 still gets
// a block, as an array new of no elements gives one.
cMapGrid::Cells AllocateGrid(int rows, int columns) {
    if (rows < 0 || columns < 0) return nullptr;
    return cMapGrid::AllocateCells(static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns));
}

}  // namespace

// Null when the array is larger than an allocation may be, or the memory is not there. The
// block comes zeroed, which makes every cell (0, 0).
cMapGrid::Cells cMapGrid::AllocateCells(std::size_t count) {
    if (count > PTRDIFF_MAX / sizeof(cMapCell)) return nullptr;
    const std::size_t size = count * sizeof(cMapCell);
    return Cells(static_cast<cMapCell*>(HeapAlloc(GetProcessHeap(), HEAP_ZERO_MEMORY, size)));
}

void cMapGrid::Adopt(Cells block, int rows, int columns) {
    cells = std::move(block);
    height = rows;
    width = columns;
}

cMapGrid::cMapGrid() : width(0), height(0) {}

cMapGrid::~cMapGrid() { cMapGrid::Free(); }

bool cMapGrid::Create(int rows, int columns) {
    height = rows;
    width = columns;
    cMapGrid::Free();
    cells = AllocateGrid(rows, columns);
    if (!cells) {
        width = 0;
        height = 0;
        return false;
    }
    return true;
}

void cMapGrid::Free() { cells.reset(); }

void cMapGrid::ReleaseCells::operator()(cMapCell* array) const { HeapFree(GetProcessHeap(), 0, array); }

void cMapGrid::SwapCells(cMapGrid& other) {
    std::swap(cells, other.cells);
    std::swap(width, other.width);
    std::swap(height, other.height);
}

void cMapGrid::CopyCells(const cMapGrid& source) {
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    if (count > 0) std::memcpy(cells.get(), source.cells.get(), count * sizeof(cMapCell));
}

void cMapGrid::CopyBlock(int destinationRow, int destinationColumn, const cMapGrid& source,
                         int sourceRow, int sourceColumn, int rows, int columns) {
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < columns; ++j) {
            SetCell(destinationRow + i, destinationColumn + j,
                    *source.CellAt(sourceRow + i, sourceColumn + j));
        }
    }
}
