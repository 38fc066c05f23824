/*
 * Writes small bitmap files, loads them with cPicture::LoadBMP and compares the resulting 16-bit
 * pixels, size, surface and colour key with known values. Each test starts the display before it
 * loads, since the loaded pixels take the display's layout. BitmapShape describes a file,
 * WriteBitmap puts it on disk, and ColourIndex ties the colour written at a pixel to the one
 * expected there.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "GraphicsFixture.h"
#include "support/BmpBuilder.h"
#include "support/TestRects.h"
#include "support/TestFiles.h"

namespace {

using BitmapLoadTest = GraphicsTest;

// A bitmap file for the test to write: `value` gives each pixel's stored value (a palette
// index, or the packed colour of 16, 24 and 32 bits).
struct BitmapShape {
    int width;
    // Positive for both row orders; WriteBitmap applies the sign.
    int height;
    int bitCount;
    bool topDown;
    std::vector<DWORD> palette;  // 0x00RRGGBB
    std::function<DWORD(int x, int y)> value;
};

// A failed ASSERT returns from this helper only, so the calling test still runs on to its own
// check of LoadBMP.
void WriteBitmap(const std::string& path, const BitmapShape& shape) {
    test_support::BmpBuilder bmp;
    bmp.width = shape.width;
    // A negative height in a bitmap header marks rows stored from the top down; PixelRows gets the
    // same flag so that header and data agree.
    bmp.height = shape.topDown ? -shape.height : shape.height;
    bmp.bitCount = shape.bitCount;
    bmp.palette.assign(shape.palette.begin(), shape.palette.end());
    bmp.pixels = test_support::PixelRows(shape.width, shape.height, shape.bitCount, shape.topDown, shape.value);
    ASSERT_TRUE(test_support::WriteBytes(path, bmp.Bytes())) << path;
}

// Colours whose channels (0, 0x80, 0xFF) convert the same whether channels are cut or rounded.
constexpr DWORD kColours[] = {0x000000, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF, 0x808080};
// The entries match kColours one for one. Grey 0x808080 becomes 16, 32 and 16 in 5, 6 and 5 bits:
// 0x8000 + 0x0400 + 0x0010 = 0x8410.
constexpr WORD kColours565[] = {0x0000, 0xF800, 0x07E0, 0x001F, 0xFFFF, 0x8410};

// The two coordinates weigh differently, so swapped axes show up: with six colours (1, 2) gives 5
// and (2, 1) gives 4.
int ColourIndex(int x, int y, int count) { return (x + 2 * y) % count; }

TEST_F(BitmapLoadTest, DepthsAndRowOrdersGiveTheExpectedSixteenBitPixels) {
    StartDisplay();
    const std::vector<WORD> six(std::begin(kColours565), std::end(kColours565));
    const auto index = [](int count) {
        // The inner function holds its own copy of `count`, as it is called after the outer one
        // has returned.
        return [count](int x, int y) { return static_cast<DWORD>(ColourIndex(x, y, count)); };
    };
    const auto packed = [](int x, int y) { return kColours[ColourIndex(x, y, 6)]; };
    // 5-5-5 black, red and blue: channels of 0 and 31, which widen the same in every reader.
    const auto packed555 = [](int x, int y) {
        constexpr DWORD values[] = {0x0000, 0x7C00, 0x001F};
        return values[ColourIndex(x, y, 3)];
    };
    const std::vector<DWORD> palette(std::begin(kColours), std::end(kColours));
    struct Case {
        const char* name;
        BitmapShape shape;
        std::vector<WORD> expected;  // at ColourIndex(x, y, its size)
    };
    // Bitmap rows are padded to four bytes, and most widths here need it: 13 pixels of 24 bits
    // take 39 bytes and are stored in 40, and 19 pixels of 1 bit take 3 and are stored in 4.
    const Case cases[] = {
        {"24 bits", {13, 5, 24, false, {}, packed}, six},
        {"24 bits top-down", {13, 5, 24, true, {}, packed}, six},
        {"32 bits", {7, 3, 32, false, {}, packed}, six},
        {"16 bits", {9, 4, 16, false, {}, packed555}, {0x0000, 0xF800, 0x001F}},
        {"8 bits", {11, 6, 8, false, palette, index(6)}, six},
        {"4 bits", {11, 6, 4, false, palette, index(6)}, six},
        {"1 bit", {19, 3, 1, false, {0x000000, 0xFFFFFF}, index(2)}, {0x0000, 0xFFFF}},
    };
    for (const Case& c : cases) {
        const std::string path = test_support::TempPath("depth.bmp");
        WriteBitmap(path, c.shape);
        cPicture& picture = KeepPicture();
        ASSERT_TRUE(picture.LoadBMP(path.c_str())) << c.name;
        EXPECT_EQ(picture.GetWidth(), c.shape.width) << c.name;
        EXPECT_EQ(picture.GetHeight(), c.shape.height) << c.name;
        const std::vector<WORD> pixels = Pixels16(picture);
        // The modulus comes from the expected list, so that list must be as long as the set of
        // colours the case writes.
        const int count = static_cast<int>(c.expected.size());
        for (int y = 0; y < c.shape.height; ++y)
            for (int x = 0; x < c.shape.width; ++x)
                ASSERT_EQ(pixels[y * c.shape.width + x], c.expected[ColourIndex(x, y, count)])
                    << c.name << " at " << x << "," << y;
        std::remove(path.c_str());
    }
}

TEST_F(BitmapLoadTest, LoadedPictureHasItsRectangleAndABlackColourKey) {
    StartDisplay();
    const std::string path = test_support::TempPath("sheet.bmp");
    WriteBitmap(path, {64, 32, 24, false, {}, [](int x, int) { return x < 32 ? 0xFF0000u : 0x0000FFu; }});
    cPicture& picture = NewPicture(8, 8);
    IDirectDrawSurface7* previous = picture.GetSurface();
    // The extra reference keeps the old surface alive past the load. Release then returns 0 only
    // if the picture has dropped its own reference.
    previous->AddRef();
    ASSERT_TRUE(picture.LoadBMP(path.c_str()));
    EXPECT_EQ(previous->Release(), 0u);  // the previous surface was given up
    EXPECT_EQ(picture.GetState(), 1);
    test_support::ExpectRect(picture.GetRect(), 0, 0, 64, 32);
    // Starts at a value other than the expected one, so the zeros below must come from
    // GetColorKey.
    DDCOLORKEY key = {0xFFFF, 0xFFFF};
    ASSERT_EQ(picture.GetSurface()->GetColorKey(DDCKEY_SRCBLT, &key), DD_OK);
    EXPECT_EQ(key.dwColorSpaceLowValue, 0u);
    EXPECT_EQ(key.dwColorSpaceHighValue, 0u);
    // These pixels lie on either side of the colour change at x 32, and both are outside the 8 by
    // 8 picture that was there before.
    EXPECT_EQ(picture.ReadPixel16(31, 31), 0xF800);
    EXPECT_EQ(picture.ReadPixel16(32, 0), 0x001F);
    std::remove(path.c_str());
}

TEST_F(BitmapLoadTest, LoadedPictureTakesTheDisplaysLayout) {
    StartDisplay(testing_display::Format::Rgb555);
    const std::string path = test_support::TempPath("red.bmp");
    WriteBitmap(path, {2, 2, 24, false, {}, [](int, int) { return 0xFF0000u; }});
    cPicture& picture = KeepPicture();
    ASSERT_TRUE(picture.LoadBMP(path.c_str()));
    // Full red is 31 in the top five of 15 bits, 31 << 10 = 0x7C00; a 5-6-5 display would give
    // 0xF800.
    EXPECT_EQ(picture.ReadPixel16(1, 1), 0x7C00);
    std::remove(path.c_str());
}

}  // namespace
