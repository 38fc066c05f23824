/*
 * Blends through `BlendBlt` on real surfaces and reads the pixels back. Two tests blend single
 * pixels in chosen modes, one for each 16-bit layout; the others check clipping, sub-pictures with
 * offsets, a failing lock and a 32-bit display. Each test starts the display itself, since the
 * layout decides the expected values. Where position matters, a pattern is blended in mode 14 onto
 * a new picture, which must start out all zero, so a drawn pixel can be traced to its source.
 */
#include <gtest/gtest.h>

#include "GraphicsFixture.h"

namespace {

using testing_display::Format;

struct PixelCase {
    int mode;
    WORD dest;
    WORD source;
    WORD expected;
    const char* what;
};

class BlendTest : public GraphicsTest {
protected:
    // One destination pixel blended with one source pixel in the given mode.
    WORD BlendOne(WORD destValue, WORD sourceValue, int mode) {
        // A new pair for each call, so nothing of an earlier case is left in the destination.
        cPicture& dest = NewPicture(1, 1);
        cPicture& source = NewPicture(1, 1);
        Fill16(dest, destValue);
        Fill16(source, sourceValue);
        // Modes outside 0 to 16 must return true as well: they leave the picture as it is but do
        // not count as a failure.
        EXPECT_TRUE(dest.BlendBlt(0, 0, source, nullptr, mode));
        return dest.ReadPixel16(0, 0);
    }

    void ExpectCases(const std::vector<PixelCase>& cases);
};

void BlendTest::ExpectCases(const std::vector<PixelCase>& cases) {
    // EXPECT and not ASSERT, so one wrong mode does not hide the cases after it.
    for (const PixelCase& c : cases)
        EXPECT_EQ(BlendOne(c.dest, c.source, c.mode), c.expected) << "mode " << c.mode << ": " << c.what;
}

TEST_F(BlendTest, PixelsIn565) {
    StartDisplay(Format::Rgb565);
    // The expected words are three five-bit results put together. For mode 12, source 0x0841 has 1
    // in every channel, so each destination 31 becomes 31 / 4 = 7, and 7 << 11, 7 << 6 and 7 join
    // to 0x39C7.
    const std::vector<PixelCase> cases = {
        {4, 0xFFFF, 0x0000, 0x4208, "black source: every channel 8"},
        {4, 0x0000, 0xFFFF, 0xFFDF, "saturates at 31; the lowest green bit is dropped"},
        {0, 0xF800, 0x001F, 0xF81F, "zero source channels keep the destination"},
        {0, 0x07E0, 0x0000, 0x07C0, "green keeps its top five bits only"},
        {0, 0x0000, 0x0020, 0x0000, "the source's lowest green bit is ignored"},
        {2, 0xF800, 0x0000, 0x7800, "average: red 31 and 0 give 15"},
        {6, 0xA000, 0xA000, 0xF800, "red 20 + 20 saturates"},
        {11, 0x4000, 0x8000, 0x8000, "red 8 dodged by 16 gives 16"},
        {12, 0xFFFF, 0x0841, 0x39C7, "quarter where the source is not zero"},
        {13, 0x1234, 0xFFFF, 0x1234, "outside the range: unchanged"},
        {14, 0x1234, 0x0000, 0x1234, "black source leaves the destination"},
        {14, 0x1234, 0xFFFF, 0xF800, "red channel alone"},
        {15, 0x1234, 0xFFFF, 0x07C0, "green alone, without its lowest bit"},
        {16, 0x1234, 0xFFFF, 0x001F, "blue alone"},
        {17, 0x1234, 0xFFFF, 0x1234, "outside the range: unchanged"},
        {-1, 0x1234, 0xFFFF, 0x1234, "below the range: unchanged"},
    };
    ExpectCases(cases);
}

TEST_F(BlendTest, PixelsIn555) {
    StartDisplay(Format::Rgb555);
    // Green starts at bit 5 here and keeps all its bits. For mode 1, source 0x0421 has 1 in every
    // channel, so each 31 is halved to 15, and 15 << 10, 15 << 5 and 15 join to 0x3DEF.
    const std::vector<PixelCase> cases = {
        {4, 0x7FFF, 0x0000, 0x2108, "black source: every channel 8"},
        {0, 0x7C00, 0x001F, 0x7C1F, "pure red and pure blue give red 31, blue 31"},
        {0, 0x8000, 0x0000, 0x0000, "bit 15 becomes 0"},
        {0, 0x03E0, 0x0000, 0x03E0, "all five green bits are kept"},
        {1, 0x7FFF, 0x0421, 0x3DEF, "source 1 halves the destination"},
        {7, 0x5AD6, 0x7BDE, 0x5AD6, "and"},
        {9, 0x7C1F, 0x03FF, 0x001F, "min"},
        {10, 0x7C00, 0x001F, 0x7C1F, "max"},
        {14, 0x1234, 0x0000, 0x1234, "black source leaves the destination"},
        {14, 0x1234, 0xFFFF, 0x7C00, "red channel alone"},
        {15, 0x1234, 0xFFFF, 0x03E0, "green alone"},
        {16, 0x1234, 0xFFFF, 0x001F, "blue alone"},
    };
    ExpectCases(cases);
}

TEST_F(BlendTest, ClipsToTheDestinationAndTheSourceRectangle) {
    StartDisplay();
    cPicture& dest = NewPicture(100, 100);
    cPicture& tile = NewPicture(32, 32);
    SetPixels16(tile, Pattern);
    // Right and bottom are exclusive, and everything outside the area must be 0. An area of (0, 0,
    // 0, 0) therefore says that nothing was drawn.
    const auto expectArea = [&](int left, int top, int right, int bottom, const PixelFunction& inside) {
        const std::vector<WORD> pixels = Pixels16(dest);
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x) {
                const bool in = x >= left && x < right && y >= top && y < bottom;
                ASSERT_EQ(pixels[y * 100 + x], in ? inside(x, y) : 0) << x << "," << y;
            }
    };
    // Mode 14 writes the source's red channel: easy to trace back to the source pixel.
    const auto red = [](int sx, int sy) { return static_cast<WORD>(Pattern(sx, sy) & 0xF800); };

    // The first five rows and columns of the tile fall away, which leaves 32 - 5 = 27 of each.
    EXPECT_TRUE(dest.BlendBlt(-5, -5, tile, nullptr, 14));
    expectArea(0, 0, 27, 27, [&](int x, int y) { return red(x + 5, y + 5); });

    Fill16(dest, 0);
    // These positions only just miss: column 100 is the first beyond the right edge, and a tile at
    // row -32 ends at row -1. The source rectangle below starts at column 32, where the tile ends.
    EXPECT_TRUE(dest.BlendBlt(100, 0, tile, nullptr, 14));
    EXPECT_TRUE(dest.BlendBlt(0, -32, tile, nullptr, 14));
    cRect outside;
    outside.Set(32, 0, 40, 8);
    EXPECT_TRUE(dest.BlendBlt(0, 0, tile, &outside, 14));
    expectArea(0, 0, 0, 0, Pattern);

    cRect part;
    part.Set(-4, 20, 10, 40);  // clipped to (0, 20, 10, 32); the position moves by (4, 0)
    EXPECT_TRUE(dest.BlendBlt(90, 10, tile, &part, 14));
    // Ten source columns from x = 94 would reach 104, so the destination cuts them to six; the
    // twelve rows from source row 20 all fit.
    expectArea(94, 10, 100, 22, [&](int x, int y) { return red(x - 94, y - 10 + 20); });
}

TEST_F(BlendTest, SubPicturesAndOffsetsAreMeasuredFromTheirRectangles) {
    StartDisplay();
    cPicture& sheet = NewPicture(64, 64);
    SetPixels16(sheet, Pattern);
    cPicture& canvas = NewPicture(40, 40);
    cPicture tile;
    tile.CreateSubPicture(sheet, 32, 16, 64, 48);
    cPicture view;
    view.CreateSubPicture(canvas, 10, 10, 40, 40);
    tile.SetOffset(2, 1);
    // The tile's offset is added to the position: (3 + 2, 4 + 1) gives (5, 5) inside the view.
    EXPECT_TRUE(view.BlendBltAtOffset(3, 4, tile, 14));
    // View position (5, 5) is canvas (15, 15); it shows tile (0, 0) = sheet (32, 16).
    EXPECT_EQ(canvas.ReadPixel16(15, 15), Pattern(32, 16) & 0xF800);
    // The view is 30 by 30, so from (5, 5) it shows 25 rows and columns of the tile; its last
    // pixel is tile (24, 24).
    EXPECT_EQ(canvas.ReadPixel16(39, 39), Pattern(32 + 24, 16 + 24) & 0xF800);
    // This column belongs to the view but lies just left of the tile.
    EXPECT_EQ(canvas.ReadPixel16(14, 15), 0);
}

TEST_F(BlendTest, LockFailureDrawsNothingAndLeavesNoLock) {
    StartDisplay();
    cPicture& dest = NewPicture(8, 8);
    cPicture& source = NewPicture(8, 8);
    Fill16(source, 0xFFFF);
    // The lock held here makes the blend's own lock on the source fail.
    ASSERT_NE(source.Lock(nullptr, DDLOCK_WAIT), nullptr);
    EXPECT_FALSE(dest.BlendBlt(0, 0, source, nullptr, 14));
    source.Unlock();
    for (WORD pixel : Pixels16(dest)) EXPECT_EQ(pixel, 0);  // and the destination is unlocked again
}

TEST_F(BlendTest, RefusesSurfacesThatAreNotSixteenBits) {
    StartDisplay(Format::Rgb32);
    cPicture& dest = NewPicture(4, 4);
    cPicture& source = NewPicture(4, 4);
    ASSERT_TRUE(source.ColorFill(nullptr, 0x00FFFFFF));
    ASSERT_TRUE(dest.ColorFill(nullptr, 0x00123456));
    // Mode 14 blends by mask and mode 4 by table; both have to refuse 32-bit pixels and leave the
    // fill colour alone.
    EXPECT_FALSE(dest.BlendBlt(0, 0, source, nullptr, 14));
    EXPECT_FALSE(dest.BlendBlt(0, 0, source, nullptr, 4));
    const DWORD* bits = static_cast<const DWORD*>(dest.Lock(nullptr, DDLOCK_WAIT));
    ASSERT_NE(bits, nullptr);
    EXPECT_EQ(bits[0], 0x00123456u);
    dest.Unlock();
    EXPECT_NE(source.Lock(nullptr, DDLOCK_WAIT), nullptr);  // no lock stays held
    source.Unlock();
}

}  // namespace
