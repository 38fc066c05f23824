/*
 * Checks the cell array under a map: creating, zeroing, freeing and copying it, partly through
 * cTileMap, which derives from cMapGrid. Size and cells are separate state: a failed Create clears
 * both, while Free drops the cells and keeps the size.
 */
#include "CellMemoryWatch.h"

#include "Tool/map/cMapGrid.h"
#include "Tool/map/cTileMap.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

TEST(cMapGrid, StartsEmpty) {
    cMapGrid grid;
    EXPECT_FALSE(grid.HasCells());
    EXPECT_EQ(grid.GetWidth(), 0);
    EXPECT_EQ(grid.GetHeight(), 0);
}

TEST(cMapGrid, CreateMapTakesTheWidthFirstAndLaysCellsOutRowMajor) {
    cTileMap map;
    ASSERT_TRUE(map.CreateMap(3, 2));
    EXPECT_EQ(map.GetWidth(), 3);
    EXPECT_EQ(map.GetHeight(), 2);
    // Row 1, column 2 in a map 3 wide is cell 1 * 3 + 2 = 5.
    EXPECT_EQ(map.CellAt(1, 2), map.CellAt(0, 0) + 5);
    EXPECT_EQ(map.CellAt(1, 0), map.CellAt(0, 2) + 1);
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 3; ++column) EXPECT_EQ(*map.CellAt(row, column), cMapCell{});
    }
}

TEST(cMapGrid, CreateZeroesEveryCellOfAnEarlierArray) {
    cMapGrid grid;
    ASSERT_TRUE(grid.Create(2, 2));
    grid.SetCell(1, 1, {7, 9});
    ASSERT_TRUE(grid.Create(2, 2));
    EXPECT_EQ(*grid.CellAt(1, 1), cMapCell{});
}

TEST(cMapGrid, FailedCreateLeavesNoSizeWithoutCells) {
    // Negative sides and products too large for an int: 65535 x 65535 is 4294836225 cells.
    const struct {
        int rows;
        int columns;
    } cases[] = {{-1, 5}, {5, -1}, {INT_MAX, INT_MAX}, {65535, 65535}};
    for (const auto& c : cases) {
        cMapGrid grid;
        // The grid starts with cells, so the failure also has to clear the earlier size.
        ASSERT_TRUE(grid.Create(4, 4));
        CellMemoryWatch watch;
        EXPECT_FALSE(grid.Create(c.rows, c.columns)) << c.rows << " x " << c.columns;
        EXPECT_FALSE(grid.HasCells());
        EXPECT_EQ(grid.GetWidth(), 0);
        EXPECT_EQ(grid.GetHeight(), 0);
    }
}

TEST(cMapGrid, FreeReleasesTheCellsAndKeepsTheSize) {
    cTileMap map;
    ASSERT_TRUE(map.CreateMap(4, 3));
    cMapGrid& grid = map;
    grid.Free();  // through the map's override
    EXPECT_FALSE(map.HasCells());
    EXPECT_EQ(map.GetWidth(), 4);
    EXPECT_EQ(map.GetHeight(), 3);
}

TEST(cMapGrid, CopyBlockCopiesWholeCellsBetweenPositions) {
    cMapGrid source;
    cMapGrid target;
    ASSERT_TRUE(source.Create(3, 4));
    ASSERT_TRUE(target.Create(3, 4));
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 4; ++column) {
            source.SetCell(row, column, {static_cast<std::uint16_t>(row * 4 + column), 100});
        }
    }
    // The target position comes first, then the source position, then the extent. Source cell (1,
    // 2), holding 1 * 4 + 2 = 6, lands on (2, 3).
    target.CopyBlock(1, 2, source, 0, 1, 2, 2);
    EXPECT_EQ(*target.CellAt(1, 2), (cMapCell{1, 100}));
    EXPECT_EQ(*target.CellAt(1, 3), (cMapCell{2, 100}));
    EXPECT_EQ(*target.CellAt(2, 2), (cMapCell{5, 100}));
    EXPECT_EQ(*target.CellAt(2, 3), (cMapCell{6, 100}));
    EXPECT_EQ(*target.CellAt(0, 0), cMapCell{});
    EXPECT_EQ(*target.CellAt(2, 1), cMapCell{});

    // This copies the whole grid, so cells the block left at zero now change too: (2, 1) becomes 2
    // * 4 + 1 = 9.
    target.CopyCells(source);
    EXPECT_EQ(*target.CellAt(2, 1), (cMapCell{9, 100}));
    EXPECT_EQ(*target.CellAt(0, 0), (cMapCell{0, 100}));
}

}  // namespace
