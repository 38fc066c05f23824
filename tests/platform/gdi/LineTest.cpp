// Lines with the default pen and the sixteen raster operations, drawn as the platform draws
// them: the end point is left out, so an outline drawn twice with R2_NOTXORPEN vanishes.
#include "../ddraw/DirectDrawFixture.h"

#include <vector>

namespace {

// The display is 32-bit, so a pixel is one whole 32-bit word and an inverted channel comes back
// exact, with no rounding to fewer bits.
class LineTest : public DirectDrawTest {
protected:
    void SetUp() override { Open(testing_display::Format::Rgb32); }

    // Copies the surface row by row into a plain vector, so that two states can be compared as a
    // whole. It locks the surface, so callers release their device context first, and it reads
    // four bytes a pixel, which fits just the 32-bit format.
    static std::vector<std::uint32_t> Snapshot(IDirectDrawSurface7* surface, int width, int height) {
        DDSURFACEDESC2 locked{};
        locked.dwSize = sizeof(locked);
        EXPECT_EQ(surface->Lock(nullptr, &locked, DDLOCK_WAIT, nullptr), DD_OK);
        std::vector<std::uint32_t> pixels;
        for (int y = 0; y < height; ++y) {
            // The pitch counts bytes and may be larger than width * 4, so it is added before the
            // cast to 32-bit pixels.
            const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<std::uint8_t*>(locked.lpSurface) +
                                                                     y * locked.lPitch);
            pixels.insert(pixels.end(), row, row + width);
        }
        EXPECT_EQ(surface->Unlock(nullptr), DD_OK);
        return pixels;
    }

    // Gives neighbouring pixels different colours, so a misplaced line shows up. With 12 by 10
    // pixels the channels reach 220, 180 and 140, which all fit a byte.
    static void FillPattern(IDirectDrawSurface7* surface, int width, int height) {
        HDC dc = nullptr;
        ASSERT_EQ(surface->GetDC(&dc), DD_OK);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) SetPixel(dc, x, y, RGB(x * 20, y * 20, (x + y) * 7));
        ASSERT_EQ(surface->ReleaseDC(dc), DD_OK);
    }

    // Each LineTo starts where the last one ended and leaves out its own end point. A corner is
    // therefore drawn just once, by the line that starts there; drawn twice, it would cancel
    // itself under R2_NOTXORPEN.
    static void Outline(HDC dc, int left, int top, int right, int bottom) {
        MoveToEx(dc, left, top, nullptr);
        LineTo(dc, right, top);
        LineTo(dc, right, bottom);
        LineTo(dc, left, bottom);
        LineTo(dc, left, top);
    }
};

TEST_F(LineTest, NotXorOutlineDrawnTwiceRestoresThePixels) {
    IDirectDrawSurface7* surface = Offscreen(12, 10);
    FillPattern(surface, 12, 10);
    const std::vector<std::uint32_t> before = Snapshot(surface, 12, 10);
    HDC dc = nullptr;
    ASSERT_EQ(surface->GetDC(&dc), DD_OK);
    EXPECT_EQ(SetROP2(dc, R2_NOTXORPEN), R2_COPYPEN);
    Outline(dc, 2, 1, 9, 8);
    // With a black pen the operation is ~(0 ^ d), or 255 - d for each channel. The pattern put
    // (40, 20, 21) at (2, 1).
    EXPECT_EQ(GetPixel(dc, 2, 1), RGB(255 - 40, 255 - 20, 255 - 21)) << "black pen, not-xor: inverted";
    EXPECT_EQ(GetPixel(dc, 9, 8), RGB(255 - 180, 255 - 160, 255 - 119)) << "each corner inverted once";
    EXPECT_EQ(GetPixel(dc, 5, 5), RGB(100, 100, 70)) << "the inside is untouched";
    // Inverting the same pixels once more gives back the values from before the first outline.
    Outline(dc, 2, 1, 9, 8);
    ASSERT_EQ(surface->ReleaseDC(dc), DD_OK);
    EXPECT_EQ(Snapshot(surface, 12, 10), before);
    surface->Release();
}

TEST_F(LineTest, TheEndPointIsNotDrawn) {
    IDirectDrawSurface7* surface = Offscreen(8, 8);
    HDC dc = nullptr;
    ASSERT_EQ(surface->GetDC(&dc), DD_OK);
    // The default pen is black and would not show against the black that untouched pixels are
    // expected to have.
    SelectObject(dc, GetStockObject(WHITE_PEN));
    POINT previous{};
    MoveToEx(dc, 1, 1, nullptr);
    ASSERT_TRUE(LineTo(dc, 5, 1));
    // The position handed back is (5, 1): the line moves to its end point although it leaves that
    // pixel undrawn.
    ASSERT_TRUE(MoveToEx(dc, 6, 2, &previous));
    EXPECT_EQ(previous.x, 5);
    EXPECT_EQ(previous.y, 1);
    LineTo(dc, 6, 2);  // a line of no length draws nothing
    // Covers (6, 2), (5, 3), (4, 4) and (3, 5) and stops before (2, 6). The white expected at (6,
    // 2) comes from this line.
    LineTo(dc, 2, 6);  // a diagonal
    const struct {
        int x, y;
        bool white;
    } expected[] = {{0, 1, false}, {1, 1, true}, {4, 1, true}, {5, 1, false}, {6, 2, true},
                    {4, 4, true},  {3, 5, true}, {2, 6, false}};
    for (const auto& e : expected)
        EXPECT_EQ(GetPixel(dc, e.x, e.y), e.white ? RGB(255, 255, 255) : RGB(0, 0, 0)) << e.x << "," << e.y;
    ASSERT_EQ(surface->ReleaseDC(dc), DD_OK);
    surface->Release();
}

TEST_F(LineTest, EachRasterOperationCombinesPenAndDestination) {
    IDirectDrawSurface7* surface = Offscreen(4, 1);
    HDC dc = nullptr;
    ASSERT_EQ(surface->GetDC(&dc), DD_OK);
    // Every channel of the destination is 0x0F; the pens are black (0x00) and white (0xFF).
    const struct {
        // The expected bytes follow from the operation: R2_MERGEPENNOT is pen | ~destination, so
        // black gives 0x00 | 0xF0 = 0xF0 and white gives 0xFF.
        int mode;
        BYTE withBlack, withWhite;
    } cases[] = {
        {R2_BLACK, 0x00, 0x00},       {R2_NOTMERGEPEN, 0xF0, 0x00}, {R2_MASKNOTPEN, 0x0F, 0x00},
        {R2_NOTCOPYPEN, 0xFF, 0x00},  {R2_MASKPENNOT, 0x00, 0xF0},  {R2_NOT, 0xF0, 0xF0},
        {R2_XORPEN, 0x0F, 0xF0},      {R2_NOTMASKPEN, 0xFF, 0xF0},  {R2_MASKPEN, 0x00, 0x0F},
        {R2_NOTXORPEN, 0xF0, 0x0F},   {R2_NOP, 0x0F, 0x0F},         {R2_MERGENOTPEN, 0xFF, 0x0F},
        {R2_COPYPEN, 0x00, 0xFF},     {R2_MERGEPENNOT, 0xF0, 0xFF}, {R2_MERGEPEN, 0x0F, 0xFF},
        {R2_WHITE, 0xFF, 0xFF},
    };
    for (const auto& c : cases) {
        for (int pen : {BLACK_PEN, WHITE_PEN}) {
            // The previous round changed the pixel, so each one starts again from copy mode and a
            // destination of 0x0F.
            SetROP2(dc, R2_COPYPEN);
            SetPixel(dc, 0, 0, RGB(15, 15, 15));
            SelectObject(dc, GetStockObject(pen));
            // A successful call returns the previous mode, which is at least 1, so 0 can stand for
            // failure.
            ASSERT_NE(SetROP2(dc, c.mode), 0);
            EXPECT_EQ(GetROP2(dc), c.mode);
            MoveToEx(dc, 0, 0, nullptr);
            // With the end point left out, this line covers the single pixel (0, 0).
            LineTo(dc, 1, 0);
            const BYTE v = pen == BLACK_PEN ? c.withBlack : c.withWhite;
            EXPECT_EQ(GetPixel(dc, 0, 0), RGB(v, v, v)) << "mode " << c.mode << " pen " << pen;
        }
    }
    // The modes run from 1 (R2_BLACK) to 16 (R2_WHITE); 0 and 17 lie just outside.
    EXPECT_EQ(SetROP2(dc, 0), 0);
    EXPECT_EQ(SetROP2(dc, 17), 0);
    ASSERT_EQ(surface->ReleaseDC(dc), DD_OK);
    surface->Release();
}

}  // namespace
