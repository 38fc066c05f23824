// zarnmap info [--cell X,Y] MAP.map: the map's size and what its cells hold, in one pass over
// the cells, or what one cell holds.
#include <array>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <string>

#include "InfoCommand.h"
#include "MapFile.h"
#include "Report.h"

namespace {

constexpr int kTileIndexCount = UINT16_MAX + 1;
constexpr int kWordBits = 64;

struct CellCounts {
    int highestTileIndex = 0;
    int distinctTileIndices = 0;
    long long cellsWithExtra = 0;
};

// One bit for every possible tile index, set for those the cells name: a table that small
// stays in the nearest cache while the cells stream past.
using IndexBits = std::array<std::uint64_t, kTileIndexCount / kWordBits>;

// Neighbouring cells mark separate tables, so that runs of one tile, common in maps, do not
// make each update wait for the one before it.
constexpr int kTables = 4;

void Mark(IndexBits& named, unsigned index) { named[index / kWordBits] |= std::uint64_t{1} << (index % kWordBits); }

CellCounts CountBits(const std::array<IndexBits, kTables>& tables) {
    CellCounts counts;
    for (std::size_t word = 0; word < tables[0].size(); ++word) {
        std::uint64_t named = 0;
        for (const IndexBits& table : tables) named |= table[word];
        if (named == 0) continue;
        counts.distinctTileIndices += std::popcount(named);
        counts.highestTileIndex = static_cast<int>(word) * kWordBits + kWordBits - 1 - std::countl_zero(named);
    }
    return counts;
}

CellCounts CountCells(const cMapCell* cells, long long count) {
    std::array<IndexBits, kTables> tables{};
    long long cellsWithExtra = 0;
    long long i = 0;
    for (; i + kTables <= count; i += kTables) {
        for (int k = 0; k < kTables; ++k) {
            Mark(tables[k], cells[i + k].tileIndex);
            cellsWithExtra += cells[i + k].extra != 0;
        }
    }
    for (; i < count; ++i) {
        Mark(tables[0], cells[i].tileIndex);
        cellsWithExtra += cells[i].extra != 0;
    }
    CellCounts counts = CountBits(tables);
    counts.cellsWithExtra = cellsWithExtra;
    return counts;
}

// The cell at column X, row Y, or one line when the map has none there.
int PrintCell(const cTileMap& map, const CellPosition& position, const std::string& path) {
    const std::string name = std::to_string(position.x) + "," + std::to_string(position.y);
    if (position.x >= map.GetWidth() || position.y >= map.GetHeight())
        return Fail(MapFileName(path) + ": the map is " + std::to_string(map.GetWidth()) + " x " +
                    std::to_string(map.GetHeight()) + " cells, and has no cell " + name);
    const cMapCell& cell = *map.CellAt(static_cast<int>(position.y), static_cast<int>(position.x));
    std::printf("cell: %s\n"
                "tile index: %d\n"
                "extra: %d\n",
                name.c_str(), cell.tileIndex, cell.extra);
    return kExitOk;
}

}  // namespace

int RunInfo(const CommandArguments& arguments) {
    cTileMap map;
    std::string problem;
    if (!LoadMapFile(arguments.operands[0], map, problem)) return Fail(problem);
    if (arguments.cell) return PrintCell(map, *arguments.cell, arguments.operands[0]);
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
