// The built editor on a virtual desktop, with and without a window manager, driven by mouse and
// keyboard as a person drives it and checked on the screen.
#include "DesktopSession.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "support/TestFiles.h"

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
        ViewBoxes views;
        ASSERT_TRUE(FindEmptyViews(session_, views)) << "Xvfb, openbox or the editor did not come up";
        map_ = views.map;
        thumb_ = views.thumb;
        tile_ = views.tile;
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

    // Turns the wheel at (x, y) with Ctrl held, `notches` away from the user (towards when
    // negative).
    bool CtrlWheel(int x, int y, int notches) const {
        return session_.Xdo({"mousemove", std::to_string(x), std::to_string(y), "keydown", "ctrl", "click", "--repeat",
                             std::to_string(std::abs(notches)), "--delay", "100", notches > 0 ? "4" : "5", "keyup",
                             "ctrl"});
    }

    // Whether the square of `side` pixels at (x, y) of `shot` shows the square of `side` / `scale`
    // pixels at (fromX, fromY) of `from` with each pixel made a square of `scale`.
    static bool ShowsEnlarged(const ScreenShot& shot, int x, int y, int side, const ScreenShot& from, int fromX,
                              int fromY, int scale) {
        for (int dy = 0; dy < side; ++dy)
            for (int dx = 0; dx < side; ++dx)
                if (shot.At(x + dx, y + dy) != from.At(fromX + dx / scale, fromY + dy / scale)) return false;
        return true;
    }

    DesktopSession session_;
    Box map_;
    Box thumb_;
    Box tile_;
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
    // tool row over the view's content; its system menu restores the view.
    const ScreenShot maximised = session_.Screen();
    // The content is the first tall coloured band (the window manager's caption is a thin one).
    int content = 0;
    while (content < map_.top && maximised.ColouredShare({200, content, 800, 100}) < 0.9) ++content;
    ASSERT_LT(content, map_.top);
    ASSERT_TRUE(session_.ClickMenu(8, content - kToolRow - 10, "r"));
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
    // The bar lies along the workspace's bottom edge, above the status bar, inside the screen
    // (the window manager's frame borders the screen's left edge).
    const auto pixel = [&](int x, int y) { return &before.rgb[(static_cast<std::size_t>(y) * before.width + x) * 3]; };
    int bottom = before.height - 40;
    while (bottom < before.height - 1 && std::equal(workspace.begin(), workspace.end(), pixel(before.width - 40, bottom))) ++bottom;
    EXPECT_TRUE(WaitFor([&] {
        const ScreenShot shot = session_.Screen();
        for (int y = bottom - 40; y < bottom; ++y)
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
    // The maximised view's icon sits at the left of the main window's menu bar, above the tool
    // row over its content.
    ASSERT_TRUE(session_.ClickMenu(8, maximised.top - kToolRow - 10, "r"));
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

TEST_F(DesktopTest, DialogsOpenedAndCancelledLeaveOnlyTheLayoutInTheHomeFolder) {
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
    // The only file: the views' layout, which the editor keeps as it ends.
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(session_.Home()))
        if (!entry.is_directory()) files.push_back(entry.path().lexically_relative(session_.Home()));
    EXPECT_EQ(files, std::vector<std::filesystem::path>{".config/zarn-map-editor/layout"});
}

// Loads are remembered in the editor's own configuration folder, beside the views' layout, and
// nowhere else in the home folder; Map > Recent > Clear List, chosen from the keyboard, empties
// the maps' list.
TEST_F(DesktopTest, RecentFilesLiveInTheEditorsConfigurationFolderAlone) {
    LoadSamples();
    const std::string list = session_.Home() + "/.config/zarn-map-editor/recent";
    const std::string work = std::filesystem::canonical(session_.Work()).string();
    ASSERT_TRUE(WaitFor([&] { return std::filesystem::exists(list); }));
    ASSERT_TRUE(session_.ChooseMenu("m", "e", "c"));
    EXPECT_TRUE(WaitFor([&] { return test_support::ReadText(list) == "tile " + work + "/sample.td\n"; }))
        << test_support::ReadText(list);
    ASSERT_TRUE(session_.ChooseMenu("a", "Return"));
    EXPECT_EQ(session_.WaitForExit(), 0);
    std::vector<std::string> written;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(session_.Home()))
        written.push_back(std::filesystem::relative(entry.path(), session_.Home()).string());
    std::sort(written.begin(), written.end());
    EXPECT_EQ(written, (std::vector<std::string>{".config", ".config/zarn-map-editor", ".config/zarn-map-editor/layout",
                                                 ".config/zarn-map-editor/recent"}));
}

// Ctrl+wheel zooms about the pointer: the cell under it, (4, 6) of the sample map, is under it
// at 200 % as a square of 64 pixels, and again at 100 % as it was.
TEST_F(DesktopTest, CtrlWheelKeepsTheCellUnderThePointer) {
    LoadSamples();
    ASSERT_TRUE(WaitFor([&] { return session_.Screen().ColouredShare(map_) > 0.9; }));
    const ScreenShot before = session_.Screen();
    const int cellX = map_.left + 6 * kTile, cellY = map_.top + 4 * kTile;
    const int x = cellX + 10, y = cellY + 12;
    ASSERT_TRUE(CtrlWheel(x, y, 1));
    const int zoomedX = map_.left + (x - map_.left) / 64 * 64, zoomedY = map_.top + (y - map_.top) / 64 * 64;
    EXPECT_TRUE(WaitFor([&] { return ShowsEnlarged(session_.Screen(), zoomedX, zoomedY, 64, before, cellX, cellY, 2); }));
    ASSERT_TRUE(CtrlWheel(x, y, -1));
    EXPECT_TRUE(WaitFor([&] { return ShowsEnlarged(session_.Screen(), cellX, cellY, kTile, before, cellX, cellY, 1); }));
}

// A click stamps the palette's tile into the cell under the pointer at 200 % and at 25 %, as
// the saved map shows.
TEST_F(DesktopTest, ClickAt200And25PercentStampsTheCellUnderThePointer) {
    LoadSamples();
    constexpr int kPalettePitch = 33, kStamped = 20;  // palette column 4, row 1
    ASSERT_TRUE(session_.Click(tile_.left + 4 * kPalettePitch + 5, tile_.top + kPalettePitch + 5));
    // 200 % about cell (4, 6), which stays under the pointer.
    const int x = map_.left + 6 * kTile + 10, y = map_.top + 4 * kTile + 12;
    ASSERT_TRUE(CtrlWheel(x, y, 1));
    ASSERT_TRUE(session_.Click(x, y));
    // 25 %: the whole map fits, so the view goes back to the map's corner; 8-pixel cells.
    const int x25 = map_.left + 100, y25 = map_.top + 60;
    ASSERT_TRUE(CtrlWheel(x25, y25, -3));
    ASSERT_TRUE(session_.Click(x25, y25));
    ASSERT_TRUE(session_.ChooseFile("m", "s", "out.map"));

    const auto cells = [](const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::vector<int> indices;
        for (std::size_t at = 4; at + 4 <= bytes.size(); at += 4) indices.push_back(bytes[at] | bytes[at + 1] << 8);
        return indices;
    };
    std::vector<int> expected = cells(session_.Work() + "/sample.map");
    ASSERT_EQ(expected.size(), static_cast<std::size_t>(kSampleWidth * kSampleHeight));
    expected[4 * kSampleWidth + 6] = kStamped;
    expected[(60 / 8) * kSampleWidth + 100 / 8] = kStamped;
    EXPECT_TRUE(WaitFor([&] { return cells(session_.Work() + "/out.map") == expected; }));
}

// At 50 % each pixel is the mean of the 2 × 2 pixels the tiles show at 100 %, to the display's
// 5-6-5 step.
TEST_F(DesktopTest, HalfSizeShowsTheMeanOfEachTwoByTwo) {
    LoadSamples();
    ASSERT_TRUE(WaitFor([&] { return session_.Screen().ColouredShare(map_) > 0.9; }));
    const ScreenShot actual = session_.Screen();
    ASSERT_TRUE(CtrlWheel(map_.left + 20, map_.top + 20, -1));
    const auto near = [](std::uint32_t shown, const std::uint32_t (&square)[4], int shift, int step) {
        int sum = 0;
        for (std::uint32_t pixel : square) sum += pixel >> shift & 0xFF;
        return std::abs(static_cast<int>(shown >> shift & 0xFF) - sum / 4) <= step;
    };
    EXPECT_TRUE(WaitFor([&] {
        const ScreenShot half = session_.Screen();
        for (int y = 0; y < map_.height / 2; ++y)
            for (int x = 0; x < map_.width / 2; ++x) {
                const int fromX = map_.left + 2 * x, fromY = map_.top + 2 * y;
                const std::uint32_t square[4] = {actual.At(fromX, fromY), actual.At(fromX + 1, fromY),
                                                 actual.At(fromX, fromY + 1), actual.At(fromX + 1, fromY + 1)};
                const std::uint32_t shown = half.At(map_.left + x, map_.top + y);
                if (!near(shown, square, 16, 8) || !near(shown, square, 8, 4) || !near(shown, square, 0, 8)) return false;
            }
        return true;
    }));
}

// How the grid and the thumbnail's outline change a pixel of the 5-6-5 display on the screen:
// the top bit of each channel flipped, widened to 8 bits by bit replication.
constexpr std::uint32_t kLineFlip = 0x848284;

// Ctrl+G lays one-pixel lines along the cells' left and top edges over the tiles.
TEST_F(DesktopTest, CtrlGDrawsTheGridAlongTheCellEdges) {
    LoadSamples();
    ASSERT_TRUE(WaitFor([&] { return session_.Screen().ColouredShare(map_) > 0.9; }));
    const ScreenShot before = session_.Screen();
    ASSERT_TRUE(session_.Xdo({"mousemove", std::to_string(map_.left + 5), std::to_string(map_.top + 5)}));
    ASSERT_TRUE(session_.Keys({"ctrl+g"}));
    EXPECT_TRUE(WaitFor([&] {
        const ScreenShot grid = session_.Screen();
        for (int i = 1; i < kTile; ++i) {
            const int x = map_.left + kTile, y = map_.top + kTile;
            if ((grid.At(x, map_.top + 2 * kTile + i) ^ before.At(x, map_.top + 2 * kTile + i)) != kLineFlip) return false;
            if ((grid.At(map_.left + 2 * kTile + i, y) ^ before.At(map_.left + 2 * kTile + i, y)) != kLineFlip) return false;
            if (grid.At(x + 1, map_.top + 2 * kTile + i) != before.At(x + 1, map_.top + 2 * kTile + i)) return false;
        }
        return true;
    }));
}

// A middle-button drag moves the map with the pointer, a cell at a time, and the thumbnail's
// outline of the view moves with it.
TEST_F(DesktopTest, MiddleDragPansTheMapAndTheThumbnailOutlineFollows) {
    LoadSamples();
    ASSERT_TRUE(WaitFor([&] { return session_.Screen().ColouredShare(map_) > 0.9; }));
    const ScreenShot before = session_.Screen();
    const int x = map_.left + 200, y = map_.top + 150;
    ASSERT_TRUE(session_.Xdo({"mousemove", std::to_string(x), std::to_string(y), "mousedown", "2", "mousemove",
                              std::to_string(x - kTile), std::to_string(y - 10), "sleep", "0.1", "mousemove",
                              std::to_string(x - 2 * kTile - 5), std::to_string(y - kTile), "sleep", "0.1", "mouseup", "2"}));
    // The view now starts at cell (1, 2), and the outline's left edge at column 2.
    EXPECT_TRUE(WaitFor([&] {
        const ScreenShot panned = session_.Screen();
        const int row = thumb_.top + 5;
        return ShowsEnlarged(panned, map_.left, map_.top, kTile, before, map_.left + 2 * kTile, map_.top + kTile, 1) &&
               (panned.At(thumb_.left, row) ^ before.At(thumb_.left, row)) == kLineFlip &&
               (panned.At(thumb_.left + 2, row) ^ before.At(thumb_.left + 2, row)) == kLineFlip;
    }));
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
