// The map view and the thumbnail in the running editor: the preview under the cursor, the
// stamp by click and drag, and the thumbnail following each finished stroke.
#include "EditorFixture.h"

#include "Tool/map/cTileMap.h"
#include "app/cBrelAppWindow.h"

namespace editor_test {
namespace {

using MapViewTest = EditorFixture;

// Client point in the middle of a map cell of the unscrolled map view.
int CellX(int column) { return column * kTile + 10; }
int CellY(int row) { return row * kTile + 10; }

// The palette has 16 tiles to a row, so row 1, column 4 is 1 * 16 + 4 = 20.
constexpr int kStampTile = 20;  // palette column 4, row 1

// Takes the row first, while the pixel helpers take x first: Cell(2, 1) and ThumbPixel(1, 2) are
// the same place. CellAt's result is dereferenced unchecked, so the cell must lie on the map.
int Cell(int row, int column) { return Map().CellAt(row, column)->tileIndex; }

// The cursor goes to the last column on purpose: a block of three columns centred on column 9
// covers columns 8 to 10, so one preview shows both the part on the map and the part beyond it.
TEST_F(MapViewTest, PreviewIsBrightenedOnTheMapAndRedBeyondIt) {
    LoadSampleTiles();
    DragInPalette(5, 5, 2 * kPitch + 5, 2 * kPitch + 5);  // tiles 0-2, 16-18, 32-34
    // The cursor moves in one step and the pixels are read in the next, so that the window can
    // repaint in between. Reading them in the same step could catch the picture from before the
    // move.
    script_.Then([] { ASSERT_TRUE(testing_window::MoveMouse(MapView(), CellX(9), CellY(4))); })
        .Then([] {
            // The 3 x 3 block is centred on cell (4, 9): its middle tile 17 lies on the map,
            // its right column (column 10) beyond the map's 10 columns.
            EXPECT_EQ(testing_window::ClientPixel(MapView(), 9 * kTile + 3, 4 * kTile + 5),
                      Expand565(Brightened565(TilePixel(17, 3, 5))));
            // Tile 18 is the right neighbour of 17 in the dragged block, so it falls on cell (4,
            // 10), one column past the last.
            EXPECT_EQ(testing_window::ClientPixel(MapView(), 10 * kTile + 3, 4 * kTile + 5),
                      Expand565(Red565(0, TilePixel(18, 3, 5))));
            // Column 7 is just left of the block's columns 8 to 10. The map holds tile 0
            // throughout, so the plain pixel of tile 0 is expected there, not a brightened one.
            EXPECT_EQ(testing_window::ClientPixel(MapView(), 7 * kTile + 3, 4 * kTile + 5), Expand565(TilePixel(0, 3, 5)))
                << "cells left of the block show the map";
            EXPECT_EQ(CellIndices(), std::vector<int>(100, 0)) << "moving without the button stamps nothing";
        });
    // The steps are only queued up to here. Exit has to be the last one queued, because RunEditor
    // comes back only when the editor ends.
    Exit();
    EXPECT_EQ(RunEditor(), 0);
}

// Click without any drag in the palette first. A preview would brighten the pixel of cell (3, 3)
// and a stamp would change an index, so both are compared with the untouched map of tile 0.
TEST_F(MapViewTest, WithoutSelectionNothingIsPreviewedOrStamped) {
    LoadSampleTiles();
    script_.Then([] { ASSERT_TRUE(testing_window::Click(MapView(), CellX(3), CellY(3))); }).Then([] {
        EXPECT_EQ(testing_window::ClientPixel(MapView(), 3 * kTile + 3, 3 * kTile + 5), Expand565(TilePixel(0, 3, 5)));
        EXPECT_EQ(CellIndices(), std::vector<int>(100, 0));
    });
    Exit();
    EXPECT_EQ(RunEditor(), 0);
}

// One case of the stamp test: a drag in the palette and the cells a click on (5, 5) must then
// change. Cells not listed are expected to stay 0, so a stamp that writes too much fails as well.
struct Stamp {
    const char* name;
    int x0, y0, x1, y1;  // palette drag
    std::vector<std::vector<int>> cells;  // {row, column, index} written around cell (5, 5)
};

// GoogleTest finds this overload by argument lookup and prints the case's name in failure messages
// in place of the raw bytes of the struct.
void PrintTo(const Stamp& stamp, std::ostream* out) { *out << stamp.name; }

class StampTest : public EditorFixture, public ::testing::WithParamInterface<Stamp> {};

// Compares the whole map after one click, not just the cells of the block.
TEST_P(StampTest, ClickStampsTheBlockAroundTheCursorCell) {
    const Stamp stamp = GetParam();
    LoadSampleTiles();
    DragInPalette(stamp.x0, stamp.y0, stamp.x1, stamp.y1);
    // The cursor is brought to the cell in a step of its own before the click, as a real mouse
    // would arrive there.
    script_.Then([] { ASSERT_TRUE(testing_window::MoveMouse(MapView(), CellX(5), CellY(5))); })
        .Then([] { ASSERT_TRUE(testing_window::Click(MapView(), CellX(5), CellY(5))); })
        .Then([stamp] {
            std::vector<int> expected(100, 0);
            // The expected list is row by row with 10 cells to a row: {5, 4, 16} sets entry 5 * 10
            // + 4 = 54 to 16.
            for (const std::vector<int>& cell : stamp.cells) expected[cell[0] * 10 + cell[1]] = cell[2];
            EXPECT_EQ(CellIndices(), expected);
        });
    Exit();
    EXPECT_EQ(RunEditor(), 0);
}

// The expected cells fit a block whose top-left corner is the cursor cell minus half the size,
// rounded down. Three wide gives 5 - 1 = 4, so the block spans 4 to 6; two wide also gives 5 - 1 =
// 4, spanning 4 to 5 with its last tile, 20, on the cursor cell; one wide gives 5 - 0 = 5. The
// closing lambda makes the case name part of the test name, so names must be unique and free of
// blanks.
INSTANTIATE_TEST_SUITE_P(
    Blocks, StampTest,
    ::testing::Values(
        Stamp{"OddBlockIsCentred", 5, 5, 2 * kPitch + 5, 2 * kPitch + 5,
              {{4, 4, 0}, {4, 5, 1}, {4, 6, 2}, {5, 4, 16}, {5, 5, 17}, {5, 6, 18}, {6, 4, 32}, {6, 5, 33}, {6, 6, 34}}},
        Stamp{"EvenBlockEndsAtTheCursorCell", 3 * kPitch + 5, 5, 4 * kPitch + 5, kPitch + 5,
              {{4, 4, 3}, {4, 5, 4}, {5, 4, 19}, {5, 5, 20}}},
        Stamp{"SingleTile", 7 * kPitch + 5, 5, 7 * kPitch + 5, 5, {{5, 5, 7}}}),
    [](const ::testing::TestParamInfo<Stamp>& info) { return std::string(info.param.name); });

// One stroke split over several steps, press, move and release, so that the thumbnail can be
// looked at while the button is still down and again after it is up.
TEST_F(MapViewTest, DragStampsAlongTheWayAndTheThumbnailFollowsOnRelease) {
    LoadSampleTiles();
    DragInPalette(4 * kPitch + 5, kPitch + 5, 4 * kPitch + 5, kPitch + 5);
    // Set in the first step and read in a later one. The steps may capture it by reference because
    // they run inside RunEditor, before this function returns.
    std::uint32_t before = 0;
    script_.Then([&] {
        before = ThumbPixel(1, 2);
        // If the stamped tile had the same first pixel as the old picture, the checks on the
        // thumbnail below would pass whether or not it was redrawn.
        ASSERT_NE(Expand565(TilePixel(kStampTile, 0, 0)), before) << "the test needs a tile that shows";
        ASSERT_TRUE(testing_window::MoveMouse(MapView(), CellX(1), CellY(2)));
    })
        .Then([] { ASSERT_TRUE(testing_window::PressMouse(MapView(), CellX(1), CellY(2))); })
        .Then([] { ASSERT_TRUE(testing_window::MoveMouse(MapView(), CellX(4), CellY(2), MK_LBUTTON)); })
        .Then([&] {
            // The move jumps from column 1 to column 4 at once. Only these two ends of the way are
            // checked, not the cells between them.
            EXPECT_EQ(Cell(2, 1), kStampTile);
            EXPECT_EQ(Cell(2, 4), kStampTile);
            EXPECT_EQ(ThumbPixel(1, 2), before)
                << "the thumbnail waits for the end of the stroke";
            ASSERT_TRUE(testing_window::ReleaseMouse(MapView(), CellX(4), CellY(2)));
        })
        .Then([] {
            EXPECT_EQ(ThumbPixel(1, 2), Expand565(TilePixel(kStampTile, 0, 0)));
            EXPECT_EQ(ThumbPixel(4, 2), Expand565(TilePixel(kStampTile, 0, 0)));
            // Cell (2, 0) lies beside the stroke, so its pixel must still be that of tile 0.
            EXPECT_EQ(ThumbPixel(0, 2), Expand565(TilePixel(0, 0, 0)));
        });
    Exit();
    EXPECT_EQ(RunEditor(), 0);
}

// A cell's pixel in the thumbnail is the top-left pixel of its tile. Past the last cell the edge
// tile goes on for one more pixel: with tile 5 in column 9, x = 9 shows its pixel 0, x = 10 its
// pixel 1, and x = 11 is black. The same holds downwards for tile 6 in row 9.
TEST_F(MapViewTest, ThumbnailShowsOnePixelPerCellAndTheEdgeTilesBeyond) {
    LoadSampleTiles();
    script_.Then([] {
        Map().SetTile(0, 9, 5);
        Map().SetTile(9, 0, 6);
        // SetTile changes the map directly, without a stroke whose end would refresh the
        // thumbnail, so the repaint is requested by hand and the pixels are read in the next step.
        InvalidateRect(Thumb(), nullptr, TRUE);
    }).Then([] {
        EXPECT_EQ(ThumbPixel(9, 0), Expand565(TilePixel(5, 0, 0)));
        EXPECT_EQ(ThumbPixel(10, 0), Expand565(TilePixel(5, 1, 0)));
        EXPECT_EQ(ThumbPixel(0, 10), Expand565(TilePixel(6, 0, 1)));
        EXPECT_EQ(ThumbPixel(11, 0), 0u);
        EXPECT_EQ(ThumbPixel(0, 11), 0u);
    });
    Exit();
    EXPECT_EQ(RunEditor(), 0);
}

// A selection can be a proper block and still name no tile. The last of the 128 tiles is 7 * 16 +
// 15 = 127, so row 8 starts at index 128, which does not exist.
TEST_F(MapViewTest, SelectionPastTheTileCountNeitherPreviewsNorStamps) {
    LoadSampleTiles();
    // 1000 is far past the end of the bar, which brings the palette to its last position and row 8
    // into view.
    script_.Then([] { ASSERT_TRUE(testing_window::DragThumb(Palette(), SB_VERT, 1000)); });
    script_.Then([] { ASSERT_TRUE(testing_window::Click(Palette(), 5, RowPastTheTiles())); });  // row 8: tile 128 of 128
    script_.Then([] { ASSERT_TRUE(testing_window::Click(MapView(), CellX(2), CellY(2))); }).Then([] {
        // Shows that the click did select something. Without this the test could pass merely
        // because nothing was selected, which is another test's case.
        EXPECT_EQ(Selection().top, 8);
        EXPECT_EQ(testing_window::ClientPixel(MapView(), 2 * kTile + 3, 2 * kTile + 5), Expand565(TilePixel(0, 3, 5)));
        EXPECT_EQ(CellIndices(), std::vector<int>(100, 0));
    });
    Exit();
    EXPECT_EQ(RunEditor(), 0);
}

TEST_F(MapViewTest, SecondPressOfADoubleClickDoesNotStamp) {
    LoadSampleTiles();
    DragInPalette(kPitch + 5, 5, kPitch + 5, 5);  // tile 1
    script_.Then([] { ASSERT_TRUE(testing_window::MoveMouse(MapView(), CellX(3), CellY(3))); }).Then([] {
        // Windows sends this message in place of the second button-down of a double click.
        // SendMessageA returns after the window has handled it, so the cell can be checked in the
        // same step.
        SendMessageA(MapView(), WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(CellX(3), CellY(3)));
        EXPECT_EQ(Cell(3, 3), 0);
        // The counter-check: an ordinary press at the same point does stamp tile 1, so the 0 above
        // was not due to a missing selection or a wrong position.
        SendMessageA(MapView(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(CellX(3), CellY(3)));
        EXPECT_EQ(Cell(3, 3), 1);
    });
    Exit();
    EXPECT_EQ(RunEditor(), 0);
}

// The bar's last position is the width minus the page plus one. With a page of 10 cells, for
// example, it is 40 - 10 + 1 = 31, so columns 31 to 40 show, and column 40 is the empty one after
// the last column, 39.
TEST_F(MapViewTest, ScrolledToTheEndOneEmptyColumnShows) {
    LoadSampleTiles();
    ChooseFile(ID_MAP_LOAD, "sample.map");  // 40 x 30
    script_.Then([] { ASSERT_TRUE(testing_window::DragThumb(MapView(), SB_HORZ, 1000)); }).Then([] {
        RECT client;
        GetClientRect(MapView(), &client);
        // Counts whole cells only; a partly visible column at the right edge is dropped by the
        // division.
        const int page = client.right / kTile;
        EXPECT_EQ(GetScrollPos(MapView(), SB_HORZ), 40 - page + 1);
        const int firstColumn = GetScrollPos(MapView(), SB_HORZ);
        // The index is read from the loaded map instead of being written down here, so the check
        // does not depend on what the sample holds in its last column.
        const int index = Map().CellAt(0, 39)->tileIndex;
        EXPECT_EQ(testing_window::ClientPixel(MapView(), (39 - firstColumn) * kTile + 3, 5), Expand565(TilePixel(index, 3, 5)));
        EXPECT_EQ(testing_window::ClientPixel(MapView(), (40 - firstColumn) * kTile + 3, 5), 0u);
    });
    Exit();
    EXPECT_EQ(RunEditor(), 0);
}

TEST_F(MapViewTest, CloseBoxesOfTheViewsDoNothing) {
    script_.Then([] {
        EXPECT_TRUE(testing_window::CloseWithCloseBox(MapView()));
        EXPECT_TRUE(testing_window::CloseWithCloseBox(Palette()));
        EXPECT_TRUE(testing_window::CloseWithCloseBox(Thumb()));
    }).Then([] {
        // Looked at one step after the close boxes were used, so that a window which did close
        // would be gone by now.
        EXPECT_TRUE(IsWindow(MapView()));
        EXPECT_TRUE(IsWindow(Palette()));
        EXPECT_TRUE(IsWindow(Thumb()));
    });
    Exit();
    EXPECT_EQ(RunEditor(), 0);
}

}  // namespace
}  // namespace editor_test
