/*
 * Checks how a cTileMap changes its cells in memory: resizing, also when allocation fails, single
 * cell access and the clamped fills. The resize tests mark each cell with its position, take a
 * copy, resize and compare, so a cell that moved or lost a field shows up. The fill tests turn the
 * map into rows of characters and compare those with a drawn picture. Throughout, a map can have a
 * size and yet no cells, and the calls must cope with that state.
 */
#include "CellMemoryWatch.h"

#include "Tool/map/cTileMap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A cell that tells its own position apart from every other, in both fields.
cMapCell Marked(int row, int column) {
    // Cell (3, 2) becomes {302, 5003}. The indices stay distinct as long as the map is no more
    // than 100 columns wide.
    return {static_cast<std::uint16_t>(row * 100 + column), static_cast<std::uint16_t>(5000 + row)};
}

void Mark(cTileMap& map) {
    for (int row = 0; row < map.GetHeight(); ++row) {
        for (int column = 0; column < map.GetWidth(); ++column) map.SetCell(row, column, Marked(row, column));
    }
}

// Copies the cells out in row-major order, so the result outlives a resize. The map must have its
// cells: the loops go by its size, which stays after Free.
std::vector<cMapCell> CellsOf(const cTileMap& map) {
    std::vector<cMapCell> cells;
    for (int row = 0; row < map.GetHeight(); ++row) {
        for (int column = 0; column < map.GetWidth(); ++column) cells.push_back(*map.CellAt(row, column));
    }
    return cells;
}

// The tile indices row by row, one character a cell: '.' for 0, '0' + index otherwise.
std::vector<std::string> TileRows(const cTileMap& map) {
    std::vector<std::string> rows;
    for (int row = 0; row < map.GetHeight(); ++row) {
        std::string line;
        for (int column = 0; column < map.GetWidth(); ++column) {
            const int index = map.CellAt(row, column)->tileIndex;
            // Readable only for indices up to 9, which is all the fill cases use.
            line += index == 0 ? '.' : static_cast<char>('0' + index);
        }
        rows.push_back(line);
    }
    return rows;
}

TEST(cTileMapResize, RefusesSidesOutsideOneTo1024AndChangesNothing) {
    const struct {
        int width;
        int height;
        bool accepted;
    } cases[] = {{0, 5, false}, {1025, 5, false}, {5, 0, false}, {5, 1025, false}, {-1, 5, false},
                 {1, 1, true},  {1024, 1024, true}, {1, 1024, true}, {1024, 1, true}};
    // A fresh map for each case, so an accepted resize cannot affect the next one. Each side is
    // tested just outside the limits while the other is valid.
    for (const auto& c : cases) {
        cTileMap map;
        ASSERT_TRUE(map.CreateMap(3, 2));
        Mark(map);
        const std::vector<cMapCell> before = CellsOf(map);
        EXPECT_EQ(map.Resize(c.width, c.height), c.accepted) << c.width << " x " << c.height;
        if (c.accepted) {
            EXPECT_EQ(map.GetWidth(), c.width);
            EXPECT_EQ(map.GetHeight(), c.height);
        } else {
            EXPECT_EQ(map.GetWidth(), 3);
            EXPECT_EQ(map.GetHeight(), 2);
            EXPECT_EQ(CellsOf(map), before);
        }
    }
}

TEST(cTileMapResize, KeepsTheTopLeftBlockWithBothFields) {
    cTileMap map;
    ASSERT_TRUE(map.CreateMap(10, 10));
    Mark(map);
    // One side shrinks while the other grows. Since the row length changes, the cells cannot be
    // copied as one run: cell (1, 0) moves from index 10 to index 5.
    ASSERT_TRUE(map.Resize(5, 20));
    ASSERT_EQ(map.GetWidth(), 5);
    ASSERT_EQ(map.GetHeight(), 20);
    for (int row = 0; row < 20; ++row) {
        for (int column = 0; column < 5; ++column) {
            // Rows 10 to 19 did not exist before and must be zero.
            const cMapCell expected = row < 10 ? Marked(row, column) : cMapCell{};
            EXPECT_EQ(*map.CellAt(row, column), expected) << row << ", " << column;
        }
    }
}

TEST(cTileMapResize, GrowingAndShrinkingBackRestoresTheCells) {
    cTileMap map;
    ASSERT_TRUE(map.CreateMap(4, 4));
    Mark(map);
    const std::vector<cMapCell> before = CellsOf(map);
    ASSERT_TRUE(map.Resize(6, 6));
    // This cell lies outside the old 4 x 4 block, so it starts at zero.
    EXPECT_EQ(*map.CellAt(4, 5), cMapCell{});
    EXPECT_EQ(*map.CellAt(3, 3), Marked(3, 3));
    ASSERT_TRUE(map.Resize(4, 4));
    EXPECT_EQ(CellsOf(map), before);
    // Resizing to the size the map already has succeeds and keeps the cells.
    ASSERT_TRUE(map.Resize(4, 4));
    EXPECT_EQ(CellsOf(map), before);
}

TEST(cTileMapResize, FailedAllocationLeavesTheMapAsItWasOrEmpty) {
    // Resize allocates the saved copy, then the new array, then (after a failure) the old
    // size again to put the cells back.
    const struct {
        int passing;
        int failing;
        bool keepsCells;
    } cases[] = {{0, 1, true}, {1, 1, true}, {1, 2, false}};
    // With {0, 1} the saved copy fails and the map is untouched. With {1, 1} the new array fails
    // and the old size is put back with its cells. With {1, 2} putting it back fails as well, so
    // the map ends up empty.
    for (const auto& c : cases) {
        cTileMap map;
        ASSERT_TRUE(map.CreateMap(4, 4));
        Mark(map);
        const std::vector<cMapCell> before = CellsOf(map);
        CellMemoryWatch watch;
        // Set right before Resize, so that the counts apply to its allocations and not to the
        // setup above.
        watch.Fail(c.passing, c.failing);
        const bool resized = map.Resize(6, 6);
        // Failures are switched off again before the checks, which allocate memory of their own.
        watch.Fail(0, 0);
        SCOPED_TRACE(testing::Message() << c.passing << " passing, " << c.failing << " failing");
        EXPECT_FALSE(resized);
        EXPECT_EQ(map.HasCells(), c.keepsCells);
        if (c.keepsCells) {
            EXPECT_EQ(map.GetWidth(), 4);
            EXPECT_EQ(map.GetHeight(), 4);
            EXPECT_EQ(CellsOf(map), before);
        } else {
            // The size must be zero as well, or the loops that go by it would run over cells that
            // are gone.
            EXPECT_EQ(map.GetWidth(), 0);
            EXPECT_EQ(map.GetHeight(), 0);
        }
    }
}

TEST(cTileMapCells, AMapWithoutCellsOffersNoCellsToReadOrWrite) {
    cTileMap map;
    ASSERT_TRUE(map.CreateMap(4, 4));
    // The size stays 4 x 4, so the coordinates below would pass a check against the size alone;
    // only a check for the cells stops them.
    map.Free();
    cMapCell cell{3, 3};
    EXPECT_FALSE(map.GetCell(0, 0, cell));
    map.FillRect(0, 0, 4, 4, 1);
    map.FillRow(0, 0, 4, 1);
    map.FillColumn(0, 0, 4, 1);
    EXPECT_EQ(cell, (cMapCell{3, 3}));
    // With no cells to keep, the resize simply yields four zeroed ones.
    ASSERT_TRUE(map.Resize(2, 2));
    EXPECT_EQ(CellsOf(map), std::vector<cMapCell>(4));
}

TEST(cTileMapCells, SetTileChangesTheTileIndexOnly) {
    cTileMap map;
    ASSERT_TRUE(map.CreateMap(2, 2));
    map.SetCell(1, 0, {1, 5});
    // 0x12345 does not fit the 16-bit index and is cut to 0x2345, while the extra field keeps its
    // 5.
    map.SetTile(1, 0, 0x12345);  // the low 16 bits
    EXPECT_EQ(*map.CellAt(1, 0), (cMapCell{0x2345, 5}));
    // The mirrored position stays zero, which would not hold if row and column were swapped.
    EXPECT_EQ(*map.CellAt(0, 1), cMapCell{});
}

TEST(cTileMapCells, GetCellReadsInsideAndLeavesTheOutParameterOutside) {
    cTileMap map;
    ASSERT_TRUE(map.CreateMap(3, 2));
    map.SetCell(1, 2, {7, 8});
    cMapCell cell;
    EXPECT_TRUE(map.GetCell(1, 2, cell));
    EXPECT_EQ(cell, (cMapCell{7, 8}));
    const struct {
        int row;
        int column;
    } outside[] = {{2, 0}, {-1, 0}, {0, 3}, {0, -1}};
    // One step past each edge of a map 3 wide and 2 high. Without a column check, (0, 3) would
    // quietly read cell (1, 0), as both come to index 3.
    for (const auto& p : outside) {
        cMapCell untouched{42, 43};
        EXPECT_FALSE(map.GetCell(p.row, p.column, untouched)) << p.row << ", " << p.column;
        EXPECT_EQ(untouched, (cMapCell{42, 43}));
    }
}

TEST(cTileMapCells, FillsClampToTheMapAndKeepExtra) {
    using Fill = void (*)(cTileMap&);
    // FillRect takes left, top, right, bottom; FillRow takes left, row, right; FillColumn takes
    // column, top, bottom. Right and bottom are exclusive: the rect (1, 2, 3, 4) covers columns 1
    // and 2 of rows 2 and 3.
    const struct {
        const char* name;
        Fill fill;
        std::vector<std::string> rows;
    } cases[] = {
        {"rect covering more than the map", [](cTileMap& m) { m.FillRect(-5, -5, 1000, 1000, 7); },
         {"77777", "77777", "77777", "77777"}},
        {"rect inside", [](cTileMap& m) { m.FillRect(1, 2, 3, 4, 2); }, {".....", ".....", ".22..", ".22.."}},
        {"empty rect", [](cTileMap& m) { m.FillRect(2, 1, 2, 4, 7); }, {".....", ".....", ".....", "....."}},
        {"inverted rect", [](cTileMap& m) { m.FillRect(4, 3, 1, 0, 7); }, {".....", ".....", ".....", "....."}},
        {"row above the map", [](cTileMap& m) { m.FillRow(2, -3, 5, 9); }, {"..999", ".....", ".....", "....."}},
        {"row clamped left and right", [](cTileMap& m) { m.FillRow(-2, 3, 99, 1); }, {".....", ".....", ".....", "11111"}},
        {"row below the map", [](cTileMap& m) { m.FillRow(0, 4, 5, 1); }, {".....", ".....", ".....", "....."}},
        {"column left of the map", [](cTileMap& m) { m.FillColumn(-1, 2, 100, 4); }, {".....", ".....", "4....", "4...."}},
        {"column clamped at the top", [](cTileMap& m) { m.FillColumn(4, -9, 2, 3); }, {"....3", "....3", ".....", "....."}},
        {"column right of the map", [](cTileMap& m) { m.FillColumn(5, 0, 4, 3); }, {".....", ".....", ".....", "....."}},
    };
    // The line itself is clamped on one side only: row -3 fills row 0 and column -1 fills column
    // 0, but row 4 and column 5, just past the far edges, fill nothing.
    for (const auto& c : cases) {
        cTileMap map;
        ASSERT_TRUE(map.CreateMap(5, 4));
        for (int row = 0; row < 4; ++row) {
            // A non-zero extra in each cell lets the last check notice a fill that overwrites
            // whole cells.
            for (int column = 0; column < 5; ++column) map.SetCell(row, column, {0, 6});
        }
        c.fill(map);
        EXPECT_EQ(TileRows(map), c.rows) << c.name;
        for (const cMapCell& cell : CellsOf(map)) EXPECT_EQ(cell.extra, 6) << c.name;
    }
}

}  // namespace
