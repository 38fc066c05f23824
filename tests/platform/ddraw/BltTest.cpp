// Blt, BltFast and the colour fill: copies, stretching, colour keys and DirectDraw's checks.
#include "DirectDrawFixture.h"

#include <vector>

namespace {

// Copies, stretches and fills small 16-bit surfaces and reads single pixels back to see what was
// written. SetUp opens the display and makes an 8 x 8 source, whose pixels all differ, and a 16 x
// 16 destination filled with 0xFFFF. SourceAt repeats the formula of the source's pattern, so a
// test can name the source pixel it expects at a place. The highest value in that pattern is 7 *
// 256 + 7 + 1 = 1800, so a pixel that still reads 0xFFFF was not copied from it.
class BltTest : public DirectDrawTest {
protected:
    void SetUp() override {
        Open();
        source = Offscreen(8, 8);
        dest = Offscreen(16, 16);
        Pattern16(source, 8, 8);
        Fill(dest, nullptr, 0xFFFF);
    }

    void TearDown() override {
        source->Release();
        dest->Release();
        // Comes last because the surfaces hold references to the DirectDraw object, and the base
        // class expects its own release to be the final one.
        DirectDrawTest::TearDown();
    }

    // A null rectangle fills the whole surface. The fill has no source, and dwSize must be set
    // because Blt checks it.
    HRESULT Fill(IDirectDrawSurface7* surface, RECT* rect, DWORD colour) {
        DDBLTFX fx{};
        fx.dwSize = sizeof(fx);
        fx.dwFillColor = colour;
        return surface->Blt(rect, nullptr, nullptr, DDBLT_COLORFILL | DDBLT_WAIT, &fx);
    }

    // Takes coordinates in the source, not in the destination: SourceAt(2, 1) is 256 + 2 + 1 =
    // 259.
    static std::uint16_t SourceAt(int x, int y) { return static_cast<std::uint16_t>(y * 256 + x + 1); }

    IDirectDrawSurface7* source = nullptr;
    IDirectDrawSurface7* dest = nullptr;
};

TEST_F(BltTest, BltFastCopiesTheSourceRectangleToThePosition) {
    // Right and bottom are exclusive, so this is 3 x 3 pixels and lands on x 10 to 12 and y 12 to
    // 14. The two checks after the loop read the first pixel to the right and the first one below.
    RECT part = {2, 1, 5, 4};
    ASSERT_EQ(dest->BltFast(10, 12, source, &part, DDBLTFAST_WAIT), DD_OK);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) EXPECT_EQ(Read16(dest, 10 + x, 12 + y), SourceAt(2 + x, 1 + y));
    EXPECT_EQ(Read16(dest, 13, 12), 0xFFFF);
    EXPECT_EQ(Read16(dest, 10, 15), 0xFFFF);
}

// Rows shorter than one 16-byte piece, between pieces, and past the length handed to memcpy.
TEST_F(BltTest, BltFastCopiesRowsOfEveryLength) {
    IDirectDrawSurface7* wideSource = Offscreen(160, 2);
    IDirectDrawSurface7* wideDest = Offscreen(200, 4);
    Pattern16(wideSource, 160, 2);
    // At 2 bytes a pixel, 8 pixels make one 16-byte piece, so the widths sit just below, on and
    // just above multiples of it.
    for (int width : {1, 7, 8, 9, 15, 16, 17, 31, 100, 127, 128, 129, 150}) {
        // Wipes the copy of the previous width, which would otherwise hide pixels that this one
        // fails to write.
        ASSERT_EQ(Fill(wideDest, nullptr, 0xFFFF), DD_OK);
        // The rows start at byte 6 in the source and byte 10 in the destination, so neither start
        // falls on a multiple of 16 within its row.
        RECT part = {3, 0, 3 + width, 2};
        ASSERT_EQ(wideDest->BltFast(5, 1, wideSource, &part, DDBLTFAST_WAIT), DD_OK);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 200; ++x) {
                // The complete destination is compared, so a write beyond either end of a row or
                // into a neighbouring row shows up. Source x is x - 5 + 3, which gives x - 2
                // below.
                const bool copied = y >= 1 && y < 3 && x >= 5 && x < 5 + width;
                ASSERT_EQ(Read16(wideDest, x, y), copied ? SourceAt(x - 2, y - 1) : 0xFFFF)
                    << width << " wide, at " << x << "," << y;
            }
    }
    wideSource->Release();
    wideDest->Release();
}

TEST_F(BltTest, BltFastRefusesRectanglesOutsideEitherSurface) {
    // The right edge, 9, is one past the 8-pixel source.
    RECT outside = {4, 4, 9, 8};
    EXPECT_EQ(dest->BltFast(0, 0, source, &outside, DDBLTFAST_WAIT), DDERR_INVALIDRECT);
    // A null rectangle means the whole source: 9 + 8 = 17 exceeds 16, while 8 + 8 = 16 in the
    // later call just fits.
    EXPECT_EQ(dest->BltFast(9, 0, source, nullptr, DDBLTFAST_WAIT), DDERR_INVALIDRECT);
    EXPECT_EQ(dest->BltFast(static_cast<DWORD>(-1), 0, source, nullptr, DDBLTFAST_WAIT), DDERR_INVALIDRECT);
    // Adding the height of 8 gives 0x80000000, more than a signed 32-bit number holds, so a bounds
    // check that adds in int would overflow.
    EXPECT_EQ(dest->BltFast(0, 0x7FFFFFF8, source, nullptr, DDBLTFAST_WAIT), DDERR_INVALIDRECT);
    EXPECT_EQ(dest->BltFast(8, 8, source, nullptr, DDBLTFAST_WAIT), DD_OK);
    EXPECT_EQ(dest->BltFast(0, 0, nullptr, nullptr, DDBLTFAST_WAIT), DDERR_INVALIDPARAMS);
}

TEST_F(BltTest, BlitsFailWhileEitherSurfaceIsLocked) {
    DDSURFACEDESC2 locked{};
    locked.dwSize = sizeof(locked);
    // Locks one surface at a time, so the source alone and the destination alone must each be
    // enough to refuse the blit, even with the wait flags.
    for (IDirectDrawSurface7* held : {source, dest}) {
        ASSERT_EQ(held->Lock(nullptr, &locked, DDLOCK_WAIT, nullptr), DD_OK);
        EXPECT_EQ(dest->BltFast(0, 0, source, nullptr, DDBLTFAST_WAIT), DDERR_SURFACEBUSY);
        EXPECT_EQ(dest->Blt(nullptr, source, nullptr, DDBLT_WAIT, nullptr), DDERR_SURFACEBUSY);
        ASSERT_EQ(held->Unlock(nullptr), DD_OK);
    }
    // A fill has no source, so the lock on its destination is the one that counts.
    ASSERT_EQ(dest->Lock(nullptr, &locked, DDLOCK_WAIT, nullptr), DD_OK);
    EXPECT_EQ(Fill(dest, nullptr, 0), DDERR_SURFACEBUSY);
    ASSERT_EQ(dest->Unlock(nullptr), DD_OK);
}

TEST_F(BltTest, SourceColourKeySkipsKeyedPixels) {
    // The pattern starts at 1 and holds no zero, so these two pixels are the ones that match the
    // black key.
    Write16(source, 1, 0, 0x0000);
    Write16(source, 2, 0, 0x0000);
    // The two numbers are the low and high end of the key's range; equal ends select one colour.
    DDCOLORKEY black{0, 0};
    ASSERT_EQ(source->SetColorKey(DDCKEY_SRCBLT, &black), DD_OK);
    RECT row = {0, 0, 4, 1};
    ASSERT_EQ(dest->BltFast(0, 0, source, &row, DDBLTFAST_SRCCOLORKEY | DDBLTFAST_WAIT), DD_OK);
    EXPECT_EQ(Read16(dest, 0, 0), SourceAt(0, 0));
    EXPECT_EQ(Read16(dest, 1, 0), 0xFFFF);
    EXPECT_EQ(Read16(dest, 2, 0), 0xFFFF);
    EXPECT_EQ(Read16(dest, 3, 0), SourceAt(3, 0));
    // The same row goes to the next line through Blt, which has its own flag for the source key.
    RECT below = {0, 1, 4, 2};
    ASSERT_EQ(dest->Blt(&below, source, &row, DDBLT_KEYSRC | DDBLT_WAIT, nullptr), DD_OK);
    EXPECT_EQ(Read16(dest, 1, 1), 0xFFFF);
    EXPECT_EQ(Read16(dest, 3, 1), SourceAt(3, 0));
    ASSERT_EQ(dest->BltFast(0, 2, source, &row, DDBLTFAST_WAIT), DD_OK);
    EXPECT_EQ(Read16(dest, 1, 2), 0x0000) << "without the flag the key is not used";
}

TEST_F(BltTest, DestinationKeyWritesOnlyOverKeyedPixels) {
    // This key is compared with what the destination already holds. One pixel of it matches, so
    // one of the three source pixels is written.
    Write16(dest, 1, 0, 0x1234);
    DDCOLORKEY key{0x1234, 0x1234};
    ASSERT_EQ(dest->SetColorKey(DDCKEY_DESTBLT, &key), DD_OK);
    RECT row = {0, 0, 3, 1};
    ASSERT_EQ(dest->BltFast(0, 0, source, &row, DDBLTFAST_DESTCOLORKEY | DDBLTFAST_WAIT), DD_OK);
    EXPECT_EQ(Read16(dest, 0, 0), 0xFFFF);
    EXPECT_EQ(Read16(dest, 1, 0), SourceAt(1, 0));
    EXPECT_EQ(Read16(dest, 2, 0), 0xFFFF);
}

TEST_F(BltTest, BltStretchesByNearestPixel) {
    RECT part = {0, 0, 2, 2};
    // 2 x 2 pixels grow to 4 x 4, so x / 2 and y / 2 name the source pixel: destination offset 3
    // takes source 1.
    RECT doubled = {4, 4, 8, 8};
    ASSERT_EQ(dest->Blt(&doubled, source, &part, DDBLT_WAIT, nullptr), DD_OK);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(Read16(dest, 4 + x, 4 + y), SourceAt(x / 2, y / 2)) << x << "," << y;
    // 8 x 8 pixels shrink to 4 x 4, so destination 1 takes source 1 * 8 / 4 = 2, and 3 takes 6.
    RECT halved = {0, 0, 4, 4};
    ASSERT_EQ(dest->Blt(&halved, source, nullptr, DDBLT_WAIT, nullptr), DD_OK);
    EXPECT_EQ(Read16(dest, 1, 1), SourceAt(2, 2));
    EXPECT_EQ(Read16(dest, 3, 0), SourceAt(6, 0));
}

TEST_F(BltTest, BltChecksItsRectangles) {
    // The cases pass the right edge and then the left edge of the destination, do the same for the
    // source, and end with a zero-width rectangle on each side.
    struct Case {
        RECT destRect;
        RECT sourceRect;
    } cases[] = {
        {{0, 0, 17, 4}, {0, 0, 4, 4}},  {{-1, 0, 3, 4}, {0, 0, 4, 4}}, {{0, 0, 4, 4}, {0, 0, 9, 4}},
        {{0, 0, 4, 4}, {-1, 0, 3, 4}},  {{4, 0, 4, 4}, {0, 0, 4, 4}},  {{0, 0, 4, 4}, {2, 2, 2, 4}},
    };
    for (Case c : cases) EXPECT_EQ(dest->Blt(&c.destRect, source, &c.sourceRect, DDBLT_WAIT, nullptr), DDERR_INVALIDRECT);
    // Without the colour-fill flag Blt needs a source.
    EXPECT_EQ(dest->Blt(nullptr, nullptr, nullptr, DDBLT_WAIT, nullptr), DDERR_INVALIDPARAMS);
}

TEST_F(BltTest, ColourFillCoversTheRectangleOrTheWholeSurface) {
    // 3 pixels wide and 1 high: x 2 to 4 on row 3. The pixels at (5, 3) and (2, 4) are the nearest
    // ones outside.
    RECT part = {2, 3, 5, 4};
    ASSERT_EQ(Fill(dest, &part, 0x0841), DD_OK);
    EXPECT_EQ(Read16(dest, 2, 3), 0x0841);
    EXPECT_EQ(Read16(dest, 4, 3), 0x0841);
    EXPECT_EQ(Read16(dest, 5, 3), 0xFFFF);
    EXPECT_EQ(Read16(dest, 2, 4), 0xFFFF);
    // A fill that passes the edge, here 17 against 16, is refused and not cut to fit.
    RECT outside = {10, 10, 17, 12};
    EXPECT_EQ(Fill(dest, &outside, 0), DDERR_INVALIDRECT);
    ASSERT_EQ(Fill(dest, nullptr, 0), DD_OK);
    EXPECT_EQ(Read16(dest, 15, 15), 0);
}

TEST_F(BltTest, OverlappingCopyWithinOneSurface) {
    // The areas share x and y 2 to 5. A plain top-down, left-to-right copy would carry (1, 1) to
    // (3, 3), on to (5, 5) and then to (7, 7), giving 258 there instead of SourceAt(5, 5) = 1286.
    RECT part = {0, 0, 6, 6};
    ASSERT_EQ(source->BltFast(2, 2, source, &part, DDBLTFAST_WAIT), DD_OK);
    EXPECT_EQ(Read16(source, 2, 2), SourceAt(0, 0));
    EXPECT_EQ(Read16(source, 7, 7), SourceAt(5, 5));
    EXPECT_EQ(Read16(source, 1, 1), SourceAt(1, 1));
}

TEST_F(BltTest, SurfacesOfOtherFormatsCannotBeBlitted) {
    // Creating a 32-bit surface beside a 16-bit display succeeds; it is the blit between the two
    // formats that is refused.
    DDSURFACEDESC2 description = Description(DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT | DDSD_PIXELFORMAT, 0);
    description.dwWidth = description.dwHeight = 4;
    description.ddpfPixelFormat.dwSize = sizeof(DDPIXELFORMAT);
    description.ddpfPixelFormat.dwFlags = DDPF_RGB;
    description.ddpfPixelFormat.dwRGBBitCount = 32;
    description.ddpfPixelFormat.dwRBitMask = 0xFF0000;
    description.ddpfPixelFormat.dwGBitMask = 0x00FF00;
    description.ddpfPixelFormat.dwBBitMask = 0x0000FF;
    IDirectDrawSurface7* wide = nullptr;
    ASSERT_EQ(dd->CreateSurface(&description, &wide, nullptr), DD_OK);
    EXPECT_EQ(dest->BltFast(0, 0, wide, nullptr, DDBLTFAST_WAIT), DDERR_INVALIDPIXELFORMAT);
    wide->Release();
}

TEST_F(BltTest, BltFastRefusesADestinationWithAClipper) {
    IDirectDrawClipper* clipper = nullptr;
    ASSERT_EQ(dd->CreateClipper(0, &clipper, nullptr), DD_OK);
    ASSERT_EQ(dest->SetClipper(clipper), DD_OK);
    // BltFast refuses as soon as a clipper is attached. Blt accepts one but needs its clip list,
    // which this clipper lacks.
    EXPECT_EQ(dest->BltFast(0, 0, source, nullptr, DDBLTFAST_WAIT), DDERR_BLTFASTCANTCLIP);
    EXPECT_EQ(dest->Blt(nullptr, source, nullptr, DDBLT_WAIT, nullptr), DDERR_NOCLIPLIST) << "no window bound";
    ASSERT_EQ(dest->SetClipper(nullptr), DD_OK);
    clipper->Release();
}

}  // namespace
