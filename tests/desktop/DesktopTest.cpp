// The built editor on a virtual desktop, with and without a window manager, driven by mouse and
// keyboard as a person drives it and checked on the screen.
#include "DesktopSession.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace desktop_test {
namespace {

constexpr int kTile = 32;
// The sample map's size in cells.
constexpr int kSampleWidth = 40;
constexpr int kSampleHeight = 30;

class DesktopTest : public ::testing::Test {
protected:
    explicit DesktopTest(DesktopSession::Manager manager = DesktopSession::Manager::Openbox) : session_(manager) {}

    void SetUp() override {
        ASSERT_TRUE(session_.Started()) << "Xvfb, openbox or the editor did not come up";
        const std::vector<Box> boxes = session_.Screen().BlackBoxes();
        ASSERT_GE(boxes.size(), 3u);
        // The three empty views: Map and Thumb side by side at the top, Tile below.
        map_ = boxes[0];
        thumb_ = boxes[1];
    }

    void LoadSamples() {
        ASSERT_TRUE(session_.ChooseFile("t", "l", "sample.td"));
        ASSERT_TRUE(session_.ChooseFile("m", "l", "sample.map"));
    }

    // Whether the map view at its place shows a map of this many cells: tiles inside, black
    // beyond.
    bool MapShows(int columns, int rows) const {
        const ScreenShot shot = session_.Screen();
        const int x = map_.left, y = map_.top, half = kTile / 2;
        return shot.Coloured(x + columns * kTile - half, y + half) && shot.Black(x + columns * kTile + half, y + half) &&
               shot.Coloured(x + half, y + rows * kTile - half) && shot.Black(x + half, y + rows * kTile + 4);
    }

    // Opens a view's system menu from the icon at the left of its caption and picks an entry.
    void ViewMenu(const Box& client, const std::string& key) {
        ASSERT_TRUE(session_.ClickMenu(client.left + 4, client.top - 10, key));
    }

    DesktopSession session_;
    Box map_;
    Box thumb_;
};

TEST_F(DesktopTest, MaximisedMapViewShowsTheMapOverItsWholeAreaAndRestoresToItsBox) {
    LoadSamples();
    ASSERT_TRUE(WaitFor([&] { return session_.Screen().ColouredShare(map_) > 0.9; }));
    // Beyond the view's first 400 × 300 pixels, inside the sample map's 1280 × 960.
    const Box beyond{map_.left + 420, map_.top + 320, 760, 480};
    EXPECT_LT(session_.Screen().ColouredShare(beyond), 0.1);

    ASSERT_TRUE(session_.Click(map_.left + map_.width / 2, map_.top - 8, 2));
    EXPECT_TRUE(WaitFor([&] { return session_.Screen().ColouredShare(beyond) > 0.9; }));

    // A maximised view's icon sits at the left of the main window's menu bar, just above the
    // view's content; its system menu restores the view.
    const ScreenShot maximised = session_.Screen();
    // The content is the first tall coloured band (the window manager's caption is a thin one).
    int content = 0;
    while (content < map_.top && maximised.ColouredShare({200, content, 800, 100}) < 0.9) ++content;
    ASSERT_LT(content, map_.top);
    ASSERT_TRUE(session_.ClickMenu(8, content - 10, "r"));
    EXPECT_TRUE(WaitFor([&] {
        const ScreenShot shot = session_.Screen();
        return shot.ColouredShare(beyond) < 0.1 && shot.ColouredShare(map_) > 0.9;
    }));
}

TEST_F(DesktopTest, MinimisedViewKeepsItsBarOnTheScreen) {
    const ScreenShot before = session_.Screen();
    // The workspace's colour, from the empty lower right of the main window.
    const std::size_t corner = (static_cast<std::size_t>(before.height - 40) * before.width + before.width - 40) * 3;
    const std::vector<std::uint8_t> workspace(before.rgb.begin() + corner, before.rgb.begin() + corner + 3);
    ViewMenu(map_, "n");
    ASSERT_TRUE(WaitFor([&] { return session_.Screen().BlackBoxes().size() == 2; }));
    // The bar lies along the workspace's bottom edge, inside the screen (the window
    // manager's frame borders the screen's left edge).
    EXPECT_TRUE(WaitFor([&] {
        const ScreenShot shot = session_.Screen();
        for (int y = shot.height - 40; y < shot.height; ++y)
            for (int x = 10; x < 200; ++x)
                if (!std::equal(workspace.begin(), workspace.end(), &shot.rgb[(static_cast<std::size_t>(y) * shot.width + x) * 3]))
                    return true;
        return false;
    }));
}

TEST_F(DesktopTest, SamplesFillTheThumbnail) {
    LoadSamples();
    // One pixel per cell, the edge tiles' pixels one column and row beyond, black after that.
    EXPECT_TRUE(WaitFor([&] {
        const ScreenShot shot = session_.Screen();
        return shot.ColouredShare({thumb_.left, thumb_.top, kSampleWidth, kSampleHeight}) > 0.9 &&
               shot.Black(thumb_.left + kSampleWidth + 3, thumb_.top + 3) &&
               shot.Black(thumb_.left + 3, thumb_.top + kSampleHeight + 3);
    }));
}

TEST_F(DesktopTest, MovedThumbViewKeepsItsSize) {
    ASSERT_TRUE(session_.Drag(thumb_.left + thumb_.width / 2, thumb_.top - 8, 20, 20));
    Box moved;
    ASSERT_TRUE(WaitFor([&] {
        for (const Box& box : session_.Screen().BlackBoxes())
            if (box.left == thumb_.left + 20 && box.top == thumb_.top + 20) moved = box;
        return moved.width > 0;
    }));
    EXPECT_EQ(moved.width, thumb_.width);
    EXPECT_EQ(moved.height, thumb_.height);
}

TEST_F(DesktopTest, MaximisedThenRestoredThumbViewKeepsItsSize) {
    ASSERT_TRUE(session_.Click(thumb_.left + thumb_.width / 2, thumb_.top - 8, 2));
    Box maximised;
    ASSERT_TRUE(WaitFor([&] {
        const std::vector<Box> boxes = session_.Screen().BlackBoxes();
        if (!boxes.empty()) maximised = boxes.front();
        return maximised.width > 3 * thumb_.width;
    }));
    // The maximised view's icon sits at the left of the main window's menu bar, above its content.
    ASSERT_TRUE(session_.ClickMenu(8, maximised.top - 10, "r"));
    Box restored;
    ASSERT_TRUE(WaitFor([&] {
        for (const Box& box : session_.Screen().BlackBoxes())
            if (box.left == thumb_.left && box.top == thumb_.top) restored = box;
        return restored.width > 0;
    }));
    EXPECT_EQ(restored.width, thumb_.width);
    EXPECT_EQ(restored.height, thumb_.height);
}

TEST_F(DesktopTest, FirstClickOnTheMaximiseButtonAfterOneOnTheCaptionTakes) {
    ASSERT_TRUE(session_.Click(map_.left + map_.width / 2, map_.top - 12));
    // The maximise button, second from the caption's right end, beside the vertical scroll bar.
    ASSERT_TRUE(session_.Click(map_.left + map_.width - 18, map_.top - 12));
    EXPECT_TRUE(WaitFor([&] {
        const std::vector<Box> boxes = session_.Screen().BlackBoxes();
        return !boxes.empty() && boxes.front().width > 3 * map_.width;
    }));
}

TEST_F(DesktopTest, DialogsOpenedAndCancelledLeaveTheHomeFolderEmpty) {
    struct Dialog {
        const char* menu;
        const char* item;
        const char* title;
    };
    for (const Dialog& dialog : {Dialog{"t", "l", "^Open$"}, Dialog{"m", "l", "^Open$"}, Dialog{"m", "s", "^Save As$"},
                                 Dialog{"m", "r", "^Resize Map$"}, Dialog{"h", "h", "^Help$"},
                                 Dialog{"h", "a", "^About ZarnMapEditor$"}}) {
        SCOPED_TRACE(dialog.title);
        ASSERT_TRUE(session_.ChooseMenu(dialog.menu, dialog.item));
        ASSERT_TRUE(session_.WaitForKeyboard(dialog.title));
        ASSERT_TRUE(session_.Keys({"Escape"}));
        ASSERT_TRUE(WaitFor([&] { return !session_.Shows(dialog.title); }));
    }
    ASSERT_TRUE(session_.ChooseMenu("a", "Return"));
    EXPECT_EQ(session_.WaitForExit(), 0);
    EXPECT_TRUE(std::filesystem::is_empty(session_.Home()));
}

// Map > Resize by the keyboard alone, with and without a window manager: the dialog has the
// keys at once, Tab reaches the width with its text selected, and the main window has the keys
// again afterwards.
class KeyboardResizeTest : public DesktopTest, public ::testing::WithParamInterface<DesktopSession::Manager> {
protected:
    KeyboardResizeTest() : DesktopTest(GetParam()) {}

    void ResizeByKeys(const std::string& width, const std::string& height) {
        ASSERT_TRUE(session_.ChooseMenu("m", "r"));
        ASSERT_TRUE(session_.WaitForKeyboard("^Resize Map$"));
        ASSERT_TRUE(session_.Keys({"Tab"}));
        ASSERT_TRUE(session_.Type(width));
        ASSERT_TRUE(session_.Keys({"Tab"}));
        ASSERT_TRUE(session_.Type(height));
        ASSERT_TRUE(session_.Keys({"Return"}));
        ASSERT_TRUE(WaitFor([&] { return !session_.Shows("^Resize Map$"); }));
    }
};

TEST_P(KeyboardResizeTest, TabTypeTabTypeEnterGivesTheTypedSize) {
    ASSERT_TRUE(session_.ChooseFile("t", "l", "sample.td"));
    ResizeByKeys("7", "9");
    EXPECT_TRUE(WaitFor([&] { return MapShows(7, 9); }));
    ResizeByKeys("3", "2");
    EXPECT_TRUE(WaitFor([&] { return MapShows(3, 2); }));
}

INSTANTIATE_TEST_SUITE_P(Desktops, KeyboardResizeTest,
                         ::testing::Values(DesktopSession::Manager::None, DesktopSession::Manager::Openbox),
                         [](const ::testing::TestParamInfo<DesktopSession::Manager>& info) {
                             return info.param == DesktopSession::Manager::None ? "BareX" : "Openbox";
                         });

}  // namespace
}  // namespace desktop_test
