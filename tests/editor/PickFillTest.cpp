// Picking tiles from the map with the right button and filling areas with Shift and a click,
// in the running editor.
#include "EditorFixture.h"

#include "Tool/map/cTileMap.h"
#include "support/TestRects.h"

namespace editor_test {
namespace {

// The same cell middles as in the map view's tests; they hold only while the map view is not
// scrolled.
int CellX(int column) { return column * kTile + 10; }
int CellY(int row) { return row * kTile + 10; }

using test_support::MakeRect;

// Cells of the 10 x 10 map the pick tests start from: a block of palette tiles 17-19 over
// 33-35 at rows 2-3, columns 2-4; a lone tile 7; tiles 15 and 16, neighbours in the tile set
// but not in the palette's rows; tile 120 of the palette's last row; an index past the tiles.
void LayPickCells() {
    // Entries are {row, column, index}. Tiles 17 to 19 are columns 1 to 3 of palette row 1, and 33
    // to 35 the same columns of row 2, so these six cells lie on the map as they do in the
    // palette. 200 is past the sample's 128 tiles.
    const int cells[][3] = {{2, 2, 17}, {2, 3, 18}, {2, 4, 19}, {3, 2, 33}, {3, 3, 34}, {3, 4, 35}, {5, 5, 7},
                            {0, 7, 15}, {0, 8, 16}, {8, 1, 120}, {6, 6, 200}};
    for (const auto& cell : cells) Map().SetTile(cell[0], cell[1], cell[2]);
}

// One case: the cells where the right button goes down and up, and the palette selection expected
// from them, right and bottom exclusive.
struct Pick {
    const char* name;
    int fromRow, fromColumn, toRow, toColumn;
    cRect selection;
};

void PrintTo(const Pick& pick, std::ostream* out) { *out << pick.name; }

class PickTest : public EditorFixture, public ::testing::WithParamInterface<Pick> {};

// Runs press, move and release as separate steps, also for a plain click, where all three are on
// one cell.
TEST_P(PickTest, RightButtonPicksFromTheMap) {
    const Pick pick = GetParam();
    using testing_window::Button;
    LoadSampleTiles();
    // Gives every case a known selection to start from, (1, 0, 2, 1). That tells a pick that
    // clears the selection from one that leaves it alone.
    DragInPalette(kPitch + 5, 5, kPitch + 5, 5);  // tile 1
    script_.Then([] { LayPickCells(); })
        .Then([=] { ASSERT_TRUE(testing_window::PressMouse(MapView(), CellX(pick.fromColumn), CellY(pick.fromRow), Button::Right)); })
        .Then([=] { ASSERT_TRUE(testing_window::MoveMouse(MapView(), CellX(pick.toColumn), CellY(pick.toRow))); })
        .Then([=] { ASSERT_TRUE(testing_window::ReleaseMouse(MapView(), CellX(pick.toColumn), CellY(pick.toRow), Button::Right)); })
        .Then([=] {
            const cRect selection = Selection();
            test_support::ExpectRect(selection, pick.selection.left, pick.selection.top, pick.selection.right,
                                     pick.selection.bottom);
            const SCROLLINFO info = ScrollBarInfo(Palette(), SB_VERT);
            EXPECT_LE(info.nPos, selection.top) << "the palette shows the selection";
            // nPos + nPage is the first row below those in view, so it may equal the exclusive
            // bottom but not be less.
            EXPECT_GE(info.nPos + static_cast<int>(info.nPage), selection.bottom);
        });
    Exit();
    EXPECT_EQ(RunEditor(), 0);
}

// A tile's place in the palette is index % 16 and index / 16. The block runs from 17, at column 1,
// row 1, to 35, at column 3, row 2, giving (1, 1, 4, 3). Tiles 15 and 16 follow each other in
// number but sit at (15, 0) and (0, 1), so they form no block and the selection is emptied. Tile
// 120 is at column 8, row 7, so the palette may have to scroll. Index 200 names no tile, and the
// earlier selection stays.
INSTANTIATE_TEST_SUITE_P(
    Cells, PickTest,
    ::testing::Values(Pick{"ClickPicksTheTile", 5, 5, 5, 5, MakeRect(7, 0, 8, 1)},
                      Pick{"DragOverABlockPicksTheBlock", 2, 2, 3, 4, MakeRect(1, 1, 4, 3)},
                      Pick{"DragBackwardsPicksTheSameBlock", 3, 4, 2, 2, MakeRect(1, 1, 4, 3)},
                      Pick{"PartOfABlockIsABlock", 2, 3, 3, 4, MakeRect(2, 1, 4, 3)},
                      Pick{"MixedCellsSelectNothing", 2, 2, 5, 5, MakeRect(0, 0, 0, 0)},
                      Pick{"RowBreakOfTheTileSetIsNoBlock", 0, 7, 0, 8, MakeRect(0, 0, 0, 0)},
                      Pick{"TileOutOfSightIsScrolledIntoView", 8, 1, 8, 1, MakeRect(8, 7, 9, 8)},
                      Pick{"CellNamingNoTileKeepsTheSelection", 6, 6, 6, 6, MakeRect(1, 0, 2, 1)}),
    [](const ::testing::TestParamInfo<Pick>& info) { return std::string(info.param.name); });

// No drag in the palette takes place here, so the 7 stamped at (8, 8) can come only from the pick.
TEST_F(EditorFixture, PickedTileIsReadyToStamp) {
    using testing_window::Button;
    LoadSampleTiles();
    script_.Then([] { LayPickCells(); })
        .Then([] { ASSERT_TRUE(testing_window::Click(MapView(), CellX(5), CellY(5), Button::Right)); })
        .Then([] { ASSERT_TRUE(testing_window::Click(MapView(), CellX(8), CellY(8))); })
        .Then([] { EXPECT_EQ(Map().CellAt(8, 8)->tileIndex, 7); });
    Exit();
    EXPECT_EQ(RunEditor(), 0);
}

// One case of the fill test. `expected` gives the index of any cell after the fill; it is a plain
// function pointer, so the lambdas in the table cannot capture anything.
struct Fill {
    const char* name;
    std::vector<std::vector<int>> cells;  // {row, column, index} laid before the fill
    bool select;                          // a block is selected in the palette
    int x0, y0, x1, y1;                   // its drag there
    int row, column;                      // the cell Shift+clicked
    int (*expected)(int row, int column);
};

void PrintTo(const Fill& fill, std::ostream* out) { *out << fill.name; }

class FillTest : public EditorFixture, public ::testing::WithParamInterface<Fill> {};

// Compares all 100 cells, so a fill that leaks past its border fails as surely as one that stops
// short.
TEST_P(FillTest, ShiftClickFillsTheArea) {
    const Fill fill = GetParam();
    LoadSampleTiles();
    if (fill.select) DragInPalette(fill.x0, fill.y0, fill.x1, fill.y1);
    script_.Then([fill] {
        // Laid inside a step, when the editor is running and its map exists, and before the click
        // that fills.
        for (const std::vector<int>& cell : fill.cells) Map().SetTile(cell[0], cell[1], cell[2]);
        ASSERT_TRUE(testing_window::MoveMouse(MapView(), CellX(fill.column), CellY(fill.row)));
    })
        .Then([fill] { ASSERT_TRUE(testing_window::Click(MapView(), CellX(fill.column), CellY(fill.row), testing_window::Button::Left, MK_SHIFT)); })
        .Then([fill] {
            std::vector<int> expected;
            for (int row = 0; row < 10; ++row)
                for (int column = 0; column < 10; ++column) expected.push_back(fill.expected(row, column));
            EXPECT_EQ(CellIndices(), expected);
        });
    Exit();
    EXPECT_EQ(RunEditor(), 0);
}

constexpr int kWall = 5;
constexpr int kFillTile = 20;  // palette column 4, row 1

// Runs through all 10 rows, leaving no gap, so a fill started left of column 4 has no way round
// it.
std::vector<std::vector<int>> WallAtColumn4() {
    std::vector<std::vector<int>> cells;
    for (int row = 0; row < 10; ++row) cells.push_back({row, 4, kWall});
    return cells;
}

// In the diagonal case the walls at (0, 1) and (1, 0) shut in the corner, so only (0, 0) is filled
// although (1, 1) touches it diagonally. In the next one the click on (5, 6) takes columns 5 to 7
// of row 5; the 9 at (6, 9) is the same tile but not connected and stays. For the repeated block,
// cell (5, 1) has an odd row and an odd column: 19 + 1 = 20, the tile the preview showed there.
INSTANTIATE_TEST_SUITE_P(
    Areas, FillTest,
    ::testing::Values(
        Fill{"SingleTileFillsUpToTheWall", WallAtColumn4(), true, 4 * kPitch + 5, kPitch + 5, 4 * kPitch + 5,
             kPitch + 5, 1, 1, [](int, int column) { return column < 4 ? kFillTile : column == 4 ? kWall : 0; }},
        Fill{"DiagonalNeighboursAreNotConnected", {{0, 1, kWall}, {1, 0, kWall}}, true, 4 * kPitch + 5, kPitch + 5,
             4 * kPitch + 5, kPitch + 5, 0, 0,
             [](int row, int column) {
                 if (row == 0 && column == 0) return kFillTile;
                 return row + column == 1 ? kWall : 0;
             }},
        Fill{"OnlyCellsOfTheClickedTileTakePart", {{5, 5, 9}, {5, 6, 9}, {5, 7, 9}, {6, 9, 9}}, true, 4 * kPitch + 5,
             kPitch + 5, 4 * kPitch + 5, kPitch + 5, 5, 6,
             [](int row, int column) { return row == 5 && column >= 5 && column <= 7 ? kFillTile : row == 6 && column == 9 ? 9 : 0; }},
        // Tiles 3, 4 over 19, 20: the preview at cell (5, 1) puts tile 20 there and tile 3 at
        // (4, 0), and the block repeats from there.
        Fill{"BlockRepeatsAsThePreviewLaysIt", {}, true, 3 * kPitch + 5, 5, 4 * kPitch + 5, kPitch + 5, 5, 1,
             [](int row, int column) { return (row % 2 == 0 ? 3 : 19) + column % 2; }},
        Fill{"WithoutSelectionNothingChanges", {}, false, 0, 0, 0, 0, 5, 5, [](int, int) { return 0; }}),
    [](const ::testing::TestParamInfo<Fill>& info) { return std::string(info.param.name); });

// The button held after a fill stamps nothing on its way; the thumbnail shows the fill once
// the button is up.
TEST_F(EditorFixture, FillPressStampsNothingWhileHeld) {
    LoadSampleTiles();
    DragInPalette(4 * kPitch + 5, kPitch + 5, 4 * kPitch + 5, kPitch + 5);
    script_.Then([] {
        // The wall keeps the fill in columns 0 to 3, which leaves cells on the other side where a
        // stray stamp would show.
        for (int row = 0; row < 10; ++row) Map().SetTile(row, 4, kWall);
        ASSERT_TRUE(testing_window::MoveMouse(MapView(), CellX(1), CellY(1)));
    })
        .Then([] { ASSERT_TRUE(testing_window::PressMouse(MapView(), CellX(1), CellY(1), testing_window::Button::Left, MK_SHIFT)); })
        .Then([] { ASSERT_TRUE(testing_window::MoveMouse(MapView(), CellX(7), CellY(7), MK_LBUTTON)); })
        .Then([] {
            // Cell (7, 7) is beyond the wall, so the fill cannot have reached it; any change there
            // would come from stamping during the move.
            EXPECT_EQ(Map().CellAt(7, 7)->tileIndex, 0);
            // The far corner of the area, which shows that the press did fill before the button
            // was moved.
            EXPECT_EQ(Map().CellAt(9, 3)->tileIndex, kFillTile);
            ASSERT_TRUE(testing_window::ReleaseMouse(MapView(), CellX(7), CellY(7)));
        })
        .Then([] {
            EXPECT_EQ(ThumbPixel(3, 9), Expand565(TilePixel(kFillTile, 0, 0)));
            // A new press without Shift, to show that the release ended the state in which moves
            // stamp nothing.
            ASSERT_TRUE(testing_window::Click(MapView(), CellX(8), CellY(8)));
        })
        .Then([] { EXPECT_EQ(Map().CellAt(8, 8)->tileIndex, kFillTile) << "a plain click stamps again"; });
    Exit();
    EXPECT_EQ(RunEditor(), 0);
}

// Ctrl+Z takes the whole fill back in one step, Ctrl+Y brings it again.
TEST_F(EditorFixture, FillIsOneUndoStep) {
    // The map is tile 0 all over with no wall, so the fill covers all 100 cells and the undo has
    // to bring back every one of them.
    SelectStampTile();
    script_.Then([] { ASSERT_TRUE(testing_window::MoveMouse(MapView(), CellX(3), CellY(3))); })
        .Then([] { ASSERT_TRUE(testing_window::Click(MapView(), CellX(3), CellY(3), testing_window::Button::Left, MK_SHIFT)); })
        .Then([] {
            EXPECT_EQ(CellIndices(), std::vector<int>(100, kStampedTile));
            ASSERT_TRUE(testing_window::TypeKey(MapView(), 'Z', MK_CONTROL));
        })
        .Then([] {
            // One Ctrl+Z must be enough. If cells were recorded singly, 99 of them would still
            // hold the filled tile here.
            EXPECT_EQ(CellIndices(), std::vector<int>(100, 0));
            ASSERT_TRUE(testing_window::TypeKey(MapView(), 'Y', MK_CONTROL));
        })
        .Then([] { EXPECT_EQ(CellIndices(), std::vector<int>(100, kStampedTile)); });
    Exit();
    EXPECT_EQ(RunEditor(), 0);
}

}  // namespace
}  // namespace editor_test
