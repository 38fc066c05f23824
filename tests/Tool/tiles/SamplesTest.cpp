// The sample tile set and map in samples/ load together, as the editor loads them from its
// working folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <vector>

#include "Tool/support/cFile.h"
#include "Tool/map/cTileMap.h"
#include "Tool/tiles/DisplayTest.h"
#include "support/TestFiles.h"

namespace {

// Runs each test inside the samples folder, so the sample files open by bare name.
class SamplesTest : public DisplayTest {
protected:
    void SetUp() override {
        DisplayTest::SetUp();
        previous = std::filesystem::current_path();
        std::filesystem::current_path(test_support::SamplesFolder());
    }

    void TearDown() override {
        // The map is a member and outlives TearDown, so its tile pictures are released here,
        // before the base class stops the display.
        map.ReleaseTileSet();
        std::filesystem::current_path(previous);
        DisplayTest::TearDown();
    }

    std::filesystem::path previous;
    cTileMap map;
};

// The tile's pixels, row by row.
std::vector<WORD> TilePixels(cPicture& tile) {
    std::vector<WORD> pixels;
    const BYTE* bits = static_cast<const BYTE*>(tile.Lock(nullptr, DDLOCK_WAIT));
    EXPECT_NE(bits, nullptr);
    // The check above does not end the function, so a failed lock returns here with no pixels and
    // nothing to unlock.
    if (bits == nullptr) return pixels;
    for (int y = 0; y < tile.GetHeight(); ++y) {
        // The pitch counts bytes and can be more than two per pixel of width, so rows are stepped
        // on the byte pointer.
        const WORD* row = reinterpret_cast<const WORD*>(bits + y * tile.GetPitch());
        pixels.insert(pixels.end(), row, row + tile.GetWidth());
    }
    tile.Unlock();
    return pixels;
}

TEST_F(SamplesTest, TheTileSetHoldsDistinctTilesAndTheMapNamesOnlyThem) {
    ASSERT_TRUE(map.LoadTileSet("sample.td"));
    cTileSet& tiles = map.GetTileSet();
    ASSERT_GE(tiles.GetCount(), 64);
    std::set<std::vector<WORD>> distinct;
    // Equal tiles collapse into one entry of the set, so its size matches the count only if no two
    // tiles look the same.
    for (int i = 0; i < tiles.GetCount(); ++i) distinct.insert(TilePixels(*tiles.GetTile(i)));
    EXPECT_EQ(distinct.size(), static_cast<size_t>(tiles.GetCount()));

    cFile file;
    file.SetPath("sample.map");
    ASSERT_TRUE(file.Open(1));
    ASSERT_TRUE(map.Load(file));
    file.Close();
    EXPECT_EQ(map.GetWidth(), 40);
    EXPECT_EQ(map.GetHeight(), 30);
    std::set<int> used;
    for (int row = 0; row < map.GetHeight(); ++row) {
        for (int column = 0; column < map.GetWidth(); ++column) {
            // A cell naming a tile outside the set would have no picture.
            EXPECT_NE(map.GetCellPicture(row, column), nullptr) << row << ", " << column;
            used.insert(map.CellAt(row, column)->tileIndex);
        }
    }
    EXPECT_GE(used.size(), 40u);
}

}  // namespace
