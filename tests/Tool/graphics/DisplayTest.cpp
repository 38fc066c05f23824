/*
 * Takes the shared `g_Display` through its life: creating DirectDraw, setting mode and cooperative
 * level, making surfaces, presenting, and releasing everything, with palettes and clippers along
 * the way. Because the object outlives each test, state such as the blend tables can carry over
 * from one to the next. Tests of the start sequence call `InitDisplay` and then the single steps
 * in order, while the others use `StartDisplay`. Results are read back from the DirectDraw objects
 * or from pixels of the primary surface.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "GraphicsFixture.h"
#include "Tool/graphics/cClipper.h"
#include "Tool/graphics/cDisplay.h"

namespace {

using testing_display::Format;

using DisplayTest = GraphicsTest;

// Needs an existing palette: the pointer is used unchecked, so the tests assert it before they
// come here.
PALETTEENTRY PaletteEntry(int index) {
    PALETTEENTRY entry = {};
    EXPECT_EQ(g_Display.GetPalette()->GetEntries(0, index, 1, &entry), DD_OK);
    return entry;
}

void ExpectEntry(int index, int red, int green, int blue) {
    const PALETTEENTRY entry = PaletteEntry(index);
    EXPECT_EQ(entry.peRed, red) << index;
    EXPECT_EQ(entry.peGreen, green) << index;
    EXPECT_EQ(entry.peBlue, blue) << index;
    EXPECT_EQ(entry.peFlags, 0) << index;
}

// The structure goes in zeroed, its size field included.
DDSURFACEDESC2 Describe(cPicture& picture) {
    DDSURFACEDESC2 desc;
    std::memset(&desc, 0, sizeof(desc));
    EXPECT_EQ(picture.GetSurfaceDesc(desc), DD_OK);
    return desc;
}

TEST_F(DisplayTest, SecondInitFailsAndKeepsTheFirstObject) {
    InitDisplay(Format::Rgb565);
    IDirectDraw7* first = g_Display.GetDirectDraw();
    EXPECT_NE(first, nullptr);
    EXPECT_FALSE(g_Display.Init(nullptr));
    // The refused call must neither replace nor release the object already in use.
    EXPECT_EQ(g_Display.GetDirectDraw(), first);
}

TEST_F(DisplayTest, DetectsTheSixteenBitLayoutAndBuildsTheTables) {
    struct Case {
        Format format;
        int layout;
        // Full green in each layout: six bits from bit 5 in 5-6-5, five bits in 5-5-5.
        WORD green;
    };
    for (const Case& c : {Case{Format::Rgb565, 0, 0x07E0}, Case{Format::Rgb555, 1, 0x03E0}}) {
        StartDisplay(c.format);
        EXPECT_EQ(g_Display.GetPixelLayout(), c.layout);
        // The detection leaves its green pixel at (0, 0) of the back buffer.
        EXPECT_EQ(g_Display.GetBackBuffer().ReadPixel16(0, 0), c.green);
        // This entry is 8 once the tables are built and 0 before.
        EXPECT_EQ(g_Display.GetBlendTable(4)[0], 8);
        EXPECT_EQ(g_Display.GetPalette(), nullptr);
        // Called by hand so that the second format starts from nothing; the test framework calls
        // it again at the end, so a repeated call must do no harm.
        TearDown();
    }
}

TEST_F(DisplayTest, SurfacesOfTheNormalLevel) {
    InitDisplay(Format::Rgb565);
    // A flip chain needs exclusive full-screen mode; here a separate back buffer is made.
    ASSERT_TRUE(g_Display.CreateSurfaces(1024, 768, true));
    const DDSURFACEDESC2 primary = Describe(g_Display.GetPrimary());
    EXPECT_TRUE(primary.ddsCaps.dwCaps & DDSCAPS_PRIMARYSURFACE);
    // The primary surface has the size of the screen, whatever was asked for; the 1024 by 768
    // applies to the back buffer alone.
    EXPECT_EQ(primary.dwWidth, static_cast<DWORD>(kScreenWidth));
    const DDSURFACEDESC2 back = Describe(g_Display.GetBackBuffer());
    EXPECT_EQ(back.dwWidth, 1024u);
    EXPECT_EQ(back.dwHeight, 768u);
    EXPECT_EQ(back.ddsCaps.dwCaps & (DDSCAPS_SYSTEMMEMORY | DDSCAPS_OFFSCREENPLAIN),
              static_cast<DWORD>(DDSCAPS_SYSTEMMEMORY | DDSCAPS_OFFSCREENPLAIN));
    EXPECT_EQ(g_Display.GetBackBuffer().GetState(), 1);
    EXPECT_NE(g_Display.GetBackBuffer().GetSurface(), g_Display.GetPrimary().GetSurface());
}

TEST_F(DisplayTest, FlipChainInExclusiveFullScreen) {
    InitDisplay(Format::Rgb555);
    // The order matters: the flip chain needs the exclusive level, and its surfaces take their
    // size from the mode already set. The 64 by 64 passed below must have no effect.
    ASSERT_TRUE(g_Display.SetCooperativeLevel(DDSCL_EXCLUSIVE | DDSCL_FULLSCREEN));
    // In full-screen mode the display mode comes from SetDisplayMode, not from the arguments.
    ASSERT_TRUE(g_Display.SetDisplayMode(kScreenWidth, kScreenHeight, 16, 0));
    ASSERT_TRUE(g_Display.CreateSurfaces(64, 64, true));
    cPicture& back = g_Display.GetBackBuffer();
    EXPECT_EQ(back.GetState(), 1);
    EXPECT_TRUE(Describe(back).ddsCaps.dwCaps & DDSCAPS_BACKBUFFER);
    EXPECT_EQ(back.GetWidth(), kScreenWidth);
    EXPECT_EQ(g_Display.GetPixelLayout(), 1);
    ASSERT_TRUE(back.ColorFill(nullptr, 0x1234));
    EXPECT_TRUE(g_Display.Present());
    // The colour was drawn into the back buffer, so finding it on the primary shows that the flip
    // took place.
    EXPECT_EQ(g_Display.GetPrimary().ReadPixel16(5, 5), 0x1234);
}

TEST_F(DisplayTest, FullScreenWithoutFlipPresentsByFastBlit) {
    InitDisplay(Format::Rgb565);
    ASSERT_TRUE(g_Display.SetCooperativeLevel(DDSCL_EXCLUSIVE | DDSCL_FULLSCREEN));
    ASSERT_TRUE(g_Display.SetDisplayMode(kScreenWidth, kScreenHeight, 16, 0));
    // No flip chain is asked for, so `Present` has to copy the back buffer, even at the exclusive
    // level.
    ASSERT_TRUE(g_Display.CreateSurfaces(kScreenWidth, kScreenHeight, false));
    ASSERT_TRUE(g_Display.GetBackBuffer().ColorFill(nullptr, 0x4321));
    EXPECT_TRUE(g_Display.Present());
    EXPECT_EQ(g_Display.GetPrimary().ReadPixel16(kScreenWidth - 1, 0), 0x4321);
}

TEST_F(DisplayTest, SetDisplayModeRebuildsThePalette) {
    StartDisplay(Format::Rgb565);
    ASSERT_TRUE(g_Display.SetCooperativeLevel(DDSCL_EXCLUSIVE | DDSCL_FULLSCREEN));
    EXPECT_EQ(g_Display.GetPalette(), nullptr);
    // Going from 16 to 8 bits per pixel must create the palette that was absent before; a depth of
    // 12 bits is refused.
    ASSERT_TRUE(g_Display.SetDisplayMode(640, 480, 8, 60));
    EXPECT_NE(g_Display.GetPalette(), nullptr);
    EXPECT_FALSE(g_Display.SetDisplayMode(640, 480, 12, 60));
    EXPECT_TRUE(g_Display.RestoreDisplayMode());
}

TEST_F(DisplayTest, EightBitPaletteIsAttachedToThePrimary) {
    StartDisplay(Format::Indexed8);
    IDirectDrawPalette* palette = g_Display.GetPalette();
    ASSERT_NE(palette, nullptr);
    DWORD caps = 0;
    EXPECT_EQ(palette->GetCaps(&caps), DD_OK);
    EXPECT_TRUE(caps & DDPCAPS_8BIT);
    ExpectEntry(0x00, 0, 0, 0);
    ExpectEntry(0x3F, 192, 192, 192);
    ExpectEntry(0x40, 64, 64, 64);
    // 0x1B is 00 01 10 11 in binary. The top pair adds 64 per step to all channels, and the next
    // pairs give red, green and blue 64 per step, hence 64, 128 and 192.
    ExpectEntry(0x1B, 64, 128, 192);
    ExpectEntry(0xFF, 255, 255, 255);  // 384 saturates
    ExpectEntry(0xB0, 255, 128, 128);  // red 64·3 + 64·2 saturates
    IDirectDrawPalette* attached = nullptr;
    ASSERT_EQ(g_Display.GetPrimary().GetSurface()->GetPalette(&attached), DD_OK);
    EXPECT_EQ(attached, palette);
    // DirectDraw's `GetPalette` adds a reference for the caller, which has to be given back.
    attached->Release();
}

TEST_F(DisplayTest, FourBitPalette) {
    StartDisplay(Format::Indexed4);
    ASSERT_NE(g_Display.GetPalette(), nullptr);
    DWORD caps = 0;
    EXPECT_EQ(g_Display.GetPalette()->GetCaps(&caps), DD_OK);
    EXPECT_TRUE(caps & DDPCAPS_4BIT);
    ExpectEntry(0, 0, 0, 0);
    ExpectEntry(1, 0, 0, 128);
    ExpectEntry(4, 128, 0, 0);
    ExpectEntry(7, 128, 128, 128);
    // Bit 3 adds 128 to every channel, and bits 2, 1 and 0 add 128 to red, green and blue. Entries
    // 7 and 8 are therefore the same grey, and 9 takes blue to 256, cut to 255.
    ExpectEntry(8, 128, 128, 128);
    ExpectEntry(9, 128, 128, 255);  // 256 saturates
    ExpectEntry(15, 255, 255, 255);
}

// The tables stay as they were: never built (all zero) in a process of this test's own, as
// an earlier 16-bit start left them in a run of the whole program.
TEST_F(DisplayTest, ThirtyTwoBitsBuildsNoTablesAndNoPalette) {
    // A copy of all tables laid end to end, so entry i of table k is found at k * kBlendTableSize
    // + i.
    std::vector<BYTE> before;
    for (int k = 0; k < cDisplay::kBlendTableCount; ++k)
        before.insert(before.end(), g_Display.GetBlendTable(k), g_Display.GetBlendTable(k) + cDisplay::kBlendTableSize);
    StartDisplay(Format::Rgb32);
    EXPECT_EQ(g_Display.GetPalette(), nullptr);
    EXPECT_EQ(g_Display.GetPixelLayout(), 0);
    for (int k = 0; k < cDisplay::kBlendTableCount; ++k)
        for (int i = 0; i < cDisplay::kBlendTableSize; ++i)
            ASSERT_EQ(g_Display.GetBlendTable(k)[i], before[k * cDisplay::kBlendTableSize + i]) << k;
}

TEST_F(DisplayTest, ThirtyTwoBitsKeepsTheLayoutFound) {
    StartDisplay(Format::Rgb555);
    ASSERT_EQ(g_Display.GetPixelLayout(), 1);
    StopDisplay();
    testing_display::UseFormat(Format::Rgb32);
    // Brought up step by step this time. Nothing is detected at 32 bits, so the 1 found for 5-5-5
    // has to survive both the release and the new start.
    ASSERT_TRUE(g_Display.Init(window));
    ASSERT_TRUE(g_Display.CreateSurfaces(kScreenWidth, kScreenHeight, false));
    DDPIXELFORMAT format = {};
    ASSERT_TRUE(g_Display.GetBackBuffer().GetPixelFormat(format));
    EXPECT_EQ(format.dwRGBBitCount, 32u);
    EXPECT_EQ(g_Display.GetPixelLayout(), 1);
}

TEST_F(DisplayTest, ReleaseTwiceDoesNothingMore) {
    StartDisplay();
    // Surfaces go before the DirectDraw object that made them. Each release is called twice, and
    // the pointers must be null after the first call so that the second finds nothing to release.
    g_Display.ReleaseSurfaces();
    g_Display.ReleaseSurfaces();
    EXPECT_EQ(g_Display.GetPrimary().GetSurface(), nullptr);
    EXPECT_EQ(g_Display.GetBackBuffer().GetState(), 0);
    g_Display.Release();
    EXPECT_EQ(g_Display.GetDirectDraw(), nullptr);
    g_Display.Release();
    EXPECT_EQ(g_Display.GetDirectDraw(), nullptr);
}

TEST_F(DisplayTest, WithoutDirectDrawEveryOperationFails) {
    // This test does not start the display, so there is no DirectDraw object, and each call must
    // report failure instead of using a null pointer.
    cClipper clipper;
    EXPECT_FALSE(g_Display.SetCooperativeLevel(DDSCL_NORMAL));
    EXPECT_FALSE(g_Display.BuildPalette());
    EXPECT_FALSE(g_Display.SetDisplayMode(640, 480, 16, 0));
    EXPECT_FALSE(g_Display.RestoreDisplayMode());
    EXPECT_FALSE(g_Display.CreateSurfaces(64, 64, false));
    EXPECT_FALSE(clipper.Create(nullptr));
    EXPECT_FALSE(g_Display.Present());
    cPicture empty;
    EXPECT_FALSE(g_Display.GetBackBuffer().BltFast(0, 0, empty, nullptr, DDBLTFAST_WAIT));
    EXPECT_FALSE(g_Display.GetBackBuffer().ColorFill(nullptr, 0));
    EXPECT_EQ(g_Display.GetBackBuffer().Lock(nullptr, DDLOCK_WAIT), nullptr);
}

TEST_F(DisplayTest, PresentCopiesTheBackBufferToThePrimary) {
    StartDisplay();
    g_Display.GetBackBuffer().ColorFill(nullptr, 0x1234);
    EXPECT_TRUE(g_Display.Present());
    // The far corner is read, which a copy of less than the full screen would miss.
    EXPECT_EQ(g_Display.GetPrimary().ReadPixel16(kScreenWidth - 1, kScreenHeight - 1), 0x1234);
}

TEST_F(DisplayTest, ClipperCreateBindAndRelease) {
    StartDisplay();
    cClipper clipper;
    ASSERT_TRUE(clipper.Create(window));
    ASSERT_NE(clipper.GetClipper(), nullptr);
    HWND bound = nullptr;
    EXPECT_EQ(clipper.GetClipper()->GetHWnd(&bound), DD_OK);
    // The clipper takes its visible area from this window, so it must be bound to the very handle
    // passed to `Create`.
    EXPECT_EQ(bound, window);
    EXPECT_TRUE(g_Display.GetPrimary().SetClipper(&clipper));
    IDirectDrawClipper* attached = nullptr;
    ASSERT_EQ(g_Display.GetPrimary().GetSurface()->GetClipper(&attached), DD_OK);
    EXPECT_EQ(attached, clipper.GetClipper());
    // Gives back the reference that DirectDraw's `GetClipper` added.
    attached->Release();
    // Null detaches the clipper, so the primary no longer refers to it when it is released next.
    EXPECT_TRUE(g_Display.GetPrimary().SetClipper(nullptr));
    clipper.Release();
    EXPECT_EQ(clipper.GetClipper(), nullptr);
    // With nothing left to release, the second call must have no effect.
    clipper.Release();
}

}  // namespace
