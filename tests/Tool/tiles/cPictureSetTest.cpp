/*
 * Runs small scripts and direct calls against a picture list and checks the resulting count,
 * rectangles, offsets and shared surfaces. A test writes its script, and any bitmaps it names,
 * into a WorkFolder, loads the script by its bare name, then inspects the pictures by index. The
 * tests that draw or load bitmaps use a fixture that holds one set and one folder. Many scripts
 * start from a known list, so that an ignored line, a refused line and an obeyed line leave
 * different counts.
 */
#include "Tool/tiles/cPictureSet.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "Tool/tiles/DisplayTest.h"
#include "Tool/tiles/TileTestFiles.h"
#include "support/TestRects.h"

namespace {

// Runs a script of the given text on the set.
void RunScript(cPictureSet& set, const WorkFolder& folder, const std::string& text) {
    // The ASSERT below leaves just this helper when it fails; the calling test carries on with
    // whatever the set then holds.
    folder.WriteText("script.txt", text);
    ASSERT_TRUE(set.LoadScript("script.txt"));
}

void ExpectRect(cPicture* picture, int left, int top, int right, int bottom) {
    ASSERT_NE(picture, nullptr);
    test_support::ExpectRect(picture->GetRect(), left, top, right, bottom);
}

TEST(PictureArrayTest, CreateMakesEmptyPicturesAndRefusesCountsItCannotHave) {
    cPictureArray list;
    // A list that was never created has no picture 0 to fall back on, so even index 0 gives null.
    EXPECT_EQ(list.Get(0), nullptr);
    ASSERT_TRUE(list.Create(3));
    EXPECT_EQ(list.GetCount(), 3);
    EXPECT_EQ(list.Get(2)->GetWidth(), 0);
    // Once pictures exist, an index outside 0 to 2 gives picture 0 instead of null.
    EXPECT_EQ(list.Get(-1), list.Get(0));
    EXPECT_EQ(list.Get(3), list.Get(0));
    EXPECT_NE(list.Get(1), list.Get(0));
    for (int count : {-1, INT_MAX}) {
        // The list is filled again before each refused count, so the zero checked below shows that
        // a refusal also drops the old pictures.
        ASSERT_TRUE(list.Create(2));
        EXPECT_FALSE(list.Create(count));
        EXPECT_EQ(list.GetCount(), 0);
        EXPECT_EQ(list.Get(0), nullptr);
    }
    EXPECT_TRUE(list.Create(0));
    EXPECT_EQ(list.GetCount(), 0);
}

TEST(PictureScriptTest, CreateLinesFollowTheLexicalRules) {
    // The count tells three outcomes apart. 3 means the line was obeyed, 1 that it was ignored and
    // the first Create stands, and 0 that its number was read but refused, which empties the list.
    // So 2147483647 ends at 0, while 99999999999, too large for a 32-bit int, ends at 1.
    const struct {
        const char* line;
        int count;  // after "Create(1);"
    } cases[] = {
        {"Create(3);", 3},
        {"Create (3);", 1},
        {"create(3);", 1},
        {" Create(3);", 1},
        {"Create(3)", 3},
        {"Create(((  +3 ,, ));; and more", 3},
        {"Create(3", 3},
        {"Create();", 1},
        {"Create(x);", 1},
        {"Create(-1);", 0},
        {"Create(2147483647);", 0},
        {"Create(99999999999);", 1},
    };
    WorkFolder folder;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        cPictureSet set;
        RunScript(set, folder, std::string("Create(1);\n") + c.line + "\n");
        EXPECT_EQ(set.GetCount(), c.count);
    }
}

TEST(PictureScriptTest, LinesAreReadIn255CharacterPieces) {
    WorkFolder folder;
    cPictureSet set;
    // The 255 blanks fill the first piece, so Create(2); opens the next one and is obeyed. In the
    // second line, "Create(" and 248 blanks make a piece without a number, and the other 52 blanks
    // and the 7 form a piece that starts with a blank. Both are ignored, so the count stays 2.
    RunScript(set, folder, std::string(255, ' ') + "Create(2);\n" + "Create(" + std::string(300, ' ') + "7);\n");
    EXPECT_EQ(set.GetCount(), 2);
}

TEST(PictureScriptTest, AScriptThatCannotBeOpenedFails) {
    cPictureSet set;
    EXPECT_FALSE(set.LoadScript("/nonexistent/script.txt"));
}

class PictureScriptDisplayTest : public DisplayTest {
protected:
    void TearDown() override {
        // The set is a member and outlives TearDown, so its pictures are cleared by hand before
        // the base class tears down.
        set.Clear();
        DisplayTest::TearDown();
    }

    // Where the picture's top-left pixel lands when drawn at its offset from (32, 32).
    void ExpectDrawnAt(cPicture* picture, int x, int y) {
        ASSERT_NE(picture, nullptr);
        cPicture& target = MakeTarget(96, 96);
        // With a target of colour 0, the pixel up and left of the corner must still read 0, which
        // pins the picture's corner to exactly (x, y).
        ASSERT_TRUE(target.ColorFill(nullptr, 0));
        ASSERT_TRUE(target.BltFastAtOffset(32, 32, *picture, DDBLTFAST_WAIT));
        EXPECT_EQ(Pixel(target, x, y), picture->ReadPixel16(0, 0));
        EXPECT_EQ(Pixel(target, x - 1, y - 1), 0);
    }

    WorkFolder folder;
    cPictureSet set;
};

TEST_F(PictureScriptDisplayTest, LoadPictureTakesAQuotedPathWithBlanksButNoApostrophe) {
    folder.WriteBlockBitmap("my tiles.bmp", 64, 32);
    folder.WriteBlockBitmap("it's.bmp", 64, 32);
    RunScript(set, folder,
              "Create(3);\n"
              "LoadPicture(0, \"  my tiles.bmp\", 4, 5);\n"
              "LoadPicture(1, \"it's.bmp\", 0, 0);\n"
              "LoadPicture (2, \"my tiles.bmp\", 0, 0);\n");
    ExpectRect(set.Get(0), 0, 0, 64, 32);
    // The offset (4, 5) added to (32, 32) gives (36, 37).
    ExpectDrawnAt(set.Get(0), 36, 37);
    // The apostrophe spoils the path of picture 1, and the blank before the bracket makes the line
    // for picture 2 no command; both slots stay without a surface.
    EXPECT_EQ(set.Get(1)->GetSurface(), nullptr);
    EXPECT_EQ(set.Get(2)->GetSurface(), nullptr);
}

TEST_F(PictureScriptDisplayTest, TheOffsetOfLoadPictureIsSetEvenWhenTheLoadFails) {
    folder.WriteBlockBitmap("sheet.bmp", 64, 32);
    // Picture 0 first gets a crop of the sheet, so it still has pixels to draw after the failed
    // load. That load moves its offset from (0, 0) to (8, 9), hence the corner at (40, 41).
    RunScript(set, folder,
              "Create(2);\n"
              "LoadPicture(1, \"sheet.bmp\", 0, 0);\n"
              "CropPicture(0, 1, 0, 0, 32, 32, 0, 0);\n"
              "LoadPicture(0, \"missing.bmp\", 8, 9);\n");
    ExpectDrawnAt(set.Get(0), 40, 41);
}

TEST_F(PictureScriptDisplayTest, CropPictureSharesTheSourceSurfaceAndSetsTheOffset) {
    folder.WriteBlockBitmap("sheet.bmp", 64, 64);
    // The last line lacks its closing bracket and is obeyed all the same.
    RunScript(set, folder,
              "Create(3);\n"
              "LoadPicture(1, \"sheet.bmp\", 0, 0);\n"
              "CropPicture(0, 1, 0, 0, 32, 32, -16, -16);\n"
              "CropPicture(2, 1, 32, 32, 64, 64, 0, 0\n");
    ExpectRect(set.Get(0), 0, 0, 32, 32);
    EXPECT_EQ(set.Get(0)->GetSurface(), set.Get(1)->GetSurface());
    ExpectDrawnAt(set.Get(0), 16, 16);
    ExpectRect(set.Get(2), 32, 32, 64, 64);
    // Pixels of a crop are read relative to its own rectangle, so (0, 0) here is (32, 32) of the
    // sheet.
    EXPECT_EQ(set.Get(2)->ReadPixel16(0, 0), set.Get(1)->ReadPixel16(32, 32));
}

TEST_F(PictureScriptDisplayTest, CropPictureWithATargetPastTheListChangesPictureZero) {
    folder.WriteBlockBitmap("sheet.bmp", 64, 64);
    RunScript(set, folder,
              "Create(3);\n"
              "LoadPicture(1, \"sheet.bmp\", 0, 0);\n"
              "CropPicture(9, 1, 32, 0, 64, 32, 0, 0);\n");
    ExpectRect(set.Get(0), 32, 0, 64, 32);
    EXPECT_EQ(set.Get(2)->GetSurface(), nullptr);
}

TEST_F(PictureScriptDisplayTest, AutoCropPictureCutsCellsRowByRowAndKeepsTheSheetLast) {
    folder.WriteBlockBitmap("sheet.bmp", 100, 64);
    // A width of 100 holds three whole cells of 32, so cell 3 starts the second row. The sheet
    // takes the index after the five cells, which makes six pictures.
    RunScript(set, folder, "AutoCropPicture(\"sheet.bmp\", 5, 32, 32);\n");
    ASSERT_EQ(set.GetCount(), 6);
    const int corners[][2] = {{0, 0}, {32, 0}, {64, 0}, {0, 32}, {32, 32}};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        ExpectRect(set.Get(i), corners[i][0], corners[i][1], corners[i][0] + 32, corners[i][1] + 32);
        EXPECT_EQ(set.Get(i)->GetSurface(), set.Get(5)->GetSurface());
    }
    ExpectRect(set.Get(5), 0, 0, 100, 64);
}

TEST_F(PictureScriptDisplayTest, AutoCropPictureReadsItsPathUpToTheQuoteOrABlank) {
    folder.WriteBlockBitmap("sheet.bmp", 64, 32);
    const struct {
        const char* line;
        int count;  // after "Create(1);"
    } cases[] = {
        {"AutoCropPicture(\"sheet.bmp\", 0, 32, 32);", 1},
        {"AutoCropPicture( \"sheet.bmp  \" ,, 2 , 32,32", 3},
        {"AutoCropPicture(\" sheet.bmp\", 0, 32, 32);", 0},
        {"AutoCropPicture(\"sheet.bmp extra\", 0, 32, 32);", 0},
        {"AutoCropPicture(sheet.bmp, 0, 32, 32);", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        RunScript(set, folder, std::string("Create(1);\n") + c.line + "\n");
        // A 0 in the table marks a line that fails, not a real count: one picture without a
        // surface remains.
        if (c.count == 0) {
            EXPECT_EQ(set.GetCount(), 1);
            EXPECT_EQ(set.Get(0)->GetSurface(), nullptr);
        } else {
            ASSERT_EQ(set.GetCount(), c.count);
            ExpectRect(set.Get(c.count - 1), 0, 0, 64, 32);
        }
    }
}

TEST_F(PictureScriptDisplayTest, AutoCropPictureRefusesCellsBeyondTheCoordinateRange) {
    folder.WriteBlockBitmap("sheet.bmp", 64, 32);
    // No cell this wide fits the sheet, yet one column is still used, so cell 2 lies in the third
    // row with its right edge exactly at INT_MAX.
    EXPECT_TRUE(set.AutoCropPicture("sheet.bmp", 3, INT_MAX, 32));
    ExpectRect(set.Get(2), 0, 64, INT_MAX, 96);
    EXPECT_FALSE(set.AutoCropPicture("sheet.bmp", 3, INT_MIN, 32));
    // Two columns of 32 fit the sheet, so cell 2 falls in the second row, and its bottom edge
    // would be twice INT_MAX.
    EXPECT_FALSE(set.AutoCropPicture("sheet.bmp", 3, 32, INT_MAX));
    EXPECT_FALSE(set.AutoCropPicture("sheet.bmp", INT_MAX, 32, 32));
    EXPECT_FALSE(set.AutoCropPicture("missing.bmp", 1, 32, 32));
    // The refused calls leave the set usable. Cell 2 starts at y = 32, below the sheet's last
    // pixel row: cells are not held to the sheet's height.
    EXPECT_TRUE(set.AutoCropPicture("sheet.bmp", 3, 32, 32));
    ExpectRect(set.Get(2), 0, 32, 32, 64);
}

}  // namespace
