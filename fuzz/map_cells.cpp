// The reader of cells on the clipboard (a cell block). A block reads exactly when the bytes
// hold a header with two non-zero sides and at least that many cells after it; what reads has
// the header's sides and the bytes' cells, writes back to the bytes less anything after the
// last cell, and a refusal leaves the grid as it was.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "Tool/map/CellBlock.h"
#include "Tool/map/cMapGrid.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    cMapGrid grid;
    fuzz::Require(grid.Create(1, 2), "a 2 x 1 grid to read over");
    grid.SetCell(0, 1, cMapCell{7, 9});
    std::string reason;
    const bool read = ReadCellBlock(data, size, grid, reason);

    fuzz::Require(read == fuzz::HoldsMapCells(data, size), "a block reads exactly when the bytes hold one");
    if (!read) {
        fuzz::Require(!reason.empty(), "a refusal says why");
        fuzz::Require(grid.GetWidth() == 2 && grid.GetHeight() == 1 && *grid.CellAt(0, 1) == (cMapCell{7, 9}),
                      "a refusal leaves the grid as it was");
        return 0;
    }
    fuzz::Require(grid.GetWidth() == fuzz::MapSide(data) && grid.GetHeight() == fuzz::MapSide(data + 2),
                  "a block has the header's width and height");
    const std::vector<unsigned char> written = WriteCellBlock(grid);
    const std::size_t length = fuzz::kMapHeaderSize + static_cast<std::size_t>(grid.GetWidth()) * grid.GetHeight() * 4;
    fuzz::Require(written.size() == length && std::memcmp(written.data(), data, length) == 0,
                  "a block writes back to the bytes it was read from");
    return 0;
}
