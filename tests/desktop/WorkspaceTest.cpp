// The main window's workspace on a virtual desktop under openbox: the status bar, a new map,
// the thumbnail scrolled to its end, the views' arrangement and their places kept between runs.
#include "DesktopSession.h"

#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

namespace desktop_test {
namespace {

constexpr int kTile = 32;

// The status bar's text without spaces, and with the capital O that tesseract reads for a
// lone 0 taken back to 0 (no capital O appears in the bar).
std::string Squeezed(std::string text) {
    std::erase_if(text, [](unsigned char c) { return std::isspace(c) != 0; });
    std::replace(text.begin(), text.end(), 'O', '0');
    return text;
}

class WorkspaceTest : public ::testing::Test {
protected:
    WorkspaceTest() : session_(DesktopSession::Manager::Openbox) {}

    void SetUp() override {
        ViewBoxes views;
        ASSERT_TRUE(FindEmptyViews(session_, views)) << "Xvfb, openbox or the editor did not come up";
        map_ = views.map;
        thumb_ = views.thumb;
        tile_ = views.tile;
    }

    // The status bar: the rows below the workspace at the bottom of the screen.
    Box StatusBox() const {
        const ScreenShot shot = session_.Screen();
        const auto at = [&](int y) { return &shot.rgb[(static_cast<std::size_t>(y) * shot.width + 5) * 3]; };
        const std::uint8_t* workspace = at(shot.height - 60);
        int top = shot.height - 1;
        while (top > shot.height - 60 && !std::equal(workspace, workspace + 3, at(top - 1))) --top;
        return {0, top, 700, shot.height - top};
    }

    // Waits until the status bar reads `wanted` (compared squeezed); the last text read otherwise.
    bool StatusShows(const std::string& wanted, bool present = true) {
        const Box box = StatusBox();
        return WaitFor([&] {
            last_ = session_.Text(box);
            return (Squeezed(last_).find(Squeezed(wanted)) != std::string::npos) == present;
        });
    }

    DesktopSession session_;
    Box map_;
    Box thumb_;
    Box tile_;
    std::string last_;
};

TEST_F(WorkspaceTest, StatusBarShowsTheCellUnderThePointerAndNoCellOffTheMap) {
    // Column 3, row 2 names tile 17 with extra 9; every other cell tile 0.
    std::vector<cMapCell> cells(12 * 8);
    cells[2 * 12 + 3] = {17, 9};
    ASSERT_TRUE(test_support::WriteBytes(session_.Work() + "/cells.map", test_support::MapFileBytes(12, 8, cells)));
    ASSERT_TRUE(session_.ChooseFile("t", "l", "sample.td"));
    ASSERT_TRUE(session_.ChooseFile("m", "l", "cells.map"));

    ASSERT_TRUE(session_.Xdo({"mousemove", std::to_string(map_.left + 3 * kTile + 10), std::to_string(map_.top + 2 * kTile + 20)}));
    EXPECT_TRUE(StatusShows("Cell 3, 2 Tile 17 Extra 9 Map 12 x 8")) << last_;
    // Beyond the map's last column, inside the view.
    ASSERT_TRUE(session_.Xdo({"mousemove", std::to_string(map_.left + 12 * kTile + 10), std::to_string(map_.top + 20)}));
    EXPECT_TRUE(StatusShows("Cell", false)) << last_;
    ASSERT_TRUE(session_.Xdo({"mousemove", std::to_string(map_.left + 11 * kTile + 10), std::to_string(map_.top + 7 * kTile + 20)}));
    EXPECT_TRUE(StatusShows("Cell 11, 7 Tile 0")) << last_;
    // Off the view, over the workspace.
    ASSERT_TRUE(session_.Xdo({"mousemove", "1500", "600"}));
    EXPECT_TRUE(StatusShows("Cell", false)) << last_;
    EXPECT_TRUE(StatusShows("Map 12 x 8 Zoom 100 %")) << last_;
}

TEST_F(WorkspaceTest, CtrlNWithSevenAndNineGivesASevenByNineMapOfTileZero) {
    ASSERT_TRUE(session_.ChooseFile("t", "l", "sample.td"));
    ASSERT_TRUE(session_.ChooseFile("m", "l", "sample.map"));
    ASSERT_TRUE(session_.Keys({"ctrl+n"}));
    ASSERT_TRUE(session_.WaitForKeyboard("^New Map$"));
    ASSERT_TRUE(session_.Keys({"Tab"}));
    ASSERT_TRUE(session_.Type("7"));
    ASSERT_TRUE(session_.Keys({"Tab"}));
    ASSERT_TRUE(session_.Type("9"));
    ASSERT_TRUE(session_.Keys({"Return"}));
    ASSERT_TRUE(WaitFor([&] { return !session_.Shows("^New Map$"); }));

    // Every cell shows the palette's first tile; beyond the map the view is black. The map
    // belongs to no file.
    const Box paletteTile{tile_.left, tile_.top, kTile, kTile};
    EXPECT_TRUE(WaitFor([&] {
        const ScreenShot shot = session_.Screen();
        for (int row = 0; row < 9; ++row)
            for (int column = 0; column < 7; ++column)
                if (!SamePixels(shot, {map_.left + column * kTile, map_.top + row * kTile, kTile, kTile}, shot, paletteTile))
                    return false;
        return shot.Black(map_.left + 7 * kTile + 4, map_.top + 4) && shot.Black(map_.left + 4, map_.top + 9 * kTile + 4);
    }));
    EXPECT_TRUE(session_.Shows("^Zarn Map Editor$"));
    EXPECT_TRUE(StatusShows("Map 7 x 9")) << last_;

    // One undo step brings the sample map back with its file.
    ASSERT_TRUE(session_.Keys({"ctrl+z"}));
    EXPECT_TRUE(WaitFor([&] { return session_.Shows("^sample.map - Zarn Map Editor$"); }));
    EXPECT_TRUE(StatusShows("Map 40 x 30")) << last_;
}

TEST_F(WorkspaceTest, ThumbnailScrolledToItsEndShowsTheLastRow) {
    // 200 x 150 cells of tile 0 (green), the last row of tile 12 (light blue).
    std::vector<cMapCell> cells(200 * 150);
    std::fill(cells.end() - 200, cells.end(), cMapCell{12, 0});
    ASSERT_TRUE(test_support::WriteBytes(session_.Work() + "/tall.map", test_support::MapFileBytes(200, 150, cells)));
    ASSERT_TRUE(session_.ChooseFile("t", "l", "sample.td"));
    ASSERT_TRUE(session_.ChooseFile("m", "l", "tall.map"));

    const auto lastRowShown = [&] {
        const ScreenShot shot = session_.Screen();
        const std::size_t at = (static_cast<std::size_t>(thumb_.top + thumb_.height - 2) * shot.width + thumb_.left + 10) * 3;
        return shot.rgb[at + 2] > shot.rgb[at + 1] + 10;
    };
    ASSERT_FALSE(lastRowShown());
    // The vertical bar's slider, just below its up arrow, dragged past the bar's end.
    ASSERT_TRUE(session_.Drag(thumb_.left + thumb_.width + 6, thumb_.top + 24, 0, 300));
    EXPECT_TRUE(WaitFor(lastRowShown));
}

TEST_F(WorkspaceTest, ArrangeViewsLaysThePaletteAtTheRightUnderTheThumbnailAndTheMapInTheRest) {
    const Box status = StatusBox();
    ASSERT_TRUE(session_.Keys({"ctrl+shift+a"}));
    // The empty views' black clients: Map at the left, Thumb at the top right, Tile below it.
    std::vector<Box> boxes;
    ASSERT_TRUE(WaitFor([&] {
        boxes = session_.Screen().BlackBoxes();
        return boxes.size() == 3 && boxes[0].left < map_.left && boxes[1].left > boxes[0].left;
    }));
    const Box& map = boxes[0];
    const Box& thumb = boxes[1];
    const Box& tile = boxes[2];
    const int screenWidth = session_.Screen().width;
    EXPECT_EQ(tile.width, 16 * (kTile + 1));
    EXPECT_EQ(thumb.left, tile.left);
    EXPECT_EQ(thumb.width, tile.width);
    EXPECT_GT(tile.top, thumb.top + thumb.height);
    EXPECT_NEAR(tile.left + tile.width, screenWidth, 40);
    EXPECT_NEAR(tile.top + tile.height, status.top, 40);
    EXPECT_LT(map.left + map.width, thumb.left);
    EXPECT_NEAR(map.left + map.width, thumb.left, 50);
    EXPECT_NEAR(map.top, thumb.top, 2);
    EXPECT_NEAR(map.top + map.height, status.top, 40);
}

bool SameBox(const Box& a, const Box& b) {
    return a.left == b.left && a.top == b.top && a.width == b.width && a.height == b.height;
}

bool HasBox(const std::vector<Box>& boxes, const Box& box) {
    return std::any_of(boxes.begin(), boxes.end(), [&](const Box& each) { return SameBox(each, box); });
}

TEST_F(WorkspaceTest, TheViewsComeBackWhereTheyWereAtTheNextStartUnlessTheyDoNotFitTheScreen) {
    ASSERT_TRUE(session_.Keys({"ctrl+shift+a"}));
    std::vector<Box> arranged;
    ASSERT_TRUE(WaitFor([&] {
        arranged = session_.Screen().BlackBoxes();
        return arranged.size() == 3 && !SameBox(arranged[0], map_);
    }));
    ASSERT_TRUE(session_.ChooseMenu("a", "Return"));
    ASSERT_EQ(session_.WaitForExit(), 0);

    ASSERT_TRUE(session_.StartEditor());
    EXPECT_TRUE(WaitFor([&] {
        const std::vector<Box> boxes = session_.Screen().BlackBoxes();
        return boxes.size() == 3 && SameBox(boxes[0], arranged[0]) && SameBox(boxes[1], arranged[1]) &&
               SameBox(boxes[2], arranged[2]);
    }));
    ASSERT_TRUE(session_.ChooseMenu("a", "Return"));
    ASSERT_EQ(session_.WaitForExit(), 0);

    // A map view placed beyond the screen's right edge: the layout the editor starts with.
    const std::string layout = session_.Home() + "/.config/zarn-map-editor/layout";
    std::string text = test_support::ReadText(layout);
    ASSERT_EQ(text.rfind("main ", 0), 0u) << text;
    const std::size_t map = text.find("map ");
    ASSERT_NE(map, std::string::npos);
    text.replace(map, text.find('\n', map) - map, "map 1 5000 0 5400 300");
    ASSERT_TRUE(test_support::WriteBytes(layout, test_support::Bytes(text.begin(), text.end())));
    ASSERT_TRUE(session_.StartEditor());
    EXPECT_TRUE(WaitFor([&] {
        const std::vector<Box> boxes = session_.Screen().BlackBoxes();
        return boxes.size() == 3 && SameBox(boxes[0], map_) && SameBox(boxes[1], thumb_) && SameBox(boxes[2], tile_);
    }));
}

// The thumbnail moved and then maximised, the palette minimised before: so they come back, and
// each restored takes the place it had before.
TEST_F(WorkspaceTest, MaximisedAndMinimisedViewsComeBackSoAndRestoreToTheirPlacesAtTheNextStart) {
    const Box status = StatusBox();
    ASSERT_TRUE(session_.Drag(thumb_.left + thumb_.width / 2, thumb_.top - 8, 40, 20));
    const Box thumb{thumb_.left + 40, thumb_.top + 20, thumb_.width, thumb_.height};
    ASSERT_TRUE(WaitFor([&] { return HasBox(session_.Screen().BlackBoxes(), thumb); }));
    ASSERT_TRUE(session_.ClickMenu(tile_.left + 4, tile_.top - 10, "n"));
    ASSERT_TRUE(WaitFor([&] { return !HasBox(session_.Screen().BlackBoxes(), tile_); }));
    ASSERT_TRUE(session_.Click(thumb.left + thumb.width / 2, thumb.top - 8, 2));
    ASSERT_TRUE(WaitFor([&] { return session_.Shows("\\[Thumb\\]$"); }));
    ASSERT_TRUE(session_.ChooseMenu("a", "Return"));
    ASSERT_EQ(session_.WaitForExit(), 0);

    ASSERT_TRUE(session_.StartEditor());
    // The thumbnail fills the workspace, above the status bar once the main window is drawn.
    ScreenShot shot;
    Box maximised;
    ASSERT_TRUE(WaitFor([&] {
        shot = session_.Screen();
        const std::vector<Box> boxes = shot.BlackBoxes();
        if (!boxes.empty()) maximised = boxes.front();
        return session_.Shows("\\[Thumb\\]$") && maximised.width > 3 * map_.width &&
               maximised.top + maximised.height <= status.top;
    }));
    // Its icon heads the menu bar: the first coloured pixel above its content at the bar's left end.
    int icon = maximised.top - 1;
    while (icon > 0 && !shot.Coloured(8, icon)) --icon;
    ASSERT_TRUE(session_.ClickMenu(8, icon, "r"));
    EXPECT_TRUE(WaitFor([&] {
        const std::vector<Box> boxes = session_.Screen().BlackBoxes();
        return boxes.size() == 2 && HasBox(boxes, map_) && HasBox(boxes, thumb);
    }));
    // The minimised palette's bar lies along the workspace's bottom edge, its icon at the left.
    ASSERT_TRUE(session_.ClickMenu(6, status.top - 10, "r"));
    EXPECT_TRUE(WaitFor([&] {
        const std::vector<Box> boxes = session_.Screen().BlackBoxes();
        return boxes.size() == 3 && HasBox(boxes, map_) && HasBox(boxes, thumb) && HasBox(boxes, tile_);
    }));
}

}  // namespace
}  // namespace desktop_test
