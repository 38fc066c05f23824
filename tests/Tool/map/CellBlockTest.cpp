// Cells as bytes for the clipboard: what is written reads back whole, and bytes that hold no
// block are refused with the grid left as it was.
#include "Tool/map/CellBlock.h"
#include "Tool/map/cMapGrid.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

// Create takes rows before columns, so this grid is 3 wide and 2 high, and i = 5 lands in row 1,
// column 2 with the values 15 and 35.
TEST(CellBlock, WrittenBlockReadsBackWithTheExtras) {
    cMapGrid cells;
    ASSERT_TRUE(cells.Create(2, 3));
    for (int i = 0; i < 6; ++i) cells.SetCell(i / 3, i % 3, cMapCell{static_cast<std::uint16_t>(10 + i), static_cast<std::uint16_t>(i * 7)});
    const Bytes bytes = WriteCellBlock(cells);
    ASSERT_EQ(bytes.size(), 4u + 6 * 4);
    // The block starts with width and then height, two bytes each with the low byte first,
    // followed by four bytes per cell, row by row: 4 + 6 * 4 = 28 bytes.
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 8), (Bytes{3, 0, 2, 0, 10, 0, 0, 0}));
    EXPECT_EQ(Bytes(bytes.end() - 4, bytes.end()), (Bytes{15, 0, 35, 0}));

    cMapGrid read;
    std::string reason;
    ASSERT_TRUE(ReadCellBlock(bytes.data(), bytes.size(), read, reason)) << reason;
    ASSERT_EQ(read.GetWidth(), 3);
    ASSERT_EQ(read.GetHeight(), 2);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(*read.CellAt(i / 3, i % 3), *cells.CellAt(i / 3, i % 3));
}

TEST(CellBlock, BytesAfterTheLastCellAreIgnored) {
    // A 1 by 1 block needs 8 bytes; the last two are extra.
    const Bytes bytes = {1, 0, 1, 0, 9, 0, 4, 0, 0xEE, 0xEE};
    cMapGrid read;
    std::string reason;
    ASSERT_TRUE(ReadCellBlock(bytes.data(), bytes.size(), read, reason));
    EXPECT_EQ(*read.CellAt(0, 0), (cMapCell{9, 4}));
}

TEST(CellBlock, MalformedBytesAreRefusedAndTheGridKept) {
    struct Case {
        const char* name;
        Bytes bytes;
    };
    // A zero side asks for no cell bytes, so a length check alone would accept it. Sides of 65535
    // need about 17 billion bytes, more than 32 bits can count, against the 8 that follow the
    // header. The last case has 11 of its 12 bytes.
    const Case cases[] = {
        {"nothing", {}},
        {"short header", {2, 0, 2}},
        {"zero width", {0, 0, 5, 0, 1, 0, 0, 0}},
        {"zero height", {5, 0, 0, 0, 1, 0, 0, 0}},
        {"huge sides, few cells", {0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 2, 0, 0, 0}},
        {"a cell short", {2, 0, 1, 0, 1, 0, 0, 0, 2, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cMapGrid grid;
        ASSERT_TRUE(grid.Create(1, 2));
        // A marked cell in a grid of a different shape shows whether a refused read touched the
        // size or the contents.
        grid.SetCell(0, 1, cMapCell{3, 4});
        std::string reason;
        EXPECT_FALSE(ReadCellBlock(c.bytes.data(), c.bytes.size(), grid, reason));
        EXPECT_FALSE(reason.empty());
        ASSERT_EQ(grid.GetWidth(), 2);
        ASSERT_EQ(grid.GetHeight(), 1);
        EXPECT_EQ(*grid.CellAt(0, 1), (cMapCell{3, 4}));
    }
}

}  // namespace
