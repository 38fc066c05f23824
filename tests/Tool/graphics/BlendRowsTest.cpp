// The blend's pixel loops, plain and AVX2, against the three-table computation written out
// here: every source value, varied destinations, both layouts, every mode, rows of many
// widths with gaps between them that must stay untouched.
#include "Tool/graphics/BlendRows.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "GraphicsFixture.h"

namespace {

using testing_display::Format;

// A 16-bit pixel layout as the loops see it: each channel is read as five bits, blue from bit 0.
// With 5-6-5 the green shift is 6 and the green mask 0x07C0, so bit 5, the lowest green bit, takes
// no part.
struct Layout {
    bool is555;
    int redShift;
    int greenShift;
    WORD masks[3];  // modes 14, 15, 16
    Format format;
    const char* name;
};

const Layout kLayouts[] = {
    {false, 11, 6, {0xF800, 0x07C0, 0x001F}, Format::Rgb565, "5-6-5"},
    {true, 10, 5, {0x7C00, 0x03E0, 0x001F}, Format::Rgb555, "5-5-5"},
};

// The destination channel picks the row of 32 entries and the source channel the column. For red
// 31 over red 0 in table 2 that is entry 31 * 32 + 0 = 992, which holds 15; shifted by 11 it gives
// 0x7800. Bits outside the three channels, bit 5 in 5-6-5 and bit 15 in 5-5-5, come out 0.
WORD TableResult(const BYTE* table, const Layout& layout, WORD d, WORD s) {
    const auto entry = [&](int shift) { return table[((d >> shift) & 31) * 32 + ((s >> shift) & 31)]; };
    return static_cast<WORD>((entry(layout.redShift) << layout.redShift) |
                             (entry(layout.greenShift) << layout.greenShift) | entry(0));
}

// The whole source pixel is tested for black, not its masked part: source 0x001F under mask 0xF800
// writes 0 and does not keep the destination.
WORD MaskResult(WORD mask, WORD d, WORD s) { return s ? static_cast<WORD>(s & mask) : d; }

using Expectation = std::function<WORD(WORD d, WORD s)>;
using Loop = std::function<void(const sBlendRows&)>;

// Steps count pixels from one row's start to the next, not bytes. Where a step is larger than the
// width, the difference is the gap at the end of each row.
struct Shape {
    int width;
    int height;
    int destStep;
    int sourceStep;
};

// The first covers every source value once; the others end their rows between steps of 16
// pixels, are one step wide, or narrower than one.
const Shape kShapes[] = {{256, 256, 256, 256}, {255, 12, 260, 257}, {33, 30, 40, 35}, {17, 9, 17, 21},
                         {16, 5, 19, 16},      {15, 7, 15, 18},     {1, 9, 3, 2}};

// Pixel i of the rectangle, in row order. Pass 0 gives the sources 0, 1, 2, ...; later passes
// mix in black sources, which the mask modes skip, and other destinations.
WORD SourceValue(int i, int pass) { return pass > 0 && i % (pass + 2) == 0 ? 0 : static_cast<WORD>(i + 7919 * pass); }
// The unsigned arithmetic wraps instead of overflowing. Because 40503 is odd, 65536 consecutive
// values of i give each 16-bit value exactly once, so the 256 by 256 shape varies the destination
// as fully as the source.
WORD DestValue(int i, int pass) { return static_cast<WORD>(i * 40503u + 12345u * pass); }

// Runs one loop over each shape in three passes and compares the entire destination buffer with a
// copy blended pixel by pixel through `expected`. The copy starts out equal to the destination, so
// gap pixels must keep their first value.
void ExpectLoop(const Loop& loop, const Expectation& expected, const std::string& what) {
    for (const Shape& shape : kShapes) {
        for (int pass = 0; pass < 3; ++pass) {
            std::vector<WORD> dest(static_cast<size_t>(shape.destStep) * shape.height);
            // The filler for source gaps is not black, so a mask loop that ran past the row's
            // width would write into the destination instead of skipping the pixel.
            std::vector<WORD> source(static_cast<size_t>(shape.sourceStep) * shape.height, 0xBAD);
            for (size_t i = 0; i < dest.size(); ++i) dest[i] = DestValue(static_cast<int>(i), pass);
            std::vector<WORD> wanted = dest;
            for (int y = 0; y < shape.height; ++y)
                for (int x = 0; x < shape.width; ++x) {
                    // The index counts by width and not by step, so gaps use up no source values
                    // and pass 0 of the 256 by 256 shape runs from 0 to 65535.
                    const WORD s = SourceValue(y * shape.width + x, pass);
                    source[y * shape.sourceStep + x] = s;
                    WORD& d = wanted[y * shape.destStep + x];
                    d = expected(d, s);
                }
            loop({dest.data(), shape.destStep, source.data(), shape.sourceStep, shape.width, shape.height});
            // Walks the buffer flat, gaps included; a reported column equal to or above the width
            // lies in a gap.
            for (size_t i = 0; i < dest.size(); ++i)
                ASSERT_EQ(dest[i], wanted[i]) << what << ", " << shape.width << " wide, pass " << pass << ", row "
                                              << i / shape.destStep << ", column " << i % shape.destStep;
        }
    }
}

// An unbuilt table is all zero, so its rows are equal too, yet the answer must be no until the
// tables are built. Afterwards only table 4 has entries that depend on the source alone.
TEST(BlendRows, OnlyTableFourNeedsNoDestination) {
    cDisplay display;
    for (int k = 0; k < cDisplay::kBlendTableCount; ++k) EXPECT_FALSE(display.IsSourceOnlyTable(k)) << k;
    display.BuildBlendTables();
    for (int k = 0; k < cDisplay::kBlendTableCount; ++k) EXPECT_EQ(display.IsSourceOnlyTable(k), k == 4) << k;
}

// `table` points into `display`, which therefore has to outlive the lambdas that capture the
// pointer.
TEST(BlendRows, TableBlendLooksEveryChannelUp) {
    cDisplay display;
    display.BuildBlendTables();
    for (const Layout& layout : kLayouts) {
        for (int k = 0; k < cDisplay::kBlendTableCount; ++k) {
            const BYTE* table = display.GetBlendTable(k);
            const Expectation expected = [&](WORD d, WORD s) { return TableResult(table, layout, d, s); };
            const std::string what = std::string(layout.name) + " table " + std::to_string(k);
            ExpectLoop([&](const sBlendRows& rows) { TableBlendRows(rows, table, layout.is555); }, expected,
                       what + " plain");
            // The AVX2 table loop is only right for a table whose rows are all alike, so it runs
            // for table 4 alone. On a processor without AVX2 just the plain loop is checked.
            if (CanBlendWithAvx2() && display.IsSourceOnlyTable(k))
                ExpectLoop([&](const sBlendRows& rows) { SourceTableBlendRowsAvx2(rows, table, layout.is555); },
                           expected, what + " AVX2");
        }
    }
}

// The AVX2 loop is tried with each mask, with no condition on a table. Passes 1 and 2 make every
// third or fourth source black, so one step of 16 pixels holds both pixels to write and pixels to
// keep.
TEST(BlendRows, MaskBlendWritesNonBlackSourcesMasked) {
    for (const Layout& layout : kLayouts) {
        for (WORD mask : layout.masks) {
            const Expectation expected = [&](WORD d, WORD s) { return MaskResult(mask, d, s); };
            const std::string what = std::string(layout.name) + " mask " + std::to_string(mask);
            ExpectLoop([&](const sBlendRows& rows) { MaskBlendRows(rows, mask); }, expected, what + " plain");
            if (CanBlendWithAvx2())
                ExpectLoop([&](const sBlendRows& rows) { MaskBlendRowsAvx2(rows, mask); }, expected, what + " AVX2");
        }
    }
}

// Through BlendBlt: tiles wider than one AVX2 step, clipped on each side, onto a picture of
// another width, so the loops see rows with different steps.
class BlendBltRowsTest : public GraphicsTest {};

TEST_F(BlendBltRowsTest, WideClippedTilesBlendAsTheTablesSay) {
    struct Place {
        int x, y;
    };
    // In order: wholly inside; cut on the left and at the bottom, leaving 34 by 10 pixels; cut on
    // the right to 30 columns; and wholly outside, since a tile 37 wide at -40 ends at column -4.
    // The last must still succeed and change nothing.
    const Place places[] = {{10, 10}, {-3, 40}, {70, 5}, {-40, -15}};
    for (const Layout& layout : kLayouts) {
        StartDisplay(layout.format);
        cPicture& dest = NewPicture(100, 50);
        cPicture& tile = NewPicture(37, 20);
        // The black diagonals give mode 14 sources to skip.
        SetPixels16(tile, [](int x, int y) { return (x + y) % 9 == 0 ? WORD(0) : Pattern(x, y); });
        const std::vector<WORD> tilePixels = Pixels16(tile);
        // One mode for each kind of loop: table 4 needs the source only, 14 is the red mask, and
        // table 0 needs the destination as well.
        for (int mode : {4, 14, 0}) {
            for (const Place& place : places) {
                // Refilled for each place, because the previous blend changed it. The swapped
                // arguments keep the background from repeating the tile's own picture.
                SetPixels16(dest, [](int x, int y) { return Pattern(y, x); });
                const std::vector<WORD> before = Pixels16(dest);
                ASSERT_TRUE(dest.BlendBlt(place.x, place.y, tile, nullptr, mode));
                const std::vector<WORD> after = Pixels16(dest);
                for (int y = 0; y < 50; ++y)
                    for (int x = 0; x < 100; ++x) {
                        // Leads from the destination pixel back to the tile: with the tile at (-3,
                        // 40), pixel (0, 40) shows tile pixel (3, 0). Coordinates outside the tile
                        // mean the pixel must be unchanged.
                        const int tx = x - place.x, ty = y - place.y;
                        const WORD d = before[y * 100 + x];
                        WORD wanted = d;
                        if (tx >= 0 && tx < 37 && ty >= 0 && ty < 20) {
                            const WORD s = tilePixels[ty * 37 + tx];
                            wanted = mode == 14 ? MaskResult(layout.masks[0], d, s)
                                                : TableResult(g_Display.GetBlendTable(mode), layout, d, s);
                        }
                        ASSERT_EQ(after[y * 100 + x], wanted) << layout.name << " mode " << mode << " at ("
                                                              << place.x << ", " << place.y << "), pixel " << x
                                                              << "," << y;
                    }
            }
        }
        // The test starts the display once per layout, so the first display and its window go
        // before the second start, and the handle is cleared so that no destroyed window is used
        // again.
        StopDisplay();
        DestroyWindow(window);
        window = nullptr;
    }
}

}  // namespace
