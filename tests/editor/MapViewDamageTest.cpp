// The map view repainting only what changed: the preview's old and new places and stamped
// cells are recomposed and shown, the rest of the view is left as it is on screen, and what is
// recomposed matches a full repaint (black where a cell names no tile or the map ends).
#include "EditorFixture.h"

#include "Tool/map/cTileMap.h"

namespace editor_test {
namespace {

using MapViewDamageTest = EditorFixture;

constexpr int kStampTile = 20;  // palette column 4, row 1
constexpr std::uint32_t kMarker = 0xFF00FF;

int CellX(int column) { return column * kTile + 10; }
int CellY(int row) { return row * kTile + 10; }

std::uint32_t ShownAt(int column, int row) {
    return testing_window::ClientPixel(MapView(), column * kTile + 3, row * kTile + 5);
}

// A pixel put on the screen behind the program's back: it stays until a paint covers it.
void MarkCell(int column, int row) {
    HDC dc = GetDC(MapView());
    SetPixel(dc, column * kTile + 3, row * kTile + 5, RGB(0xFF, 0x00, 0xFF));
    ReleaseDC(MapView(), dc);
}


TEST_F(MapViewDamageTest, AMoveRepaintsThePreviewsPlacesOnlyAndAFullRepaintAll) {
    LoadSampleTiles();
    DragInPalette(4 * kPitch + 5, kPitch + 5, 4 * kPitch + 5, kPitch + 5);
    script_.Then([] { ASSERT_TRUE(testing_window::MoveMouse(MapView(), CellX(2), CellY(2))); })
        .Then([] {
            ASSERT_EQ(ShownAt(2, 2), Expand565(Brightened565(TilePixel(kStampTile, 3, 5))));
            MarkCell(8, 7);
            ASSERT_EQ(ShownAt(8, 7), kMarker);
            ASSERT_TRUE(testing_window::MoveMouse(MapView(), CellX(3), CellY(2)));
        })
        .Then([] {
            EXPECT_EQ(ShownAt(2, 2), Expand565(TilePixel(0, 3, 5))) << "the old place shows the map again";
            EXPECT_EQ(ShownAt(3, 2), Expand565(Brightened565(TilePixel(kStampTile, 3, 5))));
            EXPECT_EQ(ShownAt(8, 7), kMarker) << "the rest of the view is not presented again";
            InvalidateRect(MapView(), nullptr, TRUE);
        })
        .Then([] {
            EXPECT_EQ(ShownAt(8, 7), Expand565(TilePixel(0, 3, 5)));
            EXPECT_EQ(ShownAt(3, 2), Expand565(Brightened565(TilePixel(kStampTile, 3, 5))));
        });
    Exit();
    EXPECT_EQ(RunEditor(), 0);
}

TEST_F(MapViewDamageTest, AStrokeShowsTheStampedCellsAsTheMapHoldsThem) {
    LoadSampleTiles();
    DragInPalette(4 * kPitch + 5, kPitch + 5, 4 * kPitch + 5, kPitch + 5);
    script_.Then([] { ASSERT_TRUE(testing_window::MoveMouse(MapView(), CellX(1), CellY(4))); })
        .Then([] { ASSERT_TRUE(testing_window::PressMouse(MapView(), CellX(1), CellY(4))); })
        .Then([] { ASSERT_TRUE(testing_window::MoveMouse(MapView(), CellX(2), CellY(4), MK_LBUTTON)); })
        .Then([] { ASSERT_TRUE(testing_window::ReleaseMouse(MapView(), CellX(2), CellY(4))); })
        .Then([] { ASSERT_TRUE(testing_window::MoveMouse(MapView(), CellX(6), CellY(6))); })
        .Then([] {
            EXPECT_EQ(ShownAt(1, 4), Expand565(TilePixel(kStampTile, 3, 5)));
            EXPECT_EQ(ShownAt(2, 4), Expand565(TilePixel(kStampTile, 3, 5)));
            EXPECT_EQ(ShownAt(3, 4), Expand565(TilePixel(0, 3, 5)));
        });
    Exit();
    EXPECT_EQ(RunEditor(), 0);
}

// Where the preview passes over a cell that names no tile, or past the map's last column, the
// old place comes out black, as in a full repaint.
TEST_F(MapViewDamageTest, ThePreviewLeavesBlackWhereNoTileIsDrawn) {
    LoadSampleTiles();
    DragInPalette(4 * kPitch + 5, kPitch + 5, 4 * kPitch + 5, kPitch + 5);
    script_.Then([] {
        Map().CellAt(3, 3)->tileIndex = 999;
        ASSERT_TRUE(testing_window::MoveMouse(MapView(), CellX(3), CellY(3)));
    })
        .Then([] { ASSERT_TRUE(testing_window::MoveMouse(MapView(), CellX(10), CellY(3))); })
        .Then([] {
            EXPECT_EQ(ShownAt(3, 3), 0u);
            EXPECT_EQ(ShownAt(10, 3), Expand565(Red565(0, TilePixel(kStampTile, 3, 5))));
            ASSERT_TRUE(testing_window::MoveMouse(MapView(), CellX(5), CellY(5)));
        })
        .Then([] {
            EXPECT_EQ(ShownAt(10, 3), 0u);
            EXPECT_EQ(ShownAt(9, 3), Expand565(TilePixel(0, 3, 5)));
        });
    Exit();
    EXPECT_EQ(RunEditor(), 0);
}

}  // namespace
}  // namespace editor_test
