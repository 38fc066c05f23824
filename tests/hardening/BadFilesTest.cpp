// Hostile files through the running editor: each gets its error box and changes nothing else,
// asks for no large block of memory, and afterwards the editor goes on stamping with the tiles
// it had.
#include "editor/EditorFixture.h"

#include "AllocationWatch.h"
#include "support/BmpBuilder.h"
#include "Tool/map/cTileMap.h"
#include "Tool/tiles/cTileSet.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace hardening_test {
namespace {

using namespace editor_test;

// More than any of these loads may ask for at once; a load that believed the header would ask
// for gigabytes.
constexpr std::size_t kModestRequest = 64u << 20;

constexpr int kStampTile = 20;  // palette column 4, row 1

void Put(std::vector<unsigned char>& bytes, std::size_t offset, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes[offset + i] = static_cast<unsigned char>(value >> (8 * i));
}

// A bottom-up 24-bit bitmap of 64 x 32 pixels.
std::vector<unsigned char> Bitmap() {
    return test_support::Bmp24(64, 32, [](int, int) { return 0x5A5A5Au; });
}

std::vector<unsigned char> Truncated() {
    std::vector<unsigned char> bytes = Bitmap();
    bytes.resize(bytes.size() / 2);
    return bytes;
}

std::vector<unsigned char> ClaimingSize(std::uint32_t width, std::uint32_t height) {
    std::vector<unsigned char> bytes = Bitmap();
    Put(bytes, 18, width, 4);
    Put(bytes, 22, height, 4);
    return bytes;
}

std::vector<unsigned char> ClaimingBits(std::uint32_t bits) {
    std::vector<unsigned char> bytes = Bitmap();
    Put(bytes, 28, bits, 2);
    return bytes;
}

std::vector<unsigned char> Text(const std::string& text) { return {text.begin(), text.end()}; }

// Every tile's surface and rectangle.
using TileLayout = std::vector<std::array<std::intptr_t, 5>>;
TileLayout Layout() {
    TileLayout layout;
    for (int i = 0; i < Tiles().GetCount(); ++i) {
        const cRect rect = Tiles().GetTile(i)->GetRect();
        layout.push_back({reinterpret_cast<std::intptr_t>(Tiles().GetTile(i)->GetSurface()), rect.left, rect.top,
                          rect.right, rect.bottom});
    }
    return layout;
}

// What the editor shows and holds before the bad file, to compare with after it.
struct Before {
    TileLayout tiles;
    std::vector<int> cells;
    std::uint32_t palettePixel = 0;
};

class BadFileTest : public EditorFixture {
protected:
    // Steps: the samples' tiles, a few cells set, and what the editor then holds.
    void PrepareWork() {
        LoadSampleTiles();
        script_.Then([this] {
            Map().SetTile(1, 2, 7);
            Map().SetTile(8, 9, 127);
            before_ = {Layout(), CellIndices(), testing_window::ClientPixel(Palette(), 40, 40)};
        });
    }

    // Steps that choose the command and answer its dialog with `path`, watching the loads'
    // allocations, then dismiss the error box the load must show.
    void LoadRefused(UINT command, const std::string& path, const char* error) {
        script_.Then([command] { ASSERT_TRUE(testing_window::ChooseMenu(Main(), command)); })
            .Then([path] {
                ResetLargestRequest();
                ASSERT_TRUE(testing_dialog::AnswerFileDialog(path));
            })
            .Then([error] {
                EXPECT_LT(LargestRequest(), kModestRequest);
                ExpectErrorBox(error);
            });
    }

    // Steps that check the tiles are those of before, then stamp one at cell (5, 5) and see
    // the map view draw it.
    void ExpectToGoOnWorking() {
        script_.Then([this] {
            EXPECT_EQ(Tiles().GetCount(), 128);
            EXPECT_EQ(Layout(), before_.tiles);
            EXPECT_EQ(testing_window::ClientPixel(Palette(), 40, 40), before_.palettePixel);
        });
        const int x = (kStampTile % 16) * kPitch + 5, y = (kStampTile / 16) * kPitch + 5;
        DragInPalette(x, y, x, y);
        const int cellX = 5 * kTile + 10, cellY = 5 * kTile + 10;
        script_.Then([=] { ASSERT_TRUE(testing_window::MoveMouse(MapView(), cellX, cellY)); })
            .Then([=] { ASSERT_TRUE(testing_window::Click(MapView(), cellX, cellY)); })
            .Then([] { ASSERT_TRUE(testing_window::MoveMouse(MapView(), 9 * kTile + 10, 9 * kTile + 10)); })
            .Then([] {
                EXPECT_EQ(Map().CellAt(5, 5)->tileIndex, kStampTile);
                EXPECT_EQ(testing_window::ClientPixel(MapView(), 5 * kTile + 3, 5 * kTile + 5),
                          Expand565(TilePixel(kStampTile, 3, 5)));
            });
    }

    Before before_;
};

struct BadTiles {
    const char* name;
    std::string descriptor;
    std::vector<unsigned char> bitmap;  // bad.bmp, when not empty
};

void PrintTo(const BadTiles& bad, std::ostream* out) { *out << bad.name; }

class BadTileFileTest : public BadFileTest, public ::testing::WithParamInterface<BadTiles> {};

TEST_P(BadTileFileTest, ShowsItsBoxAndKeepsTheTilesAndTheMap) {
    const BadTiles bad = GetParam();
    WriteBytes(Scratch("bad.td"), Text(bad.descriptor));
    if (!bad.bitmap.empty()) WriteBytes(Scratch("bad.bmp"), bad.bitmap);
    PrepareWork();
    LoadRefused(ID_TILE_LOAD, "bad.td", "Tile Descripter could not loaded.");
    script_.Then([this] { EXPECT_EQ(CellIndices(), before_.cells); });
    ExpectToGoOnWorking();
    Exit();
    EXPECT_EQ(RunEditor(), 0);
}

const std::string kNamesBadBitmap = "PictureCount = 1\nPicture[0] = bad.bmp\n";

INSTANTIATE_TEST_SUITE_P(
    Files, BadTileFileTest,
    ::testing::Values(BadTiles{"MissingBitmap", "PictureCount = 1\nPicture[0] = nowhere.bmp\n", {}},
                      BadTiles{"HugePictureCount", "PictureCount = 2147483647\nPicture[0] = terrain.bmp\n", {}},
                      BadTiles{"TruncatedBitmap", kNamesBadBitmap, Truncated()},
                      BadTiles{"BitmapClaiming3000000x2000000", kNamesBadBitmap, ClaimingSize(3000000, 2000000)},
                      BadTiles{"Bitmap30000BitsPerPixel", kNamesBadBitmap, ClaimingBits(30000)},
                      BadTiles{"FolderAsBitmap", "PictureCount = 1\nPicture[0] = /\n", {}}),
    [](const ::testing::TestParamInfo<BadTiles>& info) { return std::string(info.param.name); });

TEST_F(BadFileTest, MapClaiming65535x65535FailsAtOnceAndKeepsTheMapAndTheTiles) {
    WriteBytes(Scratch("huge.map"), {0xFF, 0xFF, 0xFF, 0xFF, 1, 2, 3, 4});
    PrepareWork();
    LoadRefused(ID_MAP_LOAD, "huge.map", "Map could not loaded.");
    script_.Then([this] {
        EXPECT_EQ(Map().GetWidth(), 10);
        EXPECT_EQ(Map().GetHeight(), 10);
        EXPECT_EQ(CellIndices(), before_.cells);
    });
    ExpectToGoOnWorking();
    Exit();
    EXPECT_EQ(RunEditor(), 0);
}

}  // namespace
}  // namespace hardening_test
