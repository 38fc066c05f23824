// GDI objects and memory contexts: stock objects, selection rules, deletion, GetObjectA,
// GetDIBits,
// BitBlt clipping and FillRect with solid and system-colour brushes.
#include "../ddraw/DirectDrawFixture.h"
#include "support/BmpBuilder.h"
#include "support/TestFiles.h"

namespace {

// Tests that draw on a surface call Open themselves; the others manage with bitmaps and memory
// contexts. Whoever loads the small bitmap also deletes it.
class ObjectTest : public DirectDrawTest {
protected:
    // A 3 × 2 bitmap loaded from a file the test writes; pixel (x, y) is RGB(x * 80, y * 80, 7).
    HBITMAP LoadSmallBitmap() {
        // The lambda packs a pixel as 0x00RRGGBB: (2, 1) becomes 160 << 16 | 80 << 8 | 7, or
        // 0xA05007.
        const std::string path = test_support::WriteTempFile(
            "small.bmp", test_support::Bmp24(3, 2, [](int x, int y) { return x * 80 << 16 | y * 80 << 8 | 7; }));
        return static_cast<HBITMAP>(LoadImageA(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE));
    }
};

TEST_F(ObjectTest, GetObjectDescribesABitmap) {
    HBITMAP bitmap = LoadSmallBitmap();
    ASSERT_NE(bitmap, nullptr);
    // Without a buffer the call returns the size the caller has to provide.
    EXPECT_EQ(GetObjectA(bitmap, 0, nullptr), int(sizeof(BITMAP)));
    BITMAP info{};
    // A buffer one byte too short is refused outright, with no partial copy reported.
    EXPECT_EQ(GetObjectA(bitmap, sizeof(info) - 1, &info), 0);
    ASSERT_EQ(GetObjectA(bitmap, sizeof(info), &info), int(sizeof(info)));
    EXPECT_EQ(info.bmWidth, 3);
    EXPECT_EQ(info.bmHeight, 2);
    EXPECT_EQ(info.bmPlanes, 1);
    // The file has 24 bits a pixel, but the loaded bitmap reports 32.
    EXPECT_EQ(info.bmBitsPixel, 32);
    // A pen is a valid object, but this call does not describe it and returns 0.
    EXPECT_EQ(GetObjectA(GetStockObject(BLACK_PEN), sizeof(info), &info), 0);
    EXPECT_TRUE(DeleteObject(bitmap));
    EXPECT_EQ(GetObjectA(bitmap, sizeof(info), &info), 0) << "a deleted bitmap is gone";
    EXPECT_FALSE(DeleteObject(bitmap));
}

// The file's own 8-bit channels come back unchanged, in either row order and from any start.
TEST_F(ObjectTest, GetDIBitsHandsOutTheBitmapsTrueColours) {
    HBITMAP bitmap = LoadSmallBitmap();
    ASSERT_NE(bitmap, nullptr);
    HDC dc = CreateCompatibleDC(nullptr);
    struct Case {
        LONG height;
        UINT start, lines;
        int copied;
        std::vector<std::uint32_t> pixels;  // 0x00RRGGBB, as the rows come out
    };
    const Case cases[] = {
        {-2, 0, 2, 2, {0x000007, 0x500007, 0xA00007, 0x005007, 0x505007, 0xA05007}},
        {2, 0, 2, 2, {0x005007, 0x505007, 0xA05007, 0x000007, 0x500007, 0xA00007}},
        {2, 1, 5, 1, {0x000007, 0x500007, 0xA00007}},
        {-2, 2, 1, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.height << " from " << c.start);
        BITMAPINFO info{};
        info.bmiHeader = {sizeof(BITMAPINFOHEADER), 3, c.height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        std::vector<std::uint32_t> pixels(6);
        EXPECT_EQ(GetDIBits(dc, bitmap, c.start, c.lines, pixels.data(), &info, DIB_RGB_COLORS), c.copied);
        // The buffer has room for the whole bitmap; cutting it to the expected length keeps rows
        // that were not copied out of the comparison.
        pixels.resize(c.pixels.size());
        EXPECT_EQ(pixels, c.pixels);
    }
    std::uint32_t pixels[6];
    BITMAPINFO wrong{};
    wrong.bmiHeader = {sizeof(BITMAPINFOHEADER), 3, 2, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
    EXPECT_EQ(GetDIBits(dc, bitmap, 0, 2, pixels, &wrong, DIB_RGB_COLORS), 0) << "only 32 bits";
    // The depth is put right first, so that the width alone causes the next refusal.
    wrong.bmiHeader.biBitCount = 32;
    wrong.bmiHeader.biWidth = 4;
    EXPECT_EQ(GetDIBits(dc, bitmap, 0, 2, pixels, &wrong, DIB_RGB_COLORS), 0) << "not the bitmap's size";
    DeleteDC(dc);
    DeleteObject(bitmap);
}

TEST_F(ObjectTest, ABitmapIsSelectedIntoOneMemoryContextAtATime) {
    HBITMAP bitmap = LoadSmallBitmap();
    HDC first = CreateCompatibleDC(nullptr);
    HDC second = CreateCompatibleDC(nullptr);
    // The default bitmap is kept, because selecting it again is how the context later lets go of
    // the loaded one.
    HGDIOBJ original = SelectObject(first, bitmap);
    ASSERT_NE(original, nullptr) << "a fresh memory context holds a default bitmap";
    // The first context still holds the bitmap, so the second refuses it and returns null.
    EXPECT_EQ(SelectObject(second, bitmap), nullptr);
    EXPECT_FALSE(DeleteObject(bitmap)) << "a selected bitmap cannot be deleted";
    // SelectObject returns what it replaces, here the loaded bitmap, which is then free for the
    // second context.
    EXPECT_EQ(SelectObject(first, original), bitmap);
    EXPECT_NE(SelectObject(second, bitmap), nullptr);
    // The bitmap is still selected here, so deleting the context has to release it for the
    // DeleteObject that follows.
    EXPECT_TRUE(DeleteDC(second));
    EXPECT_TRUE(DeleteObject(bitmap)) << "deleting the context let the bitmap go";
    EXPECT_TRUE(DeleteDC(first));
    EXPECT_FALSE(DeleteDC(first));
    EXPECT_TRUE(DeleteObject(GetStockObject(WHITE_BRUSH))) << "stock objects ignore deletion";
    EXPECT_NE(GetStockObject(WHITE_BRUSH), nullptr);
    EXPECT_EQ(GetStockObject(99), nullptr);
}

TEST_F(ObjectTest, BitBltClipsBothSidesAndConvertsToTheDestination) {
    Open();
    HBITMAP bitmap = LoadSmallBitmap();
    IDirectDrawSurface7* surface = Offscreen(4, 4);
    HDC surfaceDc = nullptr;
    ASSERT_EQ(surface->GetDC(&surfaceDc), DD_OK);
    HDC memory = CreateCompatibleDC(surfaceDc);
    SelectObject(memory, bitmap);
    EXPECT_FALSE(BitBlt(surfaceDc, 0, 0, 3, 2, memory, 0, 0, 0x00EE0086)) << "only SRCCOPY";
    // Source column 0 lands at x = -1 and is cut off, so columns 1 and 2 land at x = 0 and 1. Row
    // 3 is the surface's last, so just source row 0 arrives. The size of 10 runs past the source
    // as well, and x = 2 stays black.
    ASSERT_TRUE(BitBlt(surfaceDc, -1, 3, 10, 10, memory, 0, 0, SRCCOPY));
    // Red 80 keeps its top five bits, 80 >> 3 = 10, and widens to 10 << 3 | 10 >> 2 = 82. Blue 7
    // is lost, as 7 >> 3 is 0.
    EXPECT_EQ(GetPixel(surfaceDc, 0, 3), RGB(82, 0, 0)) << "source (1, 0) in 5-6-5, widened back";
    EXPECT_EQ(GetPixel(surfaceDc, 1, 3), RGB(165, 0, 0));
    EXPECT_EQ(GetPixel(surfaceDc, 2, 3), RGB(0, 0, 0));
    EXPECT_EQ(GetPixel(surfaceDc, 0, 2), RGB(0, 0, 0));
    // Starting at the source's last pixel, (2, 1), leaves one pixel to copy. Its green 80 keeps
    // six bits, 80 >> 2 = 20, and widens to 20 << 2 | 20 >> 4 = 81.
    ASSERT_TRUE(BitBlt(surfaceDc, 0, 0, 2, 2, memory, 2, 1, SRCCOPY));
    EXPECT_EQ(GetPixel(surfaceDc, 0, 0), RGB(165, 81, 0));
    EXPECT_EQ(GetPixel(surfaceDc, 1, 0), RGB(0, 0, 0)) << "nothing right of the source";
    // The context goes before the bitmap, since a selected bitmap cannot be deleted.
    DeleteDC(memory);
    ASSERT_EQ(surface->ReleaseDC(surfaceDc), DD_OK);
    DeleteObject(bitmap);
    surface->Release();
}

TEST_F(ObjectTest, FillRectWithSolidSystemAndHollowBrushes) {
    Open(testing_display::Format::Rgb32);
    IDirectDrawSurface7* surface = Offscreen(4, 4);
    HDC dc = nullptr;
    ASSERT_EQ(surface->GetDC(&dc), DD_OK);
    // Reaches past the surface on all four sides, so the fill has to be clipped.
    RECT all = {-5, -5, 50, 50};
    EXPECT_TRUE(FillRect(dc, &all, reinterpret_cast<HBRUSH>(GetStockObject(WHITE_BRUSH))));
    EXPECT_EQ(GetPixel(dc, 3, 3), RGB(255, 255, 255));
    // Right and bottom are exclusive: the rectangle covers just (1, 1) and (2, 1), and (3, 1)
    // keeps the white.
    RECT part = {1, 1, 3, 2};
    // A system colour index plus one stands in for a brush handle; the one added keeps index 0
    // apart from a null handle.
    EXPECT_TRUE(FillRect(dc, &part, reinterpret_cast<HBRUSH>(COLOR_APPWORKSPACE + 1)));
    EXPECT_EQ(GetPixel(dc, 1, 1), GetSysColor(COLOR_APPWORKSPACE));
    EXPECT_EQ(GetPixel(dc, 2, 1), GetSysColor(COLOR_APPWORKSPACE));
    EXPECT_EQ(GetPixel(dc, 3, 1), RGB(255, 255, 255));
    EXPECT_FALSE(FillRect(dc, &all, reinterpret_cast<HBRUSH>(GetStockObject(NULL_BRUSH))));
    // The cast hides the object's kind from the compiler, so the call itself has to notice that
    // this is a pen.
    EXPECT_FALSE(FillRect(dc, &all, reinterpret_cast<HBRUSH>(GetStockObject(BLACK_PEN))));
    ASSERT_EQ(surface->ReleaseDC(dc), DD_OK);
    // The released context is refused even with a valid brush.
    EXPECT_FALSE(FillRect(dc, &all, reinterpret_cast<HBRUSH>(GetStockObject(WHITE_BRUSH))));
    surface->Release();
}

}  // namespace
