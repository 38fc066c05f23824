/*
 * Loads tile sets from text descriptors and checks the number, order and origin of the tiles, and
 * what a failed load leaves behind. A test writes bitmaps and a descriptor into the work folder,
 * loads the descriptor into a cTileSet, and compares the tiles with the same bitmaps loaded
 * separately as whole pictures. Those reference pictures sit in a vector of the fixture, and an
 * expected tile names its sheet by index there, so the order in which sheets are loaded matters.
 */
#include "Tool/tiles/cTileSet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Tool/tiles/AssertionLog.h"
#include "support/BmpBuilder.h"
#include "support/TestFiles.h"
#include "Tool/tiles/DisplayTest.h"
#include "Tool/tiles/TileTestFiles.h"

namespace {

struct Sheet {
    const char* name;
    int width;
    int height;
};

// Where a tile must come from: its sheet and its rectangle there.
struct Cut {
    // An index into sheetPictures, not the picture index used in the descriptor.
    int sheet;
    int left;
    int top;
};

// The position of an entry in tiles is the tile number it is expected to have.
struct NumberingCase {
    const char* title;
    std::vector<Sheet> sheets;
    std::string descriptor;
    std::vector<Cut> tiles;
};

class TileSetTest : public DisplayTest {
protected:
    // Loads each sheet into a picture of its own, to compare the tiles with.
    void LoadSheets(const std::vector<Sheet>& sheets) {
        for (const Sheet& sheet : sheets) {
            folder.WriteBlockBitmap(sheet.name, sheet.width, sheet.height);
            // Sheets are appended, so a second LoadSheets call in one test goes on numbering where
            // the first stopped.
            ASSERT_TRUE(sheetPictures.emplace_back().LoadBMP(sheet.name));
        }
    }

    void TearDown() override {
        // The vector outlives TearDown, so its pictures are released before the base class tears
        // down.
        for (cPicture& picture : sheetPictures) picture.Release();
        DisplayTest::TearDown();
    }

    // The tile covers 32 x 32 pixels of its sheet from (left, top) and shows the sheet's
    // pixels there.
    void ExpectCut(cPicture* tile, const Cut& cut) {
        ASSERT_NE(tile, nullptr);
        cPicture& sheet = sheetPictures[cut.sheet];
        cRect rect = tile->GetRect();
        EXPECT_EQ(rect.left, cut.left);
        EXPECT_EQ(rect.top, cut.top);
        EXPECT_EQ(rect.right, cut.left + 32);
        EXPECT_EQ(rect.bottom, cut.top + 32);
        // Tile pixels are read relative to the tile, sheet pixels from the sheet's corner. For the
        // tile at (32, 0) this compares tile pixel (31, 31) with sheet pixel (63, 31), the last
        // one the tile covers.
        EXPECT_EQ(tile->ReadPixel16(31, 31), sheet.ReadPixel16(cut.left + 31, cut.top + 31));
    }

    // A tile set holding the two tiles of one 64 x 32 sheet.
    void LoadTwoTiles(cTileSet& tiles) {
        // In a test that has loaded no sheets yet, this makes first.bmp sheet 0, which later
        // ExpectCut calls rely on.
        LoadSheets({{"first.bmp", 64, 32}});
        folder.WriteText("first.td", "PictureCount = 1\nPicture[0] = first.bmp\n");
        ASSERT_TRUE(tiles.Load("first.td"));
        ASSERT_EQ(tiles.GetCount(), 2);
    }

    WorkFolder folder;
    std::vector<cPicture> sheetPictures;
};

TEST_F(TileSetTest, NumbersTilesOverAllPicturesByRowsFromTheTopLeft) {
    // A height of 48 holds one whole row of tiles and 16 spare pixel rows. A 100 x 100 picture
    // holds three by three, so tile 4 is row 1, column 1, at (32, 32). Numbering follows the index
    // in the brackets and not the order of the lines, and an unfilled slot takes up no numbers.
    const NumberingCase cases[] = {
        {"the rows below the last whole tile belong to no tile",
         {{"a.bmp", 64, 48}},
         "PictureCount = 1\nPicture[0] = a.bmp\n",
         {{0, 0, 0}, {0, 32, 0}}},
        {"nine tiles of a 100 x 100 picture, tile 4 in the middle",
         {{"a.bmp", 100, 100}},
         "PictureCount = 1\nPicture[0] = a.bmp\n",
         {{0, 0, 0}, {0, 32, 0}, {0, 64, 0}, {0, 0, 32}, {0, 32, 32}, {0, 64, 32}, {0, 0, 64}, {0, 32, 64}, {0, 64, 64}}},
        {"picture 0 first, left to right; then picture 1, top to bottom",
         {{"wide.bmp", 64, 32}, {"tall.bmp", 32, 64}},
         "PictureCount = 2\nPicture[0] = wide.bmp\nPicture[1] = tall.bmp\n",
         {{0, 0, 0}, {0, 32, 0}, {1, 0, 0}, {1, 0, 32}}},
        {"a slot no line filled adds none",
         {{"a.bmp", 64, 32}},
         "PictureCount = 2\nPicture[1] = a.bmp\n",
         {{0, 0, 0}, {0, 32, 0}}},
        {"pictures listed out of order are numbered by index",
         {{"wide.bmp", 64, 32}, {"tall.bmp", 32, 64}},
         "PictureCount = 2\nPicture[1] = tall.bmp\nPicture[0] = wide.bmp\n",
         {{0, 0, 0}, {0, 32, 0}, {1, 0, 0}, {1, 0, 32}}},
    };
    for (const NumberingCase& c : cases) {
        SCOPED_TRACE(c.title);
        // Empties the vector so that the sheet indexes of this case start at 0 again.
        sheetPictures.clear();
        LoadSheets(c.sheets);
        folder.WriteText("tiles.td", c.descriptor);
        cTileSet tiles;
        ASSERT_TRUE(tiles.Load("tiles.td"));
        ASSERT_EQ(tiles.GetCount(), static_cast<int>(c.tiles.size()));
        for (size_t k = 0; k < c.tiles.size(); ++k) {
            SCOPED_TRACE(k);
            ExpectCut(tiles.GetTile(static_cast<int>(k)), c.tiles[k]);
            // Tiles of one sheet share its one surface; no tile has a surface of its own.
            for (size_t l = 0; l < k; ++l) {
                EXPECT_EQ(tiles.GetTile(static_cast<int>(k))->GetSurface() == tiles.GetTile(static_cast<int>(l))->GetSurface(),
                          c.tiles[k].sheet == c.tiles[l].sheet);
            }
        }
        // Releases the pictures before the next case drops them from the vector. After the last
        // case TearDown releases the same pictures again, so Release has to accept a picture that
        // is already released.
        for (cPicture& picture : sheetPictures) picture.Release();
    }
}

TEST_F(TileSetTest, ReadsTheDescriptorsLexicalForms) {
    LoadSheets({{"a.bmp", 64, 32}});
    // Each text must give the same two tiles. Quotes, missing blanks, a plus sign, trailing words
    // and CR LF line ends make no difference, and lines starting with ?, #, or a blank are
    // skipped. In the last text the second PictureCount starts the list afresh: had Picture[2]
    // survived, there would be four tiles.
    const char* descriptors[] = {
        "PictureCount = 1\nPicture[0] = \"a.bmp\"\n",
        "PictureCount=1\nPicture[0]=a.bmp\n",
        "PictureCount \t=   +1 trailing words\nPicture[ 0] =a.bmp and more\n",
        "? a comment\n?Picture[7] = nowhere.bmp\n# not a keyword\n 7 blanks\nPictureCount = 1\r\nPicture[0] = a.bmp\r\n",
        "PictureCount = 3\nPicture[2] = a.bmp\nPictureCount = 1\nPicture[0] = a.bmp\n",
    };
    for (const char* text : descriptors) {
        SCOPED_TRACE(text);
        folder.WriteText("forms.td", text);
        cTileSet tiles;
        ASSERT_TRUE(tiles.Load("forms.td"));
        ASSERT_EQ(tiles.GetCount(), 2);
        ExpectCut(tiles.GetTile(1), {0, 32, 0});
    }
}

TEST_F(TileSetTest, ReadingEndsAtALineStartingWithAZeroByte) {
    LoadSheets({{"a.bmp", 64, 32}});
    // The zero byte is added as a char because a string literal holding it would end there when
    // converted to std::string. The line behind it holds an unknown keyword, which fails a load
    // when it is read, so success shows that reading stopped.
    folder.WriteText("zero.td", std::string("PictureCount = 1\nPicture[0] = a.bmp\n") + '\0' + "Unknown line\n");
    cTileSet tiles;
    EXPECT_TRUE(tiles.Load("zero.td"));
    EXPECT_EQ(tiles.GetCount(), 2);
}

TEST_F(TileSetTest, AFailedLoadLeavesThePreviousTilesWholeAndUsable) {
    cTileSet tiles;
    LoadTwoTiles(tiles);
    folder.WriteText("empty.bmp", "");
    const std::string longName(256, 'a');
    // The file is named by the first 255 characters of the 256-character name. A loader that cut
    // the path short would find a good bitmap, so the load can fail only if the length itself is
    // noticed.
    folder.WriteBlockBitmap(longName.substr(0, 255), 32, 32);
    // In the first case the lines start with a blank, a digit and a #, so they are skipped and no
    // count is ever read. In the last, the ? and 1022 dashes fill a piece of 1023 characters;
    // "Tiles" then opens the next piece and is taken for an unknown keyword.
    const struct {
        const char* title;
        std::string text;
    } cases[] = {
        {"no PictureCount line", " PictureCount = 1\n1 picture\n#PictureCount = 1\n"},
        {"picturecount in lower case", "picturecount = 1\nPicture[0] = first.bmp\n"},
        {"a blank before the bracket", "PictureCount = 1\nPicture [0] = first.bmp\n"},
        {"no path", "PictureCount = 1\nPicture[0] =\n"},
        {"a count of 0", "PictureCount = 0\n"},
        {"a negative count", "PictureCount = -1\n"},
        {"a count too large to allocate", "PictureCount = 2147483647\nPicture[0] = first.bmp\n"},
        {"a count beyond 32 bits", "PictureCount = 99999999999\n"},
        {"an index past the count", "PictureCount = 2\nPicture[2] = first.bmp\n"},
        {"a negative index", "PictureCount = 2\nPicture[-1] = first.bmp\n"},
        {"a picture before any count", "Picture[0] = first.bmp\nPictureCount = 1\n"},
        {"a picture that is not a bitmap", "PictureCount = 1\nPicture[0] = empty.bmp\n"},
        {"a missing picture", "PictureCount = 1\nPicture[0] = missing.bmp\n"},
        {"an unknown keyword", "PictureCount = 1\nPicture[0] = first.bmp\nTiles = 4\n"},
        {"a keyword longer than 255 characters", "PictureCount = 1\n" + std::string(300, 'P') + " = 1\n"},
        {"a path longer than 255 characters, though its first 255 name a bitmap",
         "PictureCount = 1\nPicture[0] = " + longName + "\n"},
        {"a long comment whose second piece starts with a word",
         "PictureCount = 1\nPicture[0] = first.bmp\n?" + std::string(1022, '-') + "Tiles\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        folder.WriteText("bad.td", c.text);
        EXPECT_FALSE(tiles.Load("bad.td"));
        // One tile set goes through all the cases, so each failure must leave both tiles intact
        // for the next.
        ASSERT_EQ(tiles.GetCount(), 2);
        ExpectCut(tiles.GetTile(0), {0, 0, 0});
        ExpectCut(tiles.GetTile(1), {0, 32, 0});
    }
    EXPECT_FALSE(tiles.Load("no-such-descriptor.td"));
    EXPECT_EQ(tiles.GetCount(), 2);
}

// A 16384 x 2048 run-length bitmap of two bytes of pixels (an end of bitmap at once), which
// decodes to 128 MiB at 4 bytes a pixel: eight of them fill the tile set's bound.
void WriteLargeSmallBitmap() {
    test_support::BmpBuilder bmp;
    bmp.width = 16384;
    bmp.height = 2048;
    bmp.bitCount = 8;
    // Compression 1 is BI_RLE8, which goes with 8 bits a pixel. It lets a file with two bytes of
    // pixel data declare the full 16384 x 2048 size.
    bmp.compression = 1;
    bmp.palette = {0x123456};
    bmp.pixels = {0, 1};
    test_support::WriteBytes("large.bmp", bmp.Bytes());
}

// Eight pictures of 128 MiB, then a ninth past the bound.
std::string NinePictures() {
    std::string text = "PictureCount = 9\n";
    for (int i = 0; i < 9; ++i) text += "Picture[" + std::to_string(i) + "] = large.bmp\n";
    return text;
}

TEST_F(TileSetTest, ThePicturesOfASetStayWithinTheBoundWhateverTheFilesSize) {
    cTileSet tiles;
    LoadTwoTiles(tiles);
    WriteLargeSmallBitmap();
    folder.WriteText("nine.td", NinePictures());
    std::string reason;
    EXPECT_FALSE(tiles.Load("nine.td", reason));
    // Eight pictures of 128 MiB make exactly 1 GiB, which is still allowed, so the ninth is the
    // one refused. The reason gives the file and its descriptor line.
    EXPECT_EQ(reason, "large.bmp, named on line 10, takes the tile set's pictures past 1 GiB of pixels");
    ASSERT_EQ(tiles.GetCount(), 2);
    ExpectCut(tiles.GetTile(0), {0, 0, 0});
}

TEST_F(TileSetTest, AMissingPictureAndAnUnknownKeywordRaiseTheirAssertions) {
#ifdef NDEBUG
    // Skipping returns from the test here, so the log is not compared in a build that records no
    // assertions.
    GTEST_SKIP() << "this build compiles the assertions away (NDEBUG)";
#endif
    folder.WriteText("missing.td", "PictureCount = 1\nPicture[0] = missing.bmp\n");
    folder.WriteText("unknown.td", "PictureCount = 1\nTiles = 4\n");
    cTileSet tiles;
    AssertionLog log;
    EXPECT_FALSE(tiles.Load("missing.td"));
    EXPECT_FALSE(tiles.Load("unknown.td"));
    // One entry for each failed load, in the order of the calls.
    EXPECT_EQ(log.Entries(), (std::vector<std::string>{"Tool/cTileSet: !\"Under Picture File is not found.\"",
                                                       "Tool/cTileSet: !\"Undefined Tile Desc Command\""}));
}

TEST_F(TileSetTest, APictureSmallerThanATileLoadsWithNoTiles) {
    folder.WriteBlockBitmap("small.bmp", 16, 16);
    folder.WriteText("small.td", "PictureCount = 1\nPicture[0] = small.bmp\n");
    cTileSet tiles;
    // The set holds two tiles beforehand, so the count of 0 below shows that a successful load
    // without tiles replaces them, unlike a failed one.
    LoadTwoTiles(tiles);
    EXPECT_TRUE(tiles.Load("small.td"));
    EXPECT_EQ(tiles.GetCount(), 0);
    EXPECT_EQ(tiles.GetTile(0), nullptr);
}

TEST_F(TileSetTest, GetTileOutsideTheTilesGivesNone) {
    cTileSet tiles;
    // A set that was never loaded answers with null too.
    EXPECT_EQ(tiles.GetTile(0), nullptr);
    LoadTwoTiles(tiles);
    EXPECT_EQ(tiles.GetTile(-1), nullptr);
    EXPECT_EQ(tiles.GetTile(2), nullptr);
    EXPECT_NE(tiles.GetTile(1), nullptr);
}

TEST_F(TileSetTest, ALoadReplacesTheTilesAndReleaseEmptiesThem) {
    cTileSet tiles;
    LoadTwoTiles(tiles);
    // first.bmp is already sheet 0, so tall.bmp becomes sheet 1. Its height of 96 gives three
    // tiles, the last at y = 64.
    LoadSheets({{"tall.bmp", 32, 96}});
    folder.WriteText("tall.td", "PictureCount = 1\nPicture[0] = tall.bmp\n");
    ASSERT_TRUE(tiles.Load("tall.td"));
    ASSERT_EQ(tiles.GetCount(), 3);
    ExpectCut(tiles.GetTile(2), {1, 0, 64});
    tiles.Release();
    EXPECT_EQ(tiles.GetCount(), 0);
    EXPECT_EQ(tiles.GetTile(0), nullptr);
    // The tile size does not depend on loaded pictures and stays 32 x 32 after Release.
    EXPECT_EQ(tiles.GetTileWidth(), 32);
    EXPECT_EQ(tiles.GetTileHeight(), 32);
}

TEST(EmptyTileSetTest, HasTheTileSizeAndNoTiles) {
    cTileSet tiles;
    EXPECT_EQ(tiles.GetCount(), 0);
    EXPECT_EQ(tiles.GetTileWidth(), 32);
    EXPECT_EQ(tiles.GetTileHeight(), 32);
}

}  // namespace
