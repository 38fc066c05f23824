// The fill over the cell grid alone: which cells it reaches, what it writes, what it reports.
#include "edit/MapFill.h"
#include "Tool/map/cTileMap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <random>
#include <set>
#include <utility>

namespace {

// The area by a plain breadth-first walk, to hold the fill against.
std::set<std::pair<int, int>> AreaByWalk(cTileMap& map, int row, int column) {
    const int target = map.CellAt(row, column)->tileIndex;
    std::set<std::pair<int, int>> area{{row, column}};
    std::deque<std::pair<int, int>> open{{row, column}};
    while (!open.empty()) {
        const auto [r, c] = open.front();
        open.pop_front();
        const std::pair<int, int> around[] = {{r - 1, c}, {r + 1, c}, {r, c - 1}, {r, c + 1}};
        for (const auto& [nr, nc] : around) {
            if (nr < 0 || nc < 0 || nr >= map.GetHeight() || nc >= map.GetWidth()) continue;
            if (map.CellAt(nr, nc)->tileIndex != target || !area.insert({nr, nc}).second) continue;
            open.push_back({nr, nc});
        }
    }
    return area;
}

// Random maps of three tiles make ragged areas with holes, bays and spirals of every shape.
// Half the rounds fill with a pattern that leaves every other column of the area as it is,
// so that the area's cells must be told apart from others that still hold the start tile.
TEST(MapFill, ReachesExactlyTheConnectedAreaOfTheStartTile) {
    std::mt19937 random(15);
    for (int round = 0; round < 80; ++round) {
        cTileMap map;
        ASSERT_TRUE(map.CreateMap(1 + static_cast<int>(random() % 40), 1 + static_cast<int>(random() % 40)));
        for (int row = 0; row < map.GetHeight(); ++row)
            for (int column = 0; column < map.GetWidth(); ++column)
                map.SetTile(row, column, static_cast<int>(random() % 3));
        const int row = static_cast<int>(random() % map.GetHeight());
        const int column = static_cast<int>(random() % map.GetWidth());
        const std::set<std::pair<int, int>> area = AreaByWalk(map, row, column);
        const bool holes = round % 2 == 1;
        const cTilePattern pattern = holes ? cTilePattern(0, 0, 2, 1, {7, -1}) : cTilePattern(0, 0, 1, 1, {7});
        std::vector<int> before;
        for (int r = 0; r < map.GetHeight(); ++r)
            for (int c = 0; c < map.GetWidth(); ++c) before.push_back(map.CellAt(r, c)->tileIndex);
        const std::vector<sCellChange> edits = FillArea(map, row, column, pattern);
        std::set<std::pair<int, int>> changed;
        for (const sCellChange& edit : edits) EXPECT_TRUE(changed.insert({edit.row, edit.column}).second) << "reported once";
        std::set<std::pair<int, int>> expected;
        for (const auto& cell : area)
            if (!holes || cell.second % 2 == 0) expected.insert(cell);
        EXPECT_EQ(changed, expected) << "round " << round;
        for (int r = 0; r < map.GetHeight(); ++r)
            for (int c = 0; c < map.GetWidth(); ++c)
                EXPECT_EQ(map.CellAt(r, c)->tileIndex, expected.count({r, c}) ? 7 : before[r * map.GetWidth() + c]);
    }
}

TEST(MapFill, ReportsOnlyChangedCellsWithTheirOldAndNewIndexAndKeepsTheExtraField) {
    cTileMap map;
    ASSERT_TRUE(map.CreateMap(4, 1));
    for (int column = 0; column < 4; ++column) map.SetCell(0, column, {2, static_cast<std::uint16_t>(40 + column)});
    // Entries 2 (the start tile itself) and -1 (no tile) leave their cells as they are.
    const std::vector<sCellChange> edits = FillArea(map, 0, 1, cTilePattern(0, 1, 4, 1, {5, 2, -1, 6}));
    std::set<int> columns;
    for (const sCellChange& edit : edits) {
        columns.insert(edit.column);
        EXPECT_EQ(edit.row, 0);
        EXPECT_EQ(edit.before.tileIndex, 2);
        EXPECT_EQ(edit.after.tileIndex, edit.column == 1 ? 5 : 6);
        EXPECT_EQ(edit.before.extra, 40 + edit.column);
        EXPECT_EQ(edit.after.extra, 40 + edit.column);
    }
    EXPECT_EQ(edits.size(), 2u);
    EXPECT_EQ(columns, (std::set<int>{0, 1}));
    const int indices[] = {6, 5, 2, 2};
    for (int column = 0; column < 4; ++column) {
        EXPECT_EQ(map.CellAt(0, column)->tileIndex, indices[column]);
        EXPECT_EQ(map.CellAt(0, column)->extra, 40 + column);
    }
}

TEST(MapFill, PatternRepeatsFromItsOriginInBothDirections) {
    cTileMap map;
    ASSERT_TRUE(map.CreateMap(5, 4));
    FillArea(map, 2, 2, cTilePattern(1, 3, 2, 3, {10, 11, 12, 13, 14, 15}));
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 5; ++column) {
            const int blockRow = ((row - 1) % 3 + 3) % 3;
            const int blockColumn = ((column - 3) % 2 + 2) % 2;
            EXPECT_EQ(map.CellAt(row, column)->tileIndex, 10 + blockRow * 2 + blockColumn) << row << "," << column;
        }
}

TEST(MapFill, StartOutsideTheMapOrAnEmptyPatternChangesNothing) {
    cTileMap map;
    ASSERT_TRUE(map.CreateMap(3, 3));
    const std::pair<int, int> outside[] = {{-1, 0}, {0, -1}, {3, 0}, {0, 3}};
    for (const auto& [row, column] : outside)
        EXPECT_TRUE(FillArea(map, row, column, cTilePattern(0, 0, 1, 1, {1})).empty());
    EXPECT_TRUE(FillArea(map, 1, 1, cTilePattern(0, 0, 0, 0, {})).empty());
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) EXPECT_EQ(map.CellAt(row, column)->tileIndex, 0);
}

// Maps on both sides of 64 columns, whose areas cross from one word of a row's bits to the next,
// run along the map's edges and wrap around islands. Each fill, with a block holding -1 and the
// start tile, must write exactly what the breadth-first walk and the block say, keep every
// cell's second field, and report each change with its old and new cell.
struct sShape {
    const char* name;
    // The tile a cell holds before the fill: 0 is open ground.
    int (*tile)(int row, int column, int height, std::mt19937& random);
};

const sShape Shapes[] = {
    {"scattered walls", [](int, int, int, std::mt19937& random) { return random() % 10 < 3 ? 9 : 0; }},
    {"column snake",
     [](int row, int column, int height, std::mt19937&) {
         return column % 2 == 1 && row != ((column / 2) % 2 == 0 ? height - 1 : 0) ? 9 : 0;
     }},
    {"ring round an island",
     [](int row, int column, int, std::mt19937&) {
         const int ring = std::max(std::abs(row - 4), std::abs(column - 62));
         return ring == 2 ? 9 : ring == 4 ? 3 : 0;
     }},
};

TEST(MapFill, MatchesTheWalkAcrossWordsEdgesAndIslands) {
    const std::pair<int, int> sizes[] = {{1, 1}, {1, 150}, {200, 1}, {63, 3}, {64, 64}, {65, 9}, {129, 130}};
    std::mt19937 random(64);
    for (const sShape& shape : Shapes) {
        for (const auto& [width, height] : sizes) {
            const std::pair<int, int> starts[] = {{0, 0}, {height - 1, width - 1}, {height / 2, width / 2}, {4, 63}};
            for (const auto& [row, column] : starts) {
                if (row >= height || column >= width) continue;
                cTileMap map;
                ASSERT_TRUE(map.CreateMap(width, height));
                for (int r = 0; r < height; ++r)
                    for (int c = 0; c < width; ++c)
                        map.SetCell(r, c, {static_cast<std::uint16_t>(shape.tile(r, c, height, random)),
                                           static_cast<std::uint16_t>(random() % 1000)});
                const int target = map.CellAt(row, column)->tileIndex;
                const std::set<std::pair<int, int>> area = AreaByWalk(map, row, column);
                const int block[2][3] = {{5, -1, 6}, {target, 7, 8}};
                const cTilePattern pattern(row - 1, column + 2, 3, 2, {5, -1, 6, target, 7, 8});
                cTileMap before;
                ASSERT_TRUE(before.CreateMap(width, height));
                before.CopyCells(map);
                const std::vector<sCellChange> edits = FillArea(map, row, column, pattern);
                std::set<std::pair<int, int>> changed;
                for (const sCellChange& edit : edits) {
                    EXPECT_TRUE(changed.insert({edit.row, edit.column}).second);
                    EXPECT_EQ(edit.before, *before.CellAt(edit.row, edit.column));
                    EXPECT_EQ(edit.after, *map.CellAt(edit.row, edit.column));
                }
                std::set<std::pair<int, int>> expected;
                for (int r = 0; r < height; ++r) {
                    for (int c = 0; c < width; ++c) {
                        cMapCell cell = *before.CellAt(r, c);
                        const int entry = block[((r - row + 1) % 2 + 2) % 2][((c - column - 2) % 3 + 3) % 3];
                        if (area.count({r, c}) && entry >= 0 && entry != target) {
                            cell.tileIndex = static_cast<std::uint16_t>(entry);
                            expected.insert({r, c});
                        }
                        ASSERT_EQ(*map.CellAt(r, c), cell) << shape.name << " " << width << "x" << height << " from "
                                                          << row << "," << column << " at " << r << "," << c;
                    }
                }
                EXPECT_EQ(changed, expected) << shape.name << " " << width << "x" << height;
            }
        }
    }
}

}  // namespace
