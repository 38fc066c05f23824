/*
 * Checks how `cPicture` copies and fills: `BltFast` at a position, `Blt` with scaling, their
 * variants with offsets and relative positions, `ColorFill`, and text drawn with a shadow. `SetUp`
 * gives each test a plain destination and a patterned source. A copy test then names the area that
 * must have changed and works out which source pixel belongs at each place; since the whole
 * destination is compared, stray pixels fail too. A copy clipped away completely counts as
 * success. Tests that draw more than once refill the background in between.
 */
#include <gtest/gtest.h>

#include "GraphicsFixture.h"
#include "Tool/support/Assert.h"
#include "Tool/graphics/DrawShadowText.h"
#include "support/TestRects.h"

namespace {

using test_support::MakeRect;

// Not zero, so a pixel wrongly set to black shows up as a difference.
constexpr WORD kBackground = 0x0421;

class BltTest : public GraphicsTest {
protected:
    // A 100 × 100 destination filled with the background and a 32 × 32 patterned source.
    void SetUp() override {
        StartDisplay();
        dest = &NewPicture(100, 100);
        source = &NewPicture(32, 32);
        Fill16(*dest, kBackground);
        SetPixels16(*source, Pattern);
    }

    // Checks every destination pixel: inside `area` it must be `inside`(x, y), elsewhere the
    // background.
    void ExpectDestination(int left, int top, int right, int bottom, const PixelFunction& inside) {
        const std::vector<WORD> pixels = Pixels16(*dest);
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x) {
                const bool in = x >= left && x < right && y >= top && y < bottom;
                ASSERT_EQ(pixels[y * 100 + x], in ? inside(x, y) : kBackground) << x << "," << y;
            }
    }
    // The area is empty, so `Pattern` only fills the parameter and is not called.
    void ExpectUntouched() { ExpectDestination(0, 0, 0, 0, Pattern); }

    // Both point at pictures that `NewPicture` hands out by reference; `SetUp` sets them anew for
    // each test, and nothing here deletes them.
    cPicture* dest = nullptr;
    cPicture* source = nullptr;
};

TEST_F(BltTest, BltFastClipsTheDestinationAndTheSourceFollows) {
    struct Case {
        int x, y;
        int left, top, right, bottom;  // expected destination area
    };
    const Case cases[] = {
        {-10, 5, 0, 5, 22, 37},     // source columns 10 to 31 at (0, 5)
        {90, 90, 90, 90, 100, 100},  // the source's top-left 10 × 10
        {20, -31, 20, 0, 52, 1},     // only the last source row
        {30, 40, 30, 40, 62, 72},    // wholly inside
    };
    for (const Case& c : cases) {
        Fill16(*dest, kBackground);
        EXPECT_TRUE(dest->BltFast(c.x, c.y, *source, nullptr, DDBLTFAST_WAIT));
        // The source pixel is counted from the unclipped position: drawn at (-10, 5), destination
        // pixel (0, 5) shows source (10, 0).
        ExpectDestination(c.left, c.top, c.right, c.bottom, [&](int x, int y) { return Pattern(x - c.x, y - c.y); });
    }
}

TEST_F(BltTest, BltFastThatClipsEverythingDrawsNothingAndSucceeds) {
    // The first four positions are the nearest ones without overlap: 100 is the destination's size
    // and -32 moves the source out by exactly its own size.
    for (const auto& [x, y] : {std::pair{100, 0}, {0, 100}, {-32, 0}, {0, -32}, {5000, -5000}})
        EXPECT_TRUE(dest->BltFast(x, y, *source, nullptr, DDBLTFAST_WAIT)) << x << "," << y;
    cRect outside = MakeRect(32, 0, 40, 8);
    EXPECT_TRUE(dest->BltFast(0, 0, *source, &outside, DDBLTFAST_WAIT));
    // Left 8 lies beyond right 4; such a rectangle counts as empty and not as an error.
    cRect inverted = MakeRect(8, 8, 4, 12);
    EXPECT_TRUE(dest->BltFast(0, 0, *source, &inverted, DDBLTFAST_WAIT));
    ExpectUntouched();
}

TEST_F(BltTest, BltFastWithASourceRectangleClipsItToTheSource) {
    // Source (-4, 28, 8, 40) keeps (0, 28, 8, 32) and moves the destination by (4, 0).
    cRect part = MakeRect(-4, 28, 8, 40);
    EXPECT_TRUE(dest->BltFast(10, 10, *source, &part, DDBLTFAST_WAIT));
    // Eight columns and four rows remain, with source row 28 on destination row 10.
    ExpectDestination(14, 10, 22, 14, [](int x, int y) { return Pattern(x - 14, y - 10 + 28); });
}

TEST_F(BltTest, SubPicturesMeasureSourcesFromTheirRectangleAndClipToIt) {
    cPicture tile;
    tile.CreateSubPicture(*source, 16, 16, 32, 32);
    cPicture window;
    window.CreateSubPicture(*dest, 50, 50, 60, 60);
    // The destination position is in surface coordinates, clipped to the sub-picture.
    EXPECT_TRUE(window.BltFast(55, 45, tile, nullptr, DDBLTFAST_WAIT));
    // The sub-picture cuts off rows 45 to 49, so its first row shows tile row 5: pixel (55, 50) is
    // source (16, 21).
    ExpectDestination(55, 50, 60, 60, [](int x, int y) { return Pattern(16 + x - 55, 16 + y - 45); });
    Fill16(*dest, kBackground);
    // Measured from the tile's corner, so (2, 3) is source pixel (16 + 2, 16 + 3) = (18, 19).
    cRect part = MakeRect(2, 3, 6, 5);
    EXPECT_TRUE(dest->BltFast(0, 0, tile, &part, DDBLTFAST_WAIT));
    ExpectDestination(0, 0, 4, 2, [](int x, int y) { return Pattern(18 + x, 19 + y); });
}

TEST_F(BltTest, BltFastAtOffsetAddsTheSourcesOffset) {
    // The offset moves the drawing position: (10 - 2, 10 + 3) gives (8, 13).
    source->SetOffset(-2, 3);
    EXPECT_TRUE(dest->BltFastAtOffset(10, 10, *source, DDBLTFAST_WAIT));
    ExpectDestination(8, 13, 40, 45, [](int x, int y) { return Pattern(x - 8, y - 13); });
}

TEST_F(BltTest, BltScalesAndClipsBothSides) {
    cPicture& half = NewPicture(50, 50);
    SetPixels16(half, Pattern);
    // (-50, 0, 50, 100) from 50 × 50: scale 2 × 2; D becomes (0, 0, 50, 100), S (25, 0, 50, 50).
    cRect wide = MakeRect(-50, 0, 50, 100);
    EXPECT_TRUE(dest->Blt(&wide, half, nullptr, DDBLT_WAIT, nullptr));
    ExpectDestination(0, 0, 50, 100, [](int x, int y) { return Pattern(25 + x / 2, y / 2); });

    // Source (-8, -8, 8, 8) onto (0, 0, 32, 32): S is clipped to (0, 0, 8, 8), D to (16, 16, 32, 32).
    Fill16(*dest, kBackground);
    cRect target = MakeRect(0, 0, 32, 32);
    cRect corner = MakeRect(-8, -8, 8, 8);
    EXPECT_TRUE(dest->Blt(&target, *source, &corner, DDBLT_WAIT, nullptr));
    // The scale comes from the rectangles before clipping, 32 / 16 = 2. Losing 8 source columns
    // therefore costs 16 destination columns, and the rest keeps its scale instead of being
    // stretched over the whole target.
    ExpectDestination(16, 16, 32, 32, [](int x, int y) { return Pattern((x - 16) / 2, (y - 16) / 2); });

    // No rectangles: the whole source stretched over the whole destination.
    Fill16(*dest, kBackground);
    EXPECT_TRUE(dest->Blt(nullptr, half, nullptr, DDBLT_WAIT, nullptr));
    ExpectDestination(0, 0, 100, 100, [](int x, int y) { return Pattern(x / 2, y / 2); });
}

TEST_F(BltTest, BltOfRectanglesWithoutAreaDrawsNothingAndSucceeds) {
    // No width, no height, and left beyond right. Each is tried both as destination and as source.
    const cRect empties[] = {MakeRect(10, 10, 10, 50), MakeRect(10, 10, 50, 10), MakeRect(50, 10, 10, 50)};
    for (cRect empty : empties) {
        EXPECT_TRUE(dest->Blt(&empty, *source, nullptr, DDBLT_WAIT, nullptr));
        cRect target = MakeRect(0, 0, 20, 20);
        EXPECT_TRUE(dest->Blt(&target, *source, &empty, DDBLT_WAIT, nullptr));
    }
    // Both of these rectangles have an area but miss their picture: one starts beyond column 100
    // of the destination, the next beyond column 32 of the source.
    cRect away = MakeRect(200, 0, 300, 50);
    EXPECT_TRUE(dest->Blt(&away, *source, nullptr, DDBLT_WAIT, nullptr));
    cRect outsideSource = MakeRect(40, 0, 50, 10);
    EXPECT_TRUE(dest->Blt(nullptr, *source, &outsideSource, DDBLT_WAIT, nullptr));
    ExpectUntouched();
}

// The hook is a free function with no object to write to, so what it records is kept here; the
// test empties the list before it starts.
std::vector<std::pair<std::string, std::string>> s_assertions;
void RecordAssertion(const char* expression, const char* source) { s_assertions.emplace_back(expression, source); }

TEST_F(BltTest, FailedBltIsReportedAndAsserted) {
    s_assertions.clear();
    SetAssertionHook(RecordAssertion);
    // Holding the source's lock makes the copy fail.
    ASSERT_NE(source->Lock(nullptr, DDLOCK_WAIT), nullptr);
    const bool result = dest->Blt(nullptr, *source, nullptr, DDBLT_WAIT, nullptr);
    // The lock and the hook are undone before the first check, because a failing ASSERT leaves the
    // test at once and would leave both in place.
    source->Unlock();
    SetAssertionHook(nullptr);
    EXPECT_FALSE(result);
#ifndef NDEBUG
    // One failed copy must report exactly once. When NDEBUG is defined, only the return value and
    // the untouched picture are checked.
    ASSERT_EQ(s_assertions.size(), 1u);
    EXPECT_EQ(s_assertions[0].first, "false");
    EXPECT_EQ(s_assertions[0].second, "Tool/cPicture");
#endif
    ExpectUntouched();
}

TEST_F(BltTest, BltAtIsRelativeToTheDestinationsRectangle) {
    cPicture window;
    window.CreateSubPicture(*dest, 20, 30, 80, 90);
    cPicture tile;
    tile.CreateSubPicture(*source, 8, 8, 16, 16);
    // Unlike `BltFast`, the position counts from the sub-picture's corner: (20 + 5, 30 + 6) gives
    // (25, 36).
    EXPECT_TRUE(window.BltAt(5, 6, tile, DDBLT_WAIT));
    ExpectDestination(25, 36, 33, 44, [](int x, int y) { return Pattern(8 + x - 25, 8 + y - 36); });
    cPicture empty;
    // A picture that was never given a surface has nothing to draw on and has to report failure.
    EXPECT_FALSE(empty.BltAt(0, 0, tile, DDBLT_WAIT));
}

TEST_F(BltTest, ColorFill) {
    cRect part = MakeRect(10, 20, 30, 25);
    EXPECT_TRUE(dest->ColorFill(&part, 0xF00F));
    ExpectDestination(10, 20, 30, 25, [](int, int) { return 0xF00F; });
    // Without a rectangle a sub-picture fills the whole shared surface.
    cPicture corner;
    corner.CreateSubPicture(*dest, 0, 0, 10, 10);
    EXPECT_TRUE(corner.ColorFill(nullptr, 0x0F0F));
    ExpectDestination(0, 0, 100, 100, [](int, int) { return 0x0F0F; });
    cRect outside = MakeRect(90, 90, 110, 110);  // not clipped here: DirectDraw refuses it
    EXPECT_FALSE(dest->ColorFill(&outside, 0));
}

TEST_F(BltTest, DrawShadowTextDrawsTheShadowBelowRightAndLeavesTheTextColour) {
    // On black, the text's white and the shadow's red can be counted by their exact values.
    Fill16(*dest, 0x0000);
    HDC dc = nullptr;
    ASSERT_TRUE(dest->GetDC(&dc));
    DrawShadowText(dc, 10, 10, "Hi", RGB(255, 255, 255), RGB(255, 0, 0));
    // `SetBkMode` and `SetTextColor` return the previous setting, so these calls read what
    // `DrawShadowText` left in the device context.
    EXPECT_EQ(SetBkMode(dc, OPAQUE), TRANSPARENT);
    EXPECT_EQ(SetTextColor(dc, RGB(0, 0, 0)), RGB(255, 255, 255));
    // DirectDraw keeps the surface locked while its device context is out, so it goes back before
    // the pixels are read.
    ASSERT_TRUE(dest->ReleaseDC(dc));
    const std::vector<WORD> pixels = Pixels16(*dest);
    int white = 0, red = 0, lastWhiteY = -1, lastRedY = -1;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) {
            // Rows are scanned from the top, so the last one stored is the lowest row with that
            // colour. Blended edge pixels match neither value and are not counted.
            if (pixels[y * 100 + x] == 0xFFFF) ++white, lastWhiteY = y;
            if (pixels[y * 100 + x] == 0xF800) ++red, lastRedY = y;
        }
    EXPECT_GT(white, 0);
    EXPECT_GT(red, 0);
    EXPECT_GT(lastRedY, lastWhiteY);  // the shadow reaches further down
}

}  // namespace
