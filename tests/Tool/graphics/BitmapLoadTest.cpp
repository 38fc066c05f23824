#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "GraphicsFixture.h"

namespace {

using BitmapLoadTest = GraphicsTest;

// A bitmap file for the test to write: `value` gives each pixel's stored value (a palette
// index, or the packed colour of 16, 24 and 32 bits).
struct BitmapSpec {
    int width;
    int height;
    int bitCount;
    bool topDown;
    std::vector<DWORD> palette;  // 0x00RRGGBB
    std::function<DWORD(int x, int y)> value;
};

void Put(std::vector<BYTE>& out, DWORD value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<BYTE>(value >> (8 * i)));
}

std::vector<BYTE> PixelRow(const BitmapSpec& spec, int y) {
    std::vector<BYTE> row((spec.width * spec.bitCount + 31) / 32 * 4, 0);
    for (int x = 0; x < spec.width; ++x) {
        const DWORD value = spec.value(x, y);
        if (spec.bitCount < 8) {
            const int bit = x * spec.bitCount;
            row[bit / 8] |= static_cast<BYTE>(value << (8 - spec.bitCount - bit % 8));
        } else {
            for (int i = 0; i < spec.bitCount / 8; ++i) row[x * spec.bitCount / 8 + i] = static_cast<BYTE>(value >> (8 * i));
        }
    }
    return row;
}

void WriteBitmap(const std::string& path, const BitmapSpec& spec) {
    std::vector<BYTE> pixels;
    for (int r = 0; r < spec.height; ++r) {
        const std::vector<BYTE> row = PixelRow(spec, spec.topDown ? r : spec.height - 1 - r);
        pixels.insert(pixels.end(), row.begin(), row.end());
    }
    const DWORD offset = 54 + 4 * static_cast<DWORD>(spec.palette.size());
    std::vector<BYTE> file;
    Put(file, 0x4D42, 2);
    Put(file, offset + pixels.size(), 4);
    Put(file, 0, 4);
    Put(file, offset, 4);
    Put(file, 40, 4);
    Put(file, spec.width, 4);
    Put(file, spec.topDown ? -spec.height : spec.height, 4);
    Put(file, 1, 2);
    Put(file, spec.bitCount, 2);
    Put(file, 0, 4);  // BI_RGB
    Put(file, pixels.size(), 4);
    Put(file, 2835, 4);
    Put(file, 2835, 4);
    Put(file, spec.palette.size(), 4);
    Put(file, 0, 4);
    for (DWORD colour : spec.palette) Put(file, colour, 4);  // blue, green, red, 0
    file.insert(file.end(), pixels.begin(), pixels.end());
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(file.data()), file.size());
}

// Colours whose channels (0, 0x80, 0xFF) convert the same whether channels are cut or rounded.
constexpr DWORD kColours[] = {0x000000, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF, 0x808080};
constexpr WORD kColours565[] = {0x0000, 0xF800, 0x07E0, 0x001F, 0xFFFF, 0x8410};

int ColourIndex(int x, int y, int count) { return (x + 2 * y) % count; }

TEST_F(BitmapLoadTest, DepthsAndRowOrdersGiveTheExpectedSixteenBitPixels) {
    StartDisplay();
    const std::vector<WORD> six(std::begin(kColours565), std::end(kColours565));
    const auto index = [](int count) {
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
        BitmapSpec spec;
        std::vector<WORD> expected;  // at ColourIndex(x, y, its size)
    };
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
        const std::string path = TempPath("depth.bmp");
        WriteBitmap(path, c.spec);
        cPicture& picture = KeepPicture();
        ASSERT_TRUE(picture.LoadBMP(path.c_str())) << c.name;
        EXPECT_EQ(picture.GetWidth(), c.spec.width) << c.name;
        EXPECT_EQ(picture.GetHeight(), c.spec.height) << c.name;
        const std::vector<WORD> pixels = Pixels16(picture);
        const int count = static_cast<int>(c.expected.size());
        for (int y = 0; y < c.spec.height; ++y)
            for (int x = 0; x < c.spec.width; ++x)
                ASSERT_EQ(pixels[y * c.spec.width + x], c.expected[ColourIndex(x, y, count)])
                    << c.name << " at " << x << "," << y;
        std::remove(path.c_str());
    }
}

TEST_F(BitmapLoadTest, LoadedPictureHasItsRectangleAndABlackColourKey) {
    StartDisplay();
    const std::string path = TempPath("sheet.bmp");
    WriteBitmap(path, {64, 32, 24, false, {}, [](int x, int) { return x < 32 ? 0xFF0000u : 0x0000FFu; }});
    cPicture& picture = NewPicture(8, 8);
    IDirectDrawSurface7* previous = picture.GetSurface();
    previous->AddRef();
    ASSERT_TRUE(picture.LoadBMP(path.c_str()));
    EXPECT_EQ(previous->Release(), 0u);  // the previous surface was given up
    EXPECT_EQ(picture.GetState(), 1);
    const cRect rect = picture.GetRect();
    EXPECT_EQ(rect.left, 0);
    EXPECT_EQ(rect.top, 0);
    EXPECT_EQ(rect.right, 64);
    EXPECT_EQ(rect.bottom, 32);
    DDCOLORKEY key = {0xFFFF, 0xFFFF};
    ASSERT_EQ(picture.GetSurface()->GetColorKey(DDCKEY_SRCBLT, &key), DD_OK);
    EXPECT_EQ(key.dwColorSpaceLowValue, 0u);
    EXPECT_EQ(key.dwColorSpaceHighValue, 0u);
    EXPECT_EQ(picture.ReadPixel16(31, 31), 0xF800);
    EXPECT_EQ(picture.ReadPixel16(32, 0), 0x001F);
    std::remove(path.c_str());
}

TEST_F(BitmapLoadTest, LoadedPictureTakesTheDisplaysLayout) {
    StartDisplay(testing_display::Format::Rgb555);
    const std::string path = TempPath("red.bmp");
    WriteBitmap(path, {2, 2, 24, false, {}, [](int, int) { return 0xFF0000u; }});
    cPicture& picture = KeepPicture();
    ASSERT_TRUE(picture.LoadBMP(path.c_str()));
    EXPECT_EQ(picture.ReadPixel16(1, 1), 0x7C00);
    std::remove(path.c_str());
}

}  // namespace
