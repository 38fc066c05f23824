// The tile palette in the running editor: loading the samples' tile set through the Tile
// menu, rubber-band drags and the selection they make, and the brightened selected tiles.
#include "EditorFixture.h"

#include "Tool/tiles/cTileSet.h"

namespace editor_test {
namespace {

using PaletteTest = EditorFixture;

// Goes through the real dialog, one step per stage: the menu opens it, the next step inspects and
// answers it, and the one after looks at the result.
TEST_F(PaletteTest, TileMenuLoadsTheTileSetThroughTheOpenDialog) {
    script_.Then([] { ASSERT_TRUE(testing_window::ChooseMenu(Main(), ID_TILE_LOAD)); })
        .Then([] {
            testing_dialog::FileDialogInfo info;
            ASSERT_TRUE(testing_dialog::OpenFileDialog(&info));
            // The order matters, because the filter index of a Windows file dialog counts from 1:
            // index 1 means that "All Files" is the one preselected.
            EXPECT_EQ(info.filters, (std::vector<std::string>{"All Files(*.*)", "Tile Descripter(*.td)"}));
            EXPECT_EQ(info.filterIndex, 1);
            ASSERT_TRUE(testing_dialog::AnswerFileDialog("sample.td"));
        })
        .Then([] {
            // An ASSERT, since comparing pixels makes no sense unless the tiles were loaded.
            ASSERT_EQ(Tiles().GetCount(), 128);
            // Tile 17 sits in column 1, row 1, one gutter pixel after each tile before it.
            EXPECT_EQ(testing_window::ClientPixel(Palette(), kPitch + 3, kPitch + 4), Expand565(TilePixel(17, 3, 4)));
            // Tile 0 covers x = 0 to kTile - 1, so x = kTile is the first gutter pixel.
            EXPECT_EQ(testing_window::ClientPixel(Palette(), kTile, 5), 0u) << "gutters stay black";
        });
    Exit();
    EXPECT_EQ(RunEditor(), 0);
}

// A drag in client pixels of the palette and the selection it must give, in tiles. Right and
// bottom are exclusive: a click on column 1, row 1 gives 1, 1, 2, 2.
struct Drag {
    const char* name;
    int x0, y0, x1, y1;
    int left, top, right, bottom;
};

void PrintTo(const Drag& drag, std::ostream* out) { *out << drag.name; }

class PaletteDragTest : public EditorFixture, public ::testing::WithParamInterface<Drag> {};

// The selection is read in a step after the drag, when the button is up and the block is final.
TEST_P(PaletteDragTest, DragSelectsTheTilesItCovers) {
    const Drag drag = GetParam();
    LoadSampleTiles();
    DragInPalette(drag.x0, drag.y0, drag.x1, drag.y1);
    script_.Then([drag] {
        const cRect selection = Selection();
        EXPECT_EQ(selection.left, drag.left);
        EXPECT_EQ(selection.top, drag.top);
        EXPECT_EQ(selection.right, drag.right);
        EXPECT_EQ(selection.bottom, drag.bottom);
    });
    Exit();
    EXPECT_EQ(RunEditor(), 0);
}

// A point belongs to the tile at its coordinate divided by kPitch. The gutter case starts at
// kTile, which gives column 0, and ends at 2 * kPitch - 1, which gives column 1, hence left 0 and
// right 2. Points left of or above the window count as column or row 0. A drag ending in column 16
// would give right 17 and is cut back to 16.
INSTANTIATE_TEST_SUITE_P(
    Drags, PaletteDragTest,
    ::testing::Values(Drag{"ClickSelectsOneTile", 40, 40, 40, 40, 1, 1, 2, 2},
                      Drag{"ForwardDrag", 5, 5, 2 * kPitch + 5, 1 * kPitch + 5, 0, 0, 3, 2},
                      Drag{"ReverseDragSelectsTheSameBlock", 2 * kPitch + 5, 1 * kPitch + 5, 5, 5, 0, 0, 3, 2},
                      Drag{"GutterBelongsToTheTileOnItsLeft", kTile, 5, 2 * kPitch - 1, 5, 0, 0, 2, 1},
                      Drag{"LeavingToTheLeftStopsAtColumnZero", 2 * kPitch + 5, 5, -100, 5, 0, 0, 3, 1},
                      Drag{"LeavingAboveStopsAtRowZero", 5, 2 * kPitch + 5, 5, -100, 0, 0, 1, 3},
                      Drag{"RightOfColumn15IsCutBack", 14 * kPitch + 5, 5, 16 * kPitch + 2, 5, 14, 0, 16, 1}),
    [](const ::testing::TestParamInfo<Drag>& info) { return std::string(info.param.name); });

TEST_F(PaletteTest, RubberBandInvertsTheWindowAndSelectedTilesAreBrightened) {
    LoadSampleTiles();
    // The drag ends in column 1, row 1, so the block is tiles 0, 1, 16 and 17, and tile 2 lies
    // just outside it.
    const int x1 = kPitch + 20, y1 = kPitch + 20;
    std::uint32_t before = 0;
    script_.Then([&] {
        // Taken before the press, while no outline is drawn; the inverted colour is worked out
        // from it later.
        before = testing_window::ClientPixel(Palette(), x1, 10);
        ASSERT_TRUE(testing_window::PressMouse(Palette(), 5, 5));
    })
        .Then([&] { ASSERT_TRUE(testing_window::MoveMouse(Palette(), x1, y1, MK_LBUTTON)); })
        .Then([&] {
            // The right edge of the outline crosses row 10 at x1, inverting what was there.
            EXPECT_EQ(testing_window::ClientPixel(Palette(), x1, 10), ~before & 0xFFFFFF);
            ASSERT_TRUE(testing_window::ReleaseMouse(Palette(), x1, y1));
        })
        .Then([] {
            // Tile 1 is in the first row of the block. Its brightened pixel also shows that the
            // outline was taken away again after the release.
            EXPECT_EQ(testing_window::ClientPixel(Palette(), kPitch + 3, 4), Expand565(Brightened565(TilePixel(1, 3, 4))));
            EXPECT_EQ(testing_window::ClientPixel(Palette(), 2 * kPitch + 3, 4), Expand565(TilePixel(2, 3, 4)))
                << "tiles outside the selection are drawn as they are";
        });
    Exit();
    EXPECT_EQ(RunEditor(), 0);
}

TEST_F(PaletteTest, RowsPastTheLastTileAreReachableAndSelectNoTile) {
    LoadSampleTiles();
    // 128 tiles fill rows 0 to 7; the bar goes one row further, to row 8.
    script_.Then([] { ASSERT_TRUE(testing_window::DragThumb(Palette(), SB_VERT, 1000)); }).Then([] {
        RECT client;
        GetClientRect(Palette(), &client);
        // With 5 whole rows in view, for example, the last position is 8 - 5 + 1 = 4, showing rows
        // 4 to 8, the last of them empty.
        EXPECT_EQ(GetScrollPos(Palette(), SB_VERT), 8 - client.bottom / kPitch + 1);
    });
    // Queued after the scrolling, because row 8 can be clicked only once it is in view.
    script_.Then([] { ASSERT_TRUE(testing_window::Click(Palette(), 5, RowPastTheTiles())); });
    script_.Then([] {
        EXPECT_EQ(Selection().top, 8);
        EXPECT_EQ(Selection().bottom, 9) << "a block below the last row is kept, not clipped";
        // The row is selected but has no tile to brighten, so it stays black.
        EXPECT_EQ(testing_window::ClientPixel(Palette(), 5, RowPastTheTiles()), 0u);
    });
    Exit();
    EXPECT_EQ(RunEditor(), 0);
}

TEST_F(PaletteTest, RightButtonAndDoubleClickDoNotSelect) {
    LoadSampleTiles();
    // Tried before anything has been selected, so that a selection made by the right button could
    // not be mistaken for an earlier one.
    script_.Then([] { ASSERT_TRUE(testing_window::Click(Palette(), 40, 40, testing_window::Button::Right)); })
        .Then([] {
            EXPECT_FALSE(Selection().IsValid());
            // Selects tile 0, whose right and bottom are 1. The double click below must leave
            // exactly this.
            ASSERT_TRUE(testing_window::Click(Palette(), 5, 5));
        })
        .Then([] {
            // The second press of a double click is swallowed: no drag starts.
            SendMessageA(Palette(), WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(70, 70));
            // If the double click had started a drag, this release would finish it at (70, 70),
            // beyond the first row and column, and both right and bottom would be more than 1.
            SendMessageA(Palette(), WM_LBUTTONUP, 0, MAKELPARAM(70, 70));
            EXPECT_EQ(Selection().right, 1);
            EXPECT_EQ(Selection().bottom, 1);
        });
    Exit();
    EXPECT_EQ(RunEditor(), 0);
}

}  // namespace
}  // namespace editor_test
