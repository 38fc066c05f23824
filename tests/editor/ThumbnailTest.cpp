// The thumbnail in every display format: each pixel is the top-left pixel of its cell's tile,
// as the map view shows that tile, with the edge tiles' next pixels one column and one row
// beyond the map, cells without a tile letting the squares before them show, black where no
// square does and black beyond.
#include "EditorFixture.h"

#include "Tool/map/cTileMap.h"

#include <vector>

namespace editor_test {
namespace {

struct Format {
    const char* name;
    testing_display::Format format;
    std::uint32_t outlineFlip;  // of a pixel as the window shows it; no outline on palettes
};

void PrintTo(const Format& format, std::ostream* out) { *out << format.name; }

using ThumbnailTest = FormatFixture<Format>;

// Pixel (x, y) of the tile of map cell (row, column) as the unscrolled map view shows it.
std::uint32_t MapViewPixel(int row, int column, int x, int y) {
    return testing_window::ClientPixel(MapView(), column * kTile + x, row * kTile + y);
}

TEST_P(ThumbnailTest, ShowsOnePixelPerCellAndTheEdgeTilesBeyond) {
    LoadSampleTiles();
    // An 8 x 8 map lies wholly inside the map view, which shows every tile whole.
    script_.Then([] {
        ASSERT_TRUE(Map().Resize(8, 8));
        for (int row = 0; row < 8; ++row)
            for (int column = 0; column < 8; ++column) Map().SetTile(row, column, (row * 8 + column) % 128);
        Map().SetTile(3, 4, 500);  // names no tile
        Map().SetTile(5, 1, 500);  // left and own square missing
        Map().SetTile(5, 2, 500);
        for (const int cell : {6 * 8 + 5, 6 * 8 + 4, 5 * 8 + 5}) Map().SetTile(cell / 8, cell % 8, 500);  // all but above-left
        for (const int cell : {0, 1, 8, 9}) Map().SetTile(cell / 8, cell % 8, 500);  // none over pixel (1, 1)
        InvalidateRect(MapView(), nullptr, TRUE);
        InvalidateRect(Thumb(), nullptr, TRUE);
    }).Then([] {
        EXPECT_EQ(ThumbPixel(2, 1, GetParam().outlineFlip), MapViewPixel(1, 2, 0, 0));
        EXPECT_EQ(ThumbPixel(7, 6, GetParam().outlineFlip), MapViewPixel(6, 7, 0, 0));
        EXPECT_EQ(ThumbPixel(4, 3, GetParam().outlineFlip), MapViewPixel(3, 3, 1, 0)) << "the left square shows";
        EXPECT_EQ(ThumbPixel(2, 5, GetParam().outlineFlip), MapViewPixel(4, 2, 0, 1)) << "the square above shows";
        EXPECT_EQ(ThumbPixel(5, 6, GetParam().outlineFlip), MapViewPixel(5, 4, 1, 1)) << "the one above-left shows";
        EXPECT_EQ(ThumbPixel(8, 0, GetParam().outlineFlip), MapViewPixel(0, 7, 1, 0));
        EXPECT_EQ(ThumbPixel(0, 8, GetParam().outlineFlip), MapViewPixel(7, 0, 0, 1));
        EXPECT_EQ(ThumbPixel(8, 8, GetParam().outlineFlip), MapViewPixel(7, 7, 1, 1));
        EXPECT_EQ(ThumbPixel(1, 1, GetParam().outlineFlip), ThumbPixel(50, 50, GetParam().outlineFlip))
            << "no square: black, whatever the view showed there before";
        EXPECT_EQ(ThumbPixel(9, 0, GetParam().outlineFlip), ThumbPixel(50, 50, GetParam().outlineFlip));
        EXPECT_EQ(ThumbPixel(0, 9, GetParam().outlineFlip), ThumbPixel(50, 50, GetParam().outlineFlip));
    });
    Exit();
    EXPECT_EQ(RunEditor(), 0);
}

// The map reaches past both edges of the thumbnail, so whole rows of cells lie under it, some
// of them with cells that name no tile; scrolling moves the pixels by the scrolled cells.
TEST_P(ThumbnailTest, AMapWiderThanTheViewShowsEachCellAndScrollsWithIt) {
    constexpr int kSeen = 24;  // side of the thumbnail square compared before and after scrolling
    std::vector<std::uint32_t> unscrolled;
    LoadSampleTiles();
    ResizeTo("200", "150");
    script_.Then([] {
        for (int row = 0; row < 150; ++row)
            for (int column = 0; column < 200; ++column) Map().SetTile(row, column, (row * 8 + column) % 128);
        for (const int cell : {3 * 8 + 4, 5 * 8 + 1, 5 * 8 + 2, 6 * 8 + 5, 6 * 8 + 4, 5 * 8 + 5})
            Map().SetTile(cell / 8, cell % 8, 500);
        InvalidateRect(MapView(), nullptr, TRUE);
        InvalidateRect(Thumb(), nullptr, TRUE);
    }).Then([&unscrolled] {
        for (int row = 0; row < 9; ++row)
            for (int column = 0; column < 12; ++column) {
                if (Map().CellAt(row, column)->tileIndex >= 128) continue;
                EXPECT_EQ(ThumbPixel(column, row, GetParam().outlineFlip), MapViewPixel(row, column, 0, 0))
                    << "cell " << row << ", " << column;
            }
        EXPECT_EQ(ThumbPixel(4, 3, GetParam().outlineFlip), MapViewPixel(3, 3, 1, 0)) << "the left square shows";
        EXPECT_EQ(ThumbPixel(2, 5, GetParam().outlineFlip), MapViewPixel(4, 2, 0, 1)) << "the square above shows";
        EXPECT_EQ(ThumbPixel(5, 6, GetParam().outlineFlip), MapViewPixel(5, 4, 1, 1)) << "the one above-left shows";
        for (int y = 0; y < kSeen; ++y)
            for (int x = 0; x < kSeen; ++x) unscrolled.push_back(ThumbPixel(x, y, GetParam().outlineFlip));
        ASSERT_TRUE(testing_window::DragThumb(Thumb(), SB_HORZ, 5));
        ASSERT_TRUE(testing_window::DragThumb(Thumb(), SB_VERT, 3));
    }).Then([&unscrolled] {
        const int dx = GetScrollPos(Thumb(), SB_HORZ);
        const int dy = GetScrollPos(Thumb(), SB_VERT);
        ASSERT_GT(dx, 0);
        ASSERT_GT(dy, 0);
        // The first client row and column have no squares above or left of them to show.
        for (int y = dy + 1; y < kSeen; ++y)
            for (int x = dx + 1; x < kSeen; ++x)
                EXPECT_EQ(ThumbPixel(x - dx, y - dy, GetParam().outlineFlip), unscrolled[y * kSeen + x])
                    << "map pixel " << x << ", " << y;
    });
    Exit();
    EXPECT_EQ(RunEditor(), 0);
}

INSTANTIATE_TEST_SUITE_P(Formats, ThumbnailTest,
                         ::testing::Values(Format{"Rgb565", testing_display::Format::Rgb565, kOutlineFlip565},
                                           Format{"Rgb555", testing_display::Format::Rgb555, 0x848484},
                                           Format{"Indexed8", testing_display::Format::Indexed8, 0},
                                           Format{"Indexed4", testing_display::Format::Indexed4, 0},
                                           Format{"Rgb32", testing_display::Format::Rgb32, 0x808080}),
                         [](const ::testing::TestParamInfo<Format>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace editor_test
