// LoadImageA on bitmap files of every depth and encoding, read back through GDI into 16-bit
// surfaces; and files that must fail cleanly.
#include "../ddraw/DirectDrawFixture.h"
#include "support/BmpBuilder.h"
#include "support/TestFiles.h"

#include <vector>

namespace {

using test_support::BmpBuilder;
using test_support::PixelRows;
using test_support::WriteTempFile;

// The test image, 4 × 2, top row first, as indexes into kPalette.
constexpr int kIndexes[2][4] = {{1, 2, 3, 4}, {0, 5, 6, 7}};
// Colours are 0xRRGGBB, and each channel is either 0 or 255. Such values survive the trip through
// 5 or 6 bits, so files of different depths can be held to the same expected pixels.
const std::vector<std::uint32_t> kPalette = {0x000000, 0xFF0000, 0x00FF00, 0x0000FF,
                                             0xFFFFFF, 0xFFFF00, 0x00FFFF, 0xFF00FF};

std::uint32_t ColourAt(int x, int y) { return kPalette[kIndexes[y][x]]; }

// Keeps the top 5, 6 and 5 bits of red, green and blue. Yellow, 0xFFFF00, gives 0xF800 | 0x07E0 |
// 0, which is 0xFFE0.
std::uint16_t As565(std::uint32_t c) {
    return static_cast<std::uint16_t>(((c >> 8) & 0xF800) | ((c >> 5) & 0x07E0) | ((c >> 3) & 0x001F));
}

// Five bits for each channel with the top bit clear, so yellow becomes 0x7C00 | 0x03E0, which is
// 0x7FE0.
std::uint16_t As555(std::uint32_t c) {
    return static_cast<std::uint16_t>(((c >> 9) & 0x7C00) | ((c >> 6) & 0x03E0) | ((c >> 3) & 0x001F));
}

// A bitmap file stores blue first, which is 0xRRGGBB with its low byte first, so the colour needs
// no change.
std::uint32_t Bgr(int x, int y) { return ColourAt(x, y); }
std::uint32_t Rgb555(int x, int y) { return As555(ColourAt(x, y)); }
std::uint32_t Rgb565(int x, int y) { return As565(ColourAt(x, y)); }
std::uint32_t Index(int x, int y) { return kIndexes[y][x]; }
// Exchanges red and blue, so red 0xFF0000 becomes 0x0000FF. It is readable only with masks that
// place red in the low byte, as the 32-bit fields case gives.
std::uint32_t SwappedRgb(int x, int y) {
    const std::uint32_t c = ColourAt(x, y);
    return ((c >> 16) & 0xFF) | (c & 0xFF00) | ((c & 0xFF) << 16);
}

BmpBuilder Image(int bits, std::uint32_t (*encode)(int, int), bool topDown = false) {
    BmpBuilder bmp;
    bmp.width = 4;
    // A negative height marks a file whose rows run from top to bottom; the flag given to
    // PixelRows must agree with it.
    bmp.height = topDown ? -2 : 2;
    bmp.bitCount = bits;
    bmp.pixels = PixelRows(4, 2, bits, topDown, encode);
    if (bits <= 8) bmp.palette = kPalette;
    // The 4-bit table is filled up with black to its full 16 entries, while the 8-bit one keeps
    // just the eight colours.
    if (bits == 4) bmp.palette.resize(16, 0);
    return bmp;
}

BmpBuilder Rle(int bits) {
    BmpBuilder bmp = Image(bits, Index);
    // Compression 1 is BI_RLE8 and 2 is BI_RLE4; the uncompressed rows that Image made are dropped
    // and written again as runs.
    bmp.compression = bits == 8 ? 1 : 2;
    bmp.pixels.clear();
    for (int row = 0; row < 2; ++row) {
        // Run-length rows go from the bottom up, so the first row written is y 1.
        const int y = 1 - row;
        if (bits == 8) {
            // Each pixel is a run of length one. The top row 1 2 3 4 becomes the bytes 1 1, 1 2, 1
            // 3, 1 4.
            for (int x = 0; x < 4; ++x) bmp.pixels.insert(bmp.pixels.end(), {1, std::uint8_t(kIndexes[y][x])});
        } else {
            // A 4-bit run alternates between the two halves of its byte, so a run of two holds two
            // different pixels: 1 and 2 become 2, 0x12.
            for (int x = 0; x < 4; x += 2)
                bmp.pixels.insert(bmp.pixels.end(), {2, std::uint8_t(kIndexes[y][x] << 4 | kIndexes[y][x + 1])});
        }
        // The pair 0 0 ends a row and 0 1 ends the bitmap. The last row takes the second pair
        // directly.
        bmp.pixels.insert(bmp.pixels.end(), {0, std::uint8_t(row == 1 ? 1 : 0)});
    }
    return bmp;
}

// Tests that use LoadAs16 call Open first, as it needs a display to make surfaces; those that only
// look at what LoadImageA returns do without.
class BitmapFileTest : public DirectDrawTest {
protected:
    // Loads the file and copies it with BitBlt into a new surface of the display's format, as
    // pictures are loaded; returns the surface's 16-bit pixels, top row first.
    std::vector<std::uint16_t> LoadAs16(const std::string& path) {
        HANDLE bitmap = LoadImageA(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE);
        EXPECT_NE(bitmap, nullptr) << path;
        // ASSERT macros cannot be used in a function that returns a value, so a failed load is
        // recorded above and yields an empty list.
        if (!bitmap) return {};
        BITMAP info{};
        EXPECT_EQ(GetObjectA(bitmap, sizeof(info), &info), int(sizeof(info)));
        IDirectDrawSurface7* surface = Offscreen(info.bmWidth, info.bmHeight);
        HDC surfaceDc = nullptr;
        EXPECT_EQ(surface->GetDC(&surfaceDc), DD_OK);
        HDC memory = CreateCompatibleDC(surfaceDc);
        HGDIOBJ previous = SelectObject(memory, bitmap);
        EXPECT_TRUE(BitBlt(surfaceDc, 0, 0, info.bmWidth, info.bmHeight, memory, 0, 0, SRCCOPY));
        // DeleteObject fails on a bitmap that is still selected into a device context, so the
        // previous one is put back first.
        SelectObject(memory, previous);
        EXPECT_TRUE(DeleteDC(memory));
        // A DirectDraw surface stays locked from GetDC to ReleaseDC, so its pixels are read only
        // after this.
        EXPECT_EQ(surface->ReleaseDC(surfaceDc), DD_OK);
        EXPECT_TRUE(DeleteObject(bitmap));
        std::vector<std::uint16_t> pixels;
        for (int y = 0; y < info.bmHeight; ++y)
            for (int x = 0; x < info.bmWidth; ++x) pixels.push_back(Read16(surface, x, y));
        surface->Release();
        return pixels;
    }

    static std::vector<std::uint16_t> Expected(std::uint16_t (*encode)(std::uint32_t)) {
        std::vector<std::uint16_t> pixels;
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 4; ++x) pixels.push_back(encode(ColourAt(x, y)));
        return pixels;
    }
};

TEST_F(BitmapFileTest, EveryDepthAndEncodingReadsBackAsTheSame565Pixels) {
    Open();
    BmpBuilder bitFields565 = Image(16, Rgb565);
    // Compression 3 is BI_BITFIELDS: the masks name the bits of red, green and blue, in that
    // order. Without them 16-bit pixels count as 555.
    bitFields565.compression = 3;
    bitFields565.masks = {0xF800, 0x07E0, 0x001F};
    BmpBuilder bitFields32 = Image(32, SwappedRgb);
    bitFields32.compression = 3;
    bitFields32.masks = {0x000000FF, 0x0000FF00, 0x00FF0000};
    BmpBuilder core = Image(24, Bgr);
    // Twelve bytes is the size of the old BITMAPCOREHEADER, which has 16-bit dimensions and no
    // compression field.
    core.headerSize = 12;
    const struct {
        const char* name;
        BmpBuilder bmp;
    } cases[] = {
        {"24.bmp", Image(24, Bgr)},          {"32.bmp", Image(32, Bgr)},
        {"16-555.bmp", Image(16, Rgb555)},   {"16-565.bmp", bitFields565},
        {"32-fields.bmp", bitFields32},      {"8.bmp", Image(8, Index)},
        {"4.bmp", Image(4, Index)},          {"rle8.bmp", Rle(8)},
        {"rle4.bmp", Rle(4)},                {"top-down.bmp", Image(24, Bgr, true)},
        {"core.bmp", core},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LoadAs16(WriteTempFile(c.name, c.bmp.Bytes())), Expected(As565)) << c.name;
}

TEST_F(BitmapFileTest, OneBitImagesUseTheirTwoColours) {
    Open();
    BmpBuilder bmp;
    // Ten pixels run two bits into a second byte, and the row is then padded to four bytes.
    bmp.width = 10;
    bmp.height = 1;
    bmp.bitCount = 1;
    bmp.palette = {0x000000, 0xFFFFFF};
    bmp.pixels = {0xA0, 0x40, 0, 0};  // 1010 0000 01: pixels 0, 2 and 9 white
    const std::vector<std::uint16_t> expected = {0xFFFF, 0, 0xFFFF, 0, 0, 0, 0, 0, 0, 0xFFFF};
    EXPECT_EQ(LoadAs16(WriteTempFile("1.bmp", bmp.Bytes())), expected);
}

TEST_F(BitmapFileTest, A555DisplayGets555Pixels) {
    // The surface takes the display's format, so the red pixel of the same file is now 0x7C00
    // instead of 0xF800.
    Open(testing_display::Format::Rgb555);
    EXPECT_EQ(LoadAs16(WriteTempFile("24.bmp", Image(24, Bgr).Bytes())), Expected(As555));
}

TEST_F(BitmapFileTest, BadFilesFailCleanlyWithNull) {
    const std::vector<std::uint8_t> good = Image(24, Bgr).Bytes();
    // Overwrites bytes in a copy of the good file. Offsets count from its start, where a 14-byte
    // file header comes before the info header: width at 18, planes at 26, bit count at 28,
    // compression at 30. Values are little-endian, so 0xFC 0xFF 0xFF 0xFF is a width of -4.
    auto patched = [&](std::size_t offset, std::vector<std::uint8_t> bytes) {
        std::vector<std::uint8_t> copy = good;
        std::copy(bytes.begin(), bytes.end(), copy.begin() + offset);
        return copy;
    };
    BmpBuilder absurd = Image(24, Bgr);
    // These dimensions ask for 18,000,000,000,000 bytes of pixels, far beyond 32 bits, while the
    // data still hold a picture of 4 × 2.
    absurd.width = 3000000;
    absurd.height = 2000000;
    std::vector<std::uint8_t> rleTruncated = Rle(8).Bytes();
    rleTruncated.resize(rleTruncated.size() - 4);
    const struct {
        const char* name;
        std::vector<std::uint8_t> bytes;
    } cases[] = {
        {"empty.bmp", {}},
        {"header-only.bmp", std::vector<std::uint8_t>(good.begin(), good.begin() + 14)},
        {"truncated.bmp", std::vector<std::uint8_t>(good.begin(), good.end() - 5)},
        {"absurd.bmp", absurd.Bytes()},
        {"signature.bmp", patched(0, {'P', 'K'})},
        {"bit-count-7.bmp", patched(28, {7, 0})},
        {"zero-width.bmp", patched(18, {0, 0, 0, 0})},
        {"negative-width.bmp", patched(18, {0xFC, 0xFF, 0xFF, 0xFF})},
        {"two-planes.bmp", patched(26, {2, 0})},
        {"rle-on-24-bits.bmp", patched(30, {1, 0, 0, 0})},
        {"jpeg-inside.bmp", patched(30, {4, 0, 0, 0})},
        {"header-size.bmp", patched(14, {41, 0, 0, 0})},
        {"offset-past-end.bmp", patched(10, {0xFF, 0xFF, 0, 0})},
        {"rle-truncated.bmp", rleTruncated},
    };
    for (const auto& c : cases) {
        // Cleared so that the error of an earlier row cannot pass for this one's.
        SetLastError(0);
        EXPECT_EQ(LoadImageA(nullptr, WriteTempFile(c.name, c.bytes).c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE),
                  nullptr)
            << c.name;
        EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_DATA)) << c.name;
    }
}

TEST_F(BitmapFileTest, MissingFilesAndOtherRequestsFail) {
    const std::string missing = ::testing::TempDir() + "no-such-file.bmp";
    EXPECT_EQ(LoadImageA(nullptr, missing.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE), nullptr);
    // A file that is not there has an error of its own, apart from the ERROR_INVALID_DATA of one
    // that cannot be decoded.
    EXPECT_EQ(GetLastError(), DWORD(ERROR_FILE_NOT_FOUND));
    const std::string good = WriteTempFile("good.bmp", Image(24, Bgr).Bytes());
    EXPECT_EQ(LoadImageA(nullptr, good.c_str(), IMAGE_ICON, 0, 0, LR_LOADFROMFILE), nullptr);
    // Without LR_LOADFROMFILE the string names a resource, so the existing file is not looked at.
    EXPECT_EQ(LoadImageA(nullptr, good.c_str(), IMAGE_BITMAP, 0, 0, 0), nullptr) << "there are no bitmap resources";
    EXPECT_EQ(LoadImageA(nullptr, nullptr, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE), nullptr);
}

TEST_F(BitmapFileTest, ARequestedSizeScalesTheBitmap) {
    const std::string good = WriteTempFile("good.bmp", Image(24, Bgr).Bytes());
    // The other calls pass 0, 0 and keep the file's own size. Here 4 × 2 is doubled each way; only
    // the dimensions are checked, not the scaled pixels.
    HANDLE bitmap = LoadImageA(nullptr, good.c_str(), IMAGE_BITMAP, 8, 4, LR_LOADFROMFILE);
    ASSERT_NE(bitmap, nullptr);
    BITMAP info{};
    ASSERT_EQ(GetObjectA(bitmap, sizeof(info), &info), int(sizeof(info)));
    EXPECT_EQ(info.bmWidth, 8);
    EXPECT_EQ(info.bmHeight, 4);
    EXPECT_TRUE(DeleteObject(bitmap));
}

}  // namespace
