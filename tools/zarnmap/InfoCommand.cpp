// zarnmap info MAP.map: the map's size and what its cells hold, in one pass over the cells.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "Command.h"
#include "MapFile.h"
#include "Report.h"

namespace {

constexpr int kTileIndexCount = UINT16_MAX + 1;

struct CellCounts {
    int highestTileIndex = 0;
    int distinctTileIndices = 0;
    long long cellsWithExtra = 0;
};

// The pass over the cells only stores and adds, whatever they hold: each tile index marks its
// entry of a table of every possible index, which is counted afterwards, so that no branch in
// the pass depends on the cells' values.
CellCounts CountCells(const cMapCell* cells, long long count) {
    std::vector<std::uint8_t> seen(kTileIndexCount);
    long long cellsWithExtra = 0;
    for (long long i = 0; i < count; ++i) {
        seen[cells[i].tileIndex] = 1;
        cellsWithExtra += cells[i].extra != 0;
    }
    CellCounts counts;
    counts.cellsWithExtra = cellsWithExtra;
    for (int index = 0; index < kTileIndexCount; ++index) {
        counts.distinctTileIndices += seen[index];
        counts.highestTileIndex = std::max(counts.highestTileIndex, seen[index] * index);
    }
    return counts;
}

int RunInfo(const CommandArguments& arguments) {
    cTileMap map;
    std::string problem;
    if (!LoadMapFile(arguments.operands[0], map, problem)) return Fail(problem);
    const long long cellCount = static_cast<long long>(map.GetWidth()) * map.GetHeight();
    const CellCounts counts = CountCells(map.CellAt(0, 0), cellCount);
    std::printf("width: %d\n"
                "height: %d\n"
                "cells: %lld\n"
                "highest tile index: %d\n"
                "distinct tile indices: %d\n"
                "cells with non-zero extra: %lld\n",
                map.GetWidth(), map.GetHeight(), cellCount, counts.highestTileIndex, counts.distinctTileIndices,
                counts.cellsWithExtra);
    return kExitOk;
}

}  // namespace

const Command kInfoCommand = {
    "info", "MAP.map",
    "Prints the map's width and height in cells, its cell count, the highest tile index a cell\n"
    "names, how many distinct tile indices the cells name, and how many cells carry a non-zero\n"
    "extra value. Exits with 1 and one line on standard error when the map file does not load.\n",
    1, false, false, RunInfo};
