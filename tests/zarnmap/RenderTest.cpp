// zarnmap render: the 24-bit file it writes, its pixels against the tiles, and the picture
// size limit.
#include <gtest/gtest.h>

#include <cstdlib>

#include "ZarnmapFixtures.h"
#include "ZarnmapRun.h"

namespace {

std::uint32_t LittleEndian(const std::vector<std::uint8_t>& bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) value = value << 8 | bytes[at + i];
    return value;
}

// Where the tile of a cell should show and what each of its pixels should be.
void ExpectCellsShowTiles(const Image& image, int width, int height, const std::vector<cMapCell>& cells,
                          const std::function<std::uint32_t(int tile, int u, int v)>& tilePixel, int tileCount) {
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            const int tile = cells[row * width + column].tileIndex;
            int wrong = 0;
            for (int v = 0; v < 32; ++v) {
                for (int u = 0; u < 32; ++u) {
                    const std::uint32_t expected = tile < tileCount ? tilePixel(tile, u, v) : 0;
                    if (image.At(column * 32 + u, row * 32 + v) != expected) ++wrong;
                }
            }
            EXPECT_EQ(wrong, 0) << "cell (" << row << ", " << column << "), tile " << tile;
        }
    }
}

TEST(ZarnmapRender, WritesA24BitFileOfTheTilesWithBlackForCellsWithoutTile) {
    TempFolder folder;
    WriteFixtureTiles(folder);
    WriteFixtureMap(folder);
    const ZarnmapResult result = RunZarnmapIn(folder.Path(), {"render", "tiles.td", "map.map", "out.bmp"});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, "");

    const std::vector<std::uint8_t> bytes = ReadBytes(folder.Path("out.bmp"));
    const int stride = 96 * 3;
    ASSERT_EQ(bytes.size(), 54u + stride * 64);
    EXPECT_EQ(LittleEndian(bytes, 0, 2), 0x4D42u);
    EXPECT_EQ(LittleEndian(bytes, 2, 4), bytes.size());
    EXPECT_EQ(LittleEndian(bytes, 10, 4), 54u);
    EXPECT_EQ(LittleEndian(bytes, 18, 4), 96u);
    EXPECT_EQ(LittleEndian(bytes, 22, 4), 64u);  // positive: bottom-up
    EXPECT_EQ(LittleEndian(bytes, 28, 2), 24u);
    EXPECT_EQ(LittleEndian(bytes, 30, 4), 0u);  // BI_RGB
    // The file's first row is the picture's last: tile 3's bottom-left pixel, blue byte first.
    const std::uint32_t bottomLeft = FixtureTilePixel(3, 0, 31);
    EXPECT_EQ(LittleEndian(bytes, 54, 3), bottomLeft);

    Image image;
    ASSERT_TRUE(LoadImage(folder.Path("out.bmp"), image));
    ASSERT_EQ(image.width, 96);
    ASSERT_EQ(image.height, 64);
    ExpectCellsShowTiles(image, kFixtureMapWidth, kFixtureMapHeight, FixtureCells(), FixtureTilePixel,
                         kFixtureTileCount);
}

// The samples' colours are not all 5-6-5 values: each shows as the display's pixels hold it.
TEST(ZarnmapRender, SamplesShowTheirTilesAsTheDisplayHoldsThem) {
    const std::string samples = std::getenv("ZARN_SAMPLES");
    TempFolder folder;
    const ZarnmapResult result = RunZarnmapIn(samples, {"render", "sample.td", "sample.map", folder.Path("out.bmp")});
    ASSERT_EQ(result.status, 0) << result.err;

    Image sheets[2], image;
    ASSERT_TRUE(LoadImage(samples + "/terrain.bmp", sheets[0]));
    ASSERT_TRUE(LoadImage(samples + "/buildings.bmp", sheets[1]));
    ASSERT_TRUE(LoadImage(folder.Path("out.bmp"), image));
    const std::vector<std::uint8_t> map = ReadBytes(samples + "/sample.map");
    const int width = map[0] | map[1] << 8, height = map[2] | map[3] << 8;
    ASSERT_EQ(image.width, width * 32);
    ASSERT_EQ(image.height, height * 32);
    std::vector<cMapCell> cells;
    for (std::size_t at = 4; at + 4 <= map.size(); at += 4) cells.push_back({static_cast<std::uint16_t>(map[at] | map[at + 1] << 8), 0});

    const int perSheet = (sheets[0].width / 32) * (sheets[0].height / 32);
    const auto tilePixel = [&](int tile, int u, int v) {
        const Image& sheet = sheets[tile / perSheet];
        const int k = tile % perSheet, columns = sheet.width / 32;
        return Through565(sheet.At(k % columns * 32 + u, k / columns * 32 + v));
    };
    ExpectCellsShowTiles(image, width, height, cells, tilePixel, 2 * perSheet);
}

// A descriptor whose pictures yield no tile loads in the editor; every cell is then black.
TEST(ZarnmapRender, TileSetWithoutTilesGivesABlackPicture) {
    TempFolder folder;
    WriteFixtureTiles(folder);
    WriteFixtureMap(folder);
    WriteText(folder.Path("small.td"), "PictureCount = 1\nPicture[0] = c.bmp\n");
    const ZarnmapResult result = RunZarnmapIn(folder.Path(), {"render", "small.td", "map.map", "out.bmp"});
    ASSERT_EQ(result.status, 0) << result.err;
    Image image;
    ASSERT_TRUE(LoadImage(folder.Path("out.bmp"), image));
    EXPECT_EQ(image.pixels, std::vector<std::uint32_t>(96 * 64, 0));
}

TEST(ZarnmapRender, RefusesAPictureLargerThanTheLimit) {
    TempFolder folder;
    WriteFixtureTiles(folder);
    WriteFixtureMap(folder);  // 96 x 64 = 6144 pixels
    WriteMap(folder.Path("large.map"), 600, 600, std::vector<cMapCell>(600 * 600));  // 19200 x 19200
    struct Case {
        std::vector<std::string> options;
        const char* map;
        int status;
        const char* lastLine;
    };
    const Case cases[] = {
        {{"--max-pixels", "6143"}, "map.map", 1,
         "zarnmap: map.map: the map picture would be 96 x 64 = 6144 pixels, more than the limit of 6143 "
         "(raise it with --max-pixels)"},
        {{"--max-pixels=6144"}, "map.map", 0, ""},
        {{}, "large.map", 1,
         "zarnmap: large.map: the map picture would be 19200 x 19200 = 368640000 pixels, more than the limit of "
         "268435456 (raise it with --max-pixels)"},
        // Raised past what the display can hold in one surface: refused all the same.
        {{"--max-pixels", "400000000"}, "large.map", 1, "zarnmap: the 19200 x 19200 map picture could not be made"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lastLine);
        std::vector<std::string> arguments = {"render"};
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());
        arguments.insert(arguments.end(), {"tiles.td", c.map, "out.bmp"});
        std::remove(folder.Path("out.bmp").c_str());
        const ZarnmapResult result = RunZarnmapIn(folder.Path(), arguments);
        EXPECT_EQ(result.status, c.status);
        EXPECT_EQ(result.LastErrorLine(), c.lastLine);
        EXPECT_EQ(FileExists(folder.Path("out.bmp")), c.status == 0);
    }
}

TEST(ZarnmapRender, ReportsAnOutputThatCannotBeWritten) {
    TempFolder folder;
    WriteFixtureTiles(folder);
    WriteFixtureMap(folder);
    const ZarnmapResult result = RunZarnmapIn(folder.Path(), {"render", "tiles.td", "map.map", "no/such/out.bmp"});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "zarnmap: no/such/out.bmp: cannot be written: No such file or directory\n");
}

}  // namespace
