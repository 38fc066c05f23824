// SetPixel and GetPixel on surface device contexts: GDI colours converted to and from each
// display format, palettes in 8 and 4 bits.
#include "../ddraw/DirectDrawFixture.h"

namespace {

using Format = testing_display::Format;

class SurfacePixelTest : public DirectDrawTest {
protected:
    // Sets one pixel through GDI and returns what SetPixel, GetPixel and the raw memory say.
    struct Result {
        // Both are colours after conversion to the surface's format, so they may differ from the
        // colour asked for.
        COLORREF set, got;
        std::uint32_t raw;
    };

    // Draws in row 0 at x, but raw is the first four bytes of the surface whatever x is. Callers
    // mask out the bits that belong to their pixel.
    Result RoundTrip(IDirectDrawSurface7* surface, int x, COLORREF colour) {
        HDC dc = nullptr;
        EXPECT_EQ(surface->GetDC(&dc), DD_OK);
        // A braced initialiser is evaluated from left to right, so the pixel is set before it is
        // read back.
        Result result{SetPixel(dc, x, 0, colour), GetPixel(dc, x, 0), 0};
        // The context is released before the lock, as a surface cannot be locked while its context
        // is out.
        EXPECT_EQ(surface->ReleaseDC(dc), DD_OK);
        DDSURFACEDESC2 locked{};
        locked.dwSize = sizeof(locked);
        EXPECT_EQ(surface->Lock(nullptr, &locked, DDLOCK_WAIT, nullptr), DD_OK);
        std::memcpy(&result.raw, locked.lpSurface, 4);  // every test surface has a 4-byte first row
        EXPECT_EQ(surface->Unlock(nullptr), DD_OK);
        return result;
    }
};

TEST_F(SurfacePixelTest, ColoursConvertToEachFormatAndWidenBack) {
    const struct {
        Format format;
        COLORREF colour;
        // For 16-bit formats the mask keeps the first pixel; the upper half of raw belongs to the
        // second. RGB(10, 20, 30) in 5-6-5 is 1 << 11 | 5 << 5 | 3 = 0x08A3, and widening gives
        // back (8, 20, 24).
        std::uint32_t raw, rawMask;
        COLORREF back;
    } cases[] = {
        {Format::Rgb565, RGB(0, 255, 0), 0x07E0, 0xFFFF, RGB(0, 255, 0)},
        {Format::Rgb565, RGB(255, 255, 255), 0xFFFF, 0xFFFF, RGB(255, 255, 255)},
        {Format::Rgb565, RGB(10, 20, 30), 0x08A3, 0xFFFF, RGB(8, 20, 24)},
        {Format::Rgb555, RGB(0, 255, 0), 0x03E0, 0xFFFF, RGB(0, 255, 0)},
        {Format::Rgb555, RGB(255, 0, 255), 0x7C1F, 0xFFFF, RGB(255, 0, 255)},
        {Format::Rgb32, RGB(10, 20, 30), 0x000A141E, 0xFFFFFFFF, RGB(10, 20, 30)},
    };
    for (const auto& c : cases) {
        Open(c.format);
        IDirectDrawSurface7* surface = Offscreen(2, 1);
        const Result result = RoundTrip(surface, 0, c.colour);
        EXPECT_EQ(result.raw & c.rawMask, c.raw) << std::hex << c.colour;
        EXPECT_EQ(result.set, c.back) << std::hex << c.colour;
        EXPECT_EQ(result.got, c.back) << std::hex << c.colour;
        surface->Release();
        // A count of zero shows that the released surface left no reference behind. The pointer is
        // then cleared, so it does not dangle until the next Open.
        EXPECT_EQ(dd->Release(), 0u);
        dd = nullptr;
    }
}

TEST_F(SurfacePixelTest, PixelsOutsideTheSurfaceAreInvalid) {
    Open();
    IDirectDrawSurface7* surface = Offscreen(2, 2);
    HDC dc = nullptr;
    ASSERT_EQ(surface->GetDC(&dc), DD_OK);
    // Each point is one step outside a different edge; 2 is the first column or row past a 2 by 2
    // surface.
    for (POINT p : {POINT{-1, 0}, POINT{0, -1}, POINT{2, 0}, POINT{0, 2}}) {
        EXPECT_EQ(SetPixel(dc, p.x, p.y, RGB(1, 1, 1)), CLR_INVALID);
        EXPECT_EQ(GetPixel(dc, p.x, p.y), CLR_INVALID);
    }
    EXPECT_EQ(surface->ReleaseDC(dc), DD_OK);
    surface->Release();
}

TEST_F(SurfacePixelTest, EightBitSurfacesGoThroughThePrimarysPalette) {
    Open(Format::Indexed8);
    PALETTEENTRY entries[256] = {};
    // The other entries, apart from 9, stay black, so the nearest match for each test colour is
    // clear.
    entries[7] = {200, 100, 50, 0};
    entries[9] = {255, 255, 255, 0};
    IDirectDrawPalette* palette = nullptr;
    ASSERT_EQ(dd->CreatePalette(DDPCAPS_8BIT, entries, &palette, nullptr), DD_OK);
    IDirectDrawSurface7* primary = Primary();
    ASSERT_EQ(primary->SetPalette(palette), DD_OK);
    // This surface gets no palette of its own; its colours are looked up in the one set on the
    // primary.
    IDirectDrawSurface7* surface = Offscreen(4, 1);
    // Each channel is 10 away from entry 7, which is far closer than black or white.
    Result near = RoundTrip(surface, 0, RGB(190, 110, 40));
    EXPECT_EQ(near.raw & 0xFF, 7u) << "the nearest entry";
    EXPECT_EQ(near.got, RGB(200, 100, 50));
    EXPECT_EQ(RoundTrip(surface, 0, RGB(250, 250, 250)).raw & 0xFF, 9u);
    surface->Release();
    primary->Release();
    // The primary holds a reference to its palette, so the count can reach zero just after the
    // primary is gone.
    EXPECT_EQ(palette->Release(), 0u);
}

TEST_F(SurfacePixelTest, FourBitSurfacesPackTwoPixelsAByteLeftInTheHighNibble) {
    Open(Format::Indexed4);
    PALETTEENTRY entries[16] = {};
    entries[3] = {255, 0, 0, 0};
    entries[12] = {0, 0, 255, 0};
    IDirectDrawPalette* palette = nullptr;
    ASSERT_EQ(dd->CreatePalette(DDPCAPS_4BIT, entries, &palette, nullptr), DD_OK);
    IDirectDrawSurface7* surface = Offscreen(3, 1);
    // Here the palette is set on the offscreen surface itself, and no primary is created.
    ASSERT_EQ(surface->SetPalette(palette), DD_OK);
    RoundTrip(surface, 0, RGB(255, 0, 0));
    // The first call put index 3 in the high nibble. This one has to put 12 in the low nibble and
    // leave its neighbour alone, which makes 0x3C.
    const Result second = RoundTrip(surface, 1, RGB(0, 0, 255));
    EXPECT_EQ(second.raw & 0xFF, 0x3Cu);
    EXPECT_EQ(second.got, RGB(0, 0, 255));
    surface->Release();
    EXPECT_EQ(palette->Release(), 0u);
}

TEST_F(SurfacePixelTest, PaletteEntriesAreCheckedAndCopied) {
    Open(Format::Indexed8);
    PALETTEENTRY entries[256] = {};
    entries[0x3F] = {192, 192, 192, 0};
    IDirectDrawPalette* palette = nullptr;
    // The flags must name one size: both together are refused, and so is none. Entries are
    // required too.
    EXPECT_EQ(dd->CreatePalette(DDPCAPS_4BIT | DDPCAPS_8BIT, entries, &palette, nullptr), DDERR_INVALIDPARAMS);
    EXPECT_EQ(dd->CreatePalette(0, entries, &palette, nullptr), DDERR_INVALIDPARAMS);
    EXPECT_EQ(dd->CreatePalette(DDPCAPS_8BIT, nullptr, &palette, nullptr), DDERR_INVALIDPARAMS);
    ASSERT_EQ(dd->CreatePalette(DDPCAPS_8BIT, entries, &palette, nullptr), DD_OK);
    // Clearing the caller's array shows that the palette took a copy: entry 0x3F still reads 192
    // below.
    entries[0x3F] = {};
    PALETTEENTRY read[2] = {};
    ASSERT_EQ(palette->GetEntries(0, 0x3F, 2, read), DD_OK);
    EXPECT_EQ(read[0].peRed, 192);
    // Entry 255 is the last, so a range of two from there runs past the end and is refused whole.
    EXPECT_EQ(palette->GetEntries(0, 255, 2, read), DDERR_INVALIDPARAMS);
    DWORD caps = 0;
    ASSERT_EQ(palette->GetCaps(&caps), DD_OK);
    EXPECT_EQ(caps, DWORD(DDPCAPS_8BIT));
    IDirectDrawPalette* small = nullptr;
    ASSERT_EQ(dd->CreatePalette(DDPCAPS_4BIT, entries, &small, nullptr), DD_OK);
    IDirectDrawSurface7* primary = Primary();
    EXPECT_EQ(primary->SetPalette(small), DDERR_INVALIDPIXELFORMAT) << "16 entries cannot serve 8 bits";
    ASSERT_EQ(primary->SetPalette(palette), DD_OK);
    IDirectDrawPalette* attached = nullptr;
    // GetPalette adds a reference for the caller, which the Release below gives back; without it
    // the final count would not be zero.
    ASSERT_EQ(primary->GetPalette(&attached), DD_OK);
    EXPECT_EQ(attached, palette);
    attached->Release();
    primary->Release();
    // The refused SetPalette must not have kept a reference to the small palette.
    EXPECT_EQ(small->Release(), 0u);
    EXPECT_EQ(palette->Release(), 0u);
}

}  // namespace
