// The editor on desktops that scale (Qt's scale factor, the X resource Xft.dpi) and as a Wayland
// client of weston: it comes up, loads the samples through its file dialogs, takes a tile
// stamped by mouse where the pointer is, shows it at the desktop's scale, saves it and ends.
#include "DesktopSession.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace desktop_test {
namespace {

using Display = DesktopSession::Display;

// The palette's first tile of its second row, water in the samples.
constexpr int kWaterTile = 16;
constexpr int kStampColumn = 3;
constexpr int kStampRow = 2;

std::vector<unsigned char> FileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A .map file's tile index at a cell: a 4-byte header of the two sides, then 4-byte cells.
int TileAt(const std::vector<unsigned char>& map, int column, int row) {
    const int width = map[0] | map[1] << 8;
    const std::size_t at = 4 + (static_cast<std::size_t>(row) * width + column) * 4;
    return map[at] | map[at + 1] << 8;
}

// The mean of each channel over a box.
std::vector<double> MeanColour(const ScreenShot& shot, const Box& box) {
    std::vector<double> sum(3, 0);
    for (int y = box.top; y < box.top + box.height; ++y)
        for (int x = box.left; x < box.left + box.width; ++x)
            for (int c = 0; c < 3; ++c) sum[c] += shot.rgb[(static_cast<std::size_t>(y) * shot.width + x) * 3 + c];
    for (double& each : sum) each /= static_cast<double>(box.width) * box.height;
    return sum;
}

// Whether the box is drawn in squares of 2 × 2 device pixels of one colour, lined up with its
// top-left corner or one device pixel beside it (the window's place on the screen decides).
bool InSquaresOfTwo(const ScreenShot& shot, const Box& box) {
    const auto squares = [&](int dx, int dy) {
        for (int y = box.top + dy; y < box.top + box.height - 1; y += 2)
            for (int x = box.left + dx; x < box.left + box.width - 1; x += 2)
                if (!SamePixels(shot, {x, y, 1, 1}, shot, {x + 1, y, 1, 1}) ||
                    !SamePixels(shot, {x, y, 1, 1}, shot, {x, y + 1, 1, 1}) ||
                    !SamePixels(shot, {x, y, 1, 1}, shot, {x + 1, y + 1, 1, 1}))
                    return false;
        return true;
    };
    return squares(0, 0) || squares(1, 0) || squares(0, 1) || squares(1, 1);
}

// Whether box `a` of one screen shows the pixels of box `b` of another, give or take a device
// pixel where the boxes were found.
bool ShowsSamePixels(const ScreenShot& one, const Box& a, const ScreenShot& other, const Box& b) {
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx)
            if (SamePixels(one, {a.left + dx, a.top + dy, a.width, a.height}, other, b)) return true;
    return false;
}

class ScaledDesktopTest : public ::testing::TestWithParam<Display> {
protected:
    ScaledDesktopTest()
        : session_(GetParam() == Display::Weston ? DesktopSession::Manager::None : DesktopSession::Manager::Openbox,
                   GetParam()) {}

    // A tile's box on screen in device pixels, at a view's client corner and tile offset.
    Box TileBox(const Box& client, int column, int row) const {
        const double scale = session_.Scale();
        const auto device = [scale](int logical) { return static_cast<int>(std::lround(logical * scale)); };
        const int left = device(column * 32), top = device(row * 32);
        return {client.left + left, client.top + top, device((column + 1) * 32) - left, device((row + 1) * 32) - top};
    }

    // A tile's box without its edges, where the palette draws the lines between its tiles.
    static Box Inner(const Box& box) { return {box.left + 2, box.top + 2, box.width - 4, box.height - 4}; }

    void Centre(const Box& box) { ASSERT_TRUE(session_.Click(box.left + box.width / 2, box.top + box.height / 2)); }

    DesktopSession session_;
};

TEST_P(ScaledDesktopTest, StampedTileShowsAtTheDesktopsScaleAndIsSaved) {
    ASSERT_TRUE(session_.Started()) << "the display, weston or the editor did not come up";
    const std::vector<Box> boxes = session_.Screen().BlackBoxes();
    ASSERT_GE(boxes.size(), 3u);
    // Map and Thumb side by side at the top, Tile below.
    const Box map = boxes[0], palette = boxes[2];
    ASSERT_TRUE(session_.ChooseFile("t", "l", "sample.td"));
    ASSERT_TRUE(session_.ChooseFile("m", "l", "sample.map"));
    ASSERT_TRUE(WaitFor([&] {
        const ScreenShot shot = session_.Screen();
        return shot.ColouredShare(map) > 0.9 && shot.ColouredShare(palette) > 0.5;
    }));

    const Box water = TileBox(palette, kWaterTile % 16, kWaterTile / 16);
    const Box cell = TileBox(map, kStampColumn, kStampRow);
    // The palette shows its selection brightened: the tile as it looks before it is picked.
    const ScreenShot unpicked = session_.Screen();
    Centre(water);
    Centre(cell);
    // The preview under the pointer, brightened, leaves the stamped cell for another.
    const Box away = TileBox(map, kStampColumn + 4, kStampRow + 4);
    ASSERT_TRUE(session_.Xdo({"mousemove", std::to_string(away.left + 4), std::to_string(away.top + 4)}));
    const std::vector<double> want = MeanColour(unpicked, Inner(water));
    const auto showsWater = [&] {
        const std::vector<double> got = MeanColour(session_.Screen(), Inner(cell));
        for (int c = 0; c < 3; ++c)
            if (std::abs(want[c] - got[c]) > 4) return false;
        return true;
    };
    EXPECT_TRUE(WaitFor(showsWater));
    if (session_.Scale() == 2) {
        const ScreenShot shot = session_.Screen();
        EXPECT_TRUE(ShowsSamePixels(shot, Inner(cell), unpicked, Inner(water)));
        EXPECT_TRUE(InSquaresOfTwo(shot, cell));
    }

    ASSERT_TRUE(session_.ChooseFile("m", "s", "stamped"));
    const std::filesystem::path saved = std::filesystem::path(session_.Work()) / "stamped.map";
    ASSERT_TRUE(WaitFor([&] { return std::filesystem::exists(saved); }));
    ASSERT_TRUE(session_.ChooseMenu("a", "Return"));
    EXPECT_EQ(session_.WaitForExit(), 0);
    const std::vector<unsigned char> before = FileBytes(std::filesystem::path(session_.Work()) / "sample.map");
    std::vector<unsigned char> after = FileBytes(saved);
    ASSERT_EQ(after.size(), before.size());
    EXPECT_EQ(TileAt(after, kStampColumn, kStampRow), kWaterTile);
    // Nothing else changed.
    const std::size_t at = 4 + (static_cast<std::size_t>(kStampRow) * (before[0] | before[1] << 8) + kStampColumn) * 4;
    std::copy(before.begin() + static_cast<std::ptrdiff_t>(at), before.begin() + static_cast<std::ptrdiff_t>(at + 2),
              after.begin() + static_cast<std::ptrdiff_t>(at));
    EXPECT_EQ(after, before);
}

INSTANTIATE_TEST_SUITE_P(Desktops, ScaledDesktopTest,
                         ::testing::Values(Display::ScaleFactor2, Display::XftDpi144, Display::Weston),
                         [](const ::testing::TestParamInfo<Display>& info) {
                             switch (info.param) {
                             case Display::ScaleFactor2: return "ScaleFactor2";
                             case Display::XftDpi144: return "XftDpi144";
                             default: return "Weston";
                             }
                         });

}  // namespace
}  // namespace desktop_test
