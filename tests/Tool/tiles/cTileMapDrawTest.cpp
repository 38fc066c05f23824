/*
 * Draws parts of a tile map onto a target picture and checks single pixels to see which cell, if
 * any, shows there. The fixture numbers the cells so that a pixel's colour identifies its cell,
 * and fills the target with a marker so that untouched pixels can be told from cleared ones. A
 * test loads the tiles, calls Draw, then passes a list of probes that are compared with the tile
 * pictures the map itself hands out. Loading is a separate step because some tests draw without
 * tiles.
 */
#include "Tool/map/cTileMap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Tool/tiles/AssertionLog.h"
#include "Tool/tiles/DisplayTest.h"
#include "Tool/tiles/TileTestFiles.h"
#include "support/TestRects.h"

namespace {

using test_support::MakeRect;

// Must differ from 0, the colour Draw clears with, or the two kinds of background could not be
// told apart.
constexpr WORD kMarker = 0x1234;

// What a probed target pixel must show.
constexpr int kUntouched = -1;  // the marker the target was filled with
constexpr int kCleared = -2;    // colour 0 from the fill

// The two special values are negative, so they cannot collide with a row, which runs from 0 to 9.
struct Probe {
    int x;
    int y;
    int row;  // the cell whose tile shows there, or kUntouched or kCleared
    int column = 0;
};

// A 10 x 10 map whose cell (row, column) names tile row * 10 + column of 100 tiles that each
// have a colour of their own, and a 400 x 400 target filled with the marker.
class TileMapDrawTest : public DisplayTest {
protected:
    void SetUp() override {
        DisplayTest::SetUp();
        // At 32 pixels a tile, 320 x 320 gives ten rows of ten tiles, numbered just as the cells
        // are, so the drawn map looks like the sheet itself.
        folder.WriteBlockBitmap("sheet.bmp", 320, 320);
        folder.WriteText("sheet.td", "PictureCount = 1\nPicture[0] = sheet.bmp\n");
        ASSERT_TRUE(map.CreateMap(10, 10));
        for (int row = 0; row < 10; ++row) {
            for (int column = 0; column < 10; ++column) map.SetTile(row, column, row * 10 + column);
        }
        target = &MakeTarget(400, 400);
        ASSERT_TRUE(target->ColorFill(nullptr, kMarker));
    }

    void TearDown() override {
        // The map is a member and outlives TearDown, so its tiles are released before the base
        // class tears down.
        map.ReleaseTileSet();
        DisplayTest::TearDown();
    }

    void LoadTiles() { ASSERT_TRUE(map.LoadTileSet("sheet.td")); }

    WORD Expected(const Probe& probe) {
        if (probe.row == kUntouched) return kMarker;
        if (probe.row == kCleared) return 0;
        // Reads the tile's top-left pixel wherever the probe lies in the tile, which works because
        // a tile has a single colour. The tiles must be loaded and the cell must name one of them,
        // as the picture is used without a null check.
        return map.GetCellPicture(probe.row, probe.column)->ReadPixel16(0, 0);
    }

    void ExpectProbes(const std::vector<Probe>& probes) {
        for (const Probe& probe : probes) {
            SCOPED_TRACE(testing::Message() << "pixel (" << probe.x << ", " << probe.y << ")");
            EXPECT_EQ(Pixel(*target, probe.x, probe.y), Expected(probe));
        }
    }

    WorkFolder folder;
    cTileMap map;
    cPicture* target = nullptr;
};

TEST_F(TileMapDrawTest, PlacesTheFirstTileAndFillsOnlyWhenTheSourceIsClipped) {
    LoadTiles();
    // Tiles are drawn whole. In the first case x = 40 is 8 pixels into column 1, so that column
    // starts at -8; the right edge 140 lies in column 4, which ends at map pixel 160, so 160 - 40
    // = 120 is the first untouched x. A right edge is itself part of the source: 64 draws column
    // 2, and 320 already lies outside the map and triggers the fill.
    const struct {
        const char* title;
        cRect source;
        int x;
        int y;
        std::vector<Probe> probes;
    } cases[] = {
        {"inside the map: columns 1 to 4 and rows 2 to 5, the first tile at (-8, -6)",
         MakeRect(40, 70, 140, 170), 0, 0,
         {{0, 0, 2, 1}, {23, 25, 2, 1}, {24, 0, 2, 2}, {119, 121, 5, 4}, {120, 10, kUntouched}, {10, 122, kUntouched}}},
        {"left of the map: drawing starts at map pixel 0, the first tile at (30, 10), the target cleared",
         MakeRect(-20, 0, 100, 100), 10, 10,
         {{29, 10, kCleared}, {30, 10, 0, 0}, {62, 42, 1, 1}, {157, 137, 3, 3}, {158, 10, kCleared}, {390, 390, kCleared}}},
        {"left of the target: left becomes 20, the first tile at (-20, 5), nothing cleared",
         MakeRect(0, 0, 100, 100), -20, 5,
         {{11, 5, 0, 0}, {12, 5, 0, 1}, {0, 4, kUntouched}, {107, 132, 3, 3}, {108, 5, kUntouched}, {107, 133, kUntouched}}},
        {"the whole map: the right edge equals the map's width, so the target is cleared first",
         MakeRect(0, 0, 320, 320), 0, 0,
         {{0, 0, 0, 0}, {319, 319, 9, 9}, {320, 0, kCleared}, {0, 320, kCleared}}},
        {"one pixel less on each side is inside the map: nothing cleared",
         MakeRect(0, 0, 319, 319), 0, 0,
         {{0, 0, 0, 0}, {319, 319, 9, 9}, {320, 0, kUntouched}, {0, 320, kUntouched}}},
        {"a right edge on a tile boundary draws the column starting there",
         MakeRect(0, 0, 64, 32), 0, 0,
         {{70, 40, 1, 2}, {96, 0, kUntouched}, {0, 64, kUntouched}}},
        {"above the map: the first row at the destination, the top edge clipped",
         MakeRect(32, -8, 96, 64), 0, 0,
         {{0, 7, kCleared}, {0, 8, 0, 1}, {63, 39, 0, 2}, {0, 40, 1, 1}}},
        {"beyond the map's right edge: nothing but the fill",
         MakeRect(400, 0, 500, 100), 0, 0,
         {{0, 0, kCleared}, {200, 200, kCleared}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        // The cases share one target, so the marker is restored before each draw.
        ASSERT_TRUE(target->ColorFill(nullptr, kMarker));
        EXPECT_TRUE(map.Draw(*target, c.x, c.y, c.source, true));
        ExpectProbes(c.probes);
    }
}

TEST_F(TileMapDrawTest, DrawsNothingWithoutTilesOrWithoutTheDrawFlag) {
    // This source reaches left of the map, which would clear the target if tiles were loaded. The
    // marker surviving shows that Draw gives up before the fill.
    EXPECT_FALSE(map.Draw(*target, 0, 0, MakeRect(-20, 0, 100, 100), true));
    ExpectProbes({{0, 0, kUntouched}, {50, 50, kUntouched}});
    LoadTiles();
    // Without the flag Draw reports success but skips the fill as well as the tiles.
    EXPECT_TRUE(map.Draw(*target, 10, 10, MakeRect(-20, 0, 100, 100), false));
    ExpectProbes({{0, 0, kUntouched}, {50, 50, kUntouched}});
}

TEST_F(TileMapDrawTest, SkipsCellsThatNameNoTile) {
    LoadTiles();
    // Tile numbers run from 0 to 99, so 100 is the first that names nothing, and 65535 is the
    // largest 16-bit value. Draw passes over such cells and still succeeds.
    map.SetTile(0, 0, 100);
    map.SetTile(0, 2, 65535);
    EXPECT_TRUE(map.Draw(*target, 0, 0, MakeRect(0, 0, 96, 32), true));
    ExpectProbes({{5, 5, kUntouched}, {40, 5, 0, 1}, {70, 5, kUntouched}});
}

TEST_F(TileMapDrawTest, AMapWithoutCellsDrawsNoCell) {
    LoadTiles();
    // A freed map leaves the target as it was, while the map below, which never had cells, clears
    // it. The target is not refilled in between, so the 0 found later comes from the second Draw.
    map.Free();
    EXPECT_TRUE(map.Draw(*target, 0, 0, MakeRect(0, 0, 100, 100), true));
    ExpectProbes({{5, 5, kUntouched}});
    cTileMap empty;
    ASSERT_TRUE(empty.LoadTileSet("sheet.td"));
    EXPECT_TRUE(empty.Draw(*target, 0, 0, MakeRect(0, 0, 100, 100), true));
    ExpectProbes({{5, 5, kCleared}});
    // TearDown releases the tiles of the fixture's map alone, so this local map releases its own.
    empty.ReleaseTileSet();
}

TEST_F(TileMapDrawTest, TilePicturesComeFromTheTileSet) {
    LoadTiles();
    // Held by reference, so the count read after ReleaseTileSet is that of the map's own set.
    cTileSet& tiles = map.GetTileSet();
    ASSERT_EQ(tiles.GetCount(), 100);
    EXPECT_EQ(map.GetTilePicture(42), tiles.GetTile(42));
    EXPECT_EQ(map.GetTilePicture(100), nullptr);
    EXPECT_EQ(map.GetTilePicture(-1), nullptr);
    // Cell (3, 7) names tile 3 * 10 + 7 = 37.
    EXPECT_EQ(map.GetCellPicture(3, 7), tiles.GetTile(37));
    map.ReleaseTileSet();
    EXPECT_EQ(tiles.GetCount(), 0);
    EXPECT_EQ(map.GetCellPicture(3, 7), nullptr);
}

TEST_F(TileMapDrawTest, AFailedTileSetLoadRaisesItsAssertionAndKeepsTheTiles) {
    LoadTiles();
    AssertionLog log;
    EXPECT_FALSE(map.LoadTileSet("no-such.td"));
#ifndef NDEBUG
    // The assertion is logged just in builds without NDEBUG; the failed return and the kept tiles
    // are checked in both kinds.
    EXPECT_EQ(log.Entries(), std::vector<std::string>{"Tool/cTileMap: !\"Unable to load TileSet file.\""});
#endif
    EXPECT_EQ(map.GetTileSet().GetCount(), 100);
}

}  // namespace
