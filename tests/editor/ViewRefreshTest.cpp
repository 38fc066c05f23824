// After a tile set or a map is loaded, or the map resized, every view shows what is being
// edited now: the thumbnail repaints from the new map and tiles, and the map view's and the
// thumbnail's scroll ranges are those of the new map.
#include "EditorFixture.h"

#include "Tool/map/cTileMap.h"

namespace editor_test {
namespace {

using ViewRefreshTest = EditorFixture;


// The map view and the thumbnail scroll over the whole map, and the thumbnail's first pixel
// is that of the map view's first cell.
void ExpectViewsShowTheMap() {
    for (HWND view : {MapView(), Thumb()}) {
        EXPECT_EQ(ScrollBarInfo(view, SB_HORZ).nMax, Map().GetWidth());
        EXPECT_EQ(ScrollBarInfo(view, SB_VERT).nMax, Map().GetHeight());
    }
    EXPECT_EQ(ThumbPixel(0, 0), testing_window::ClientPixel(MapView(), 0, 0));
    EXPECT_NE(ThumbPixel(0, 0), 0u);
}

TEST_F(ViewRefreshTest, TileLoadShowsTheMapInTheThumbnail) {
    script_.Then([] { Map().SetTile(0, 0, 17); });
    LoadSampleTiles();
    script_.Then(ExpectViewsShowTheMap);
    Exit();
    EXPECT_EQ(RunEditor(), 0);
}

TEST_F(ViewRefreshTest, MapLoadGivesTheThumbnailTheNewMapAndItsRanges) {
    WriteBytes(Scratch("big.map"), MapBytes(200, 150, std::vector<int>(200 * 150, 33)));
    LoadSampleTiles();
    ChooseFile(ID_MAP_LOAD, "big.map");
    script_.Then(ExpectViewsShowTheMap).Then([] {
        ASSERT_TRUE(testing_window::DragThumb(Thumb(), SB_HORZ, 1000));
        ASSERT_TRUE(testing_window::DragThumb(Thumb(), SB_VERT, 1000));
    }).Then([] {
        EXPECT_EQ(GetScrollPos(Thumb(), SB_HORZ), 200 - static_cast<int>(ScrollBarInfo(Thumb(), SB_HORZ).nPage) + 1);
        EXPECT_EQ(GetScrollPos(Thumb(), SB_VERT), 150 - static_cast<int>(ScrollBarInfo(Thumb(), SB_VERT).nPage) + 1);
    });
    Exit();
    EXPECT_EQ(RunEditor(), 0);
}

TEST_F(ViewRefreshTest, ResizeGivesBothViewsTheNewSize) {
    LoadSampleTiles();
    script_.Then([] { ASSERT_TRUE(testing_window::ChooseMenu(Main(), ID_MAP_RESIZE)); }).Then([] {
        HWND dialog = testing_dialog::OpenDialog();
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(testing_dialog::TypeInto(dialog, 1002, "3"));
        ASSERT_TRUE(testing_dialog::TypeInto(dialog, 1003, "300"));
        ASSERT_TRUE(testing_dialog::ClickButton(dialog, IDOK));
    });
    script_.Then(ExpectViewsShowTheMap).Then([] {
        // Three cells and the edge tiles' column: black after that.
        EXPECT_EQ(ThumbPixel(5, 0), 0u);
    });
    Exit();
    EXPECT_EQ(RunEditor(), 0);
}

}  // namespace
}  // namespace editor_test
