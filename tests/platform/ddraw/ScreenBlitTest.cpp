// The primary surface stands for the screen: a blit to it through a clipper bound to a window
// lands, converted, in that window's shown client pixels, clipped to its client area and to
// the parts of it that no other window covers.
#include "DirectDrawFixture.h"
#include "TestWindow.h"

namespace {

using Format = testing_display::Format;

// Because the back buffer is as large as the screen, one rectangle in screen coordinates can serve
// as both source and destination of a blit. Tests that loop over formats call Prepare and Close
// once per round, and TearDown then runs Close once more, so Close has to cope with a fixture that
// is already empty.
class ScreenBlitTest : public DirectDrawTest {
protected:
    static constexpr int kClientWidth = 40;
    static constexpr int kClientHeight = 30;

    // The display, its primary with a clipper bound to the window, and a screen-sized back
    // buffer cleared to `clear`.
    void Prepare(Format format, DWORD clear) {
        // Open comes first because every later step needs `dd`. ASSERT macros return from the
        // function they stand in, so this helper and WriteAtClient must return void.
        Open(format);
        primary = Primary();
        backBuffer = Offscreen(kScreenWidth, kScreenHeight);
        ASSERT_EQ(dd->CreateClipper(0, &clipper, nullptr), DD_OK);
        // The clipper takes its clip list from this window; with no window bound, a blit through
        // it fails with DDERR_NOCLIPLIST.
        ASSERT_EQ(clipper->SetHWnd(0, window.handle), DD_OK);
        ASSERT_EQ(primary->SetClipper(clipper), DD_OK);
        DDBLTFX fx{};
        fx.dwSize = sizeof(fx);
        // The fill colour is a raw pixel value in the surface's own format, so white is 0xFFFF in
        // Rgb565 and 0x123456 is an RGB colour in Rgb32.
        fx.dwFillColor = clear;
        ASSERT_EQ(backBuffer->Blt(nullptr, nullptr, nullptr, DDBLT_COLORFILL, &fx), DD_OK);
        origin = window.ClientOrigin();
        ASSERT_GE(origin.x, 0);
        // WriteAtClient adds this origin to its coordinates without checking them, so the client
        // area has to fit inside the screen-sized back buffer.
        ASSERT_LE(origin.x + kClientWidth, kScreenWidth) << "the window must lie on the emulated screen";
        ASSERT_LE(origin.y + kClientHeight, kScreenHeight);
    }

    void TearDown() override { Close(); }

    // Releases everything Prepare made, so that the next Prepare starts afresh.
    void Close() {
        if (primary) primary->Release();
        if (backBuffer) backBuffer->Release();
        if (clipper) clipper->Release();
        // Cleared pointers let a second Close skip the releases, and the next Prepare fill them
        // afresh.
        primary = backBuffer = nullptr;
        clipper = nullptr;
        DirectDrawTest::TearDown();
        dd = nullptr;
    }

    // The client area's rectangle on the screen, moved by (dx, dy) and grown by (dw, dh).
    RECT ClientOnScreen(int dx = 0, int dy = 0, int dw = 0, int dh = 0) const {
        // Moving shifts both edges, growing only the right and bottom ones. With dx = 1 and dw =
        // 29 - 40, the rectangle runs from origin.x + 1 to origin.x + 30, which is 29 pixels wide.
        return {origin.x + dx, origin.y + dy, origin.x + dx + kClientWidth + dw, origin.y + dy + kClientHeight + dh};
    }

    // Writes a raw pixel of the back buffer at client coordinates (x, y).
    void WriteAtClient(int x, int y, std::uint32_t raw, int bytes) {
        DDSURFACEDESC2 locked{};
        locked.dwSize = sizeof(locked);
        ASSERT_EQ(backBuffer->Lock(nullptr, &locked, DDLOCK_WAIT, nullptr), DD_OK);
        // The pitch counts bytes per row, so the row is multiplied by it and the column by the
        // pixel size. The copy takes the low `bytes` bytes of `raw`, which come first in
        // little-endian memory.
        std::memcpy(static_cast<std::uint8_t*>(locked.lpSurface) + (origin.y + y) * locked.lPitch +
                        (origin.x + x) * bytes,
                    &raw, bytes);
        ASSERT_EQ(backBuffer->Unlock(nullptr), DD_OK);
    }

    // The window is built with the fixture and outlives each Close, so successive formats draw
    // into the same window and each round must overwrite what the last one left.
    TestWindow window{kClientWidth, kClientHeight};
    IDirectDrawSurface7* primary = nullptr;
    IDirectDrawSurface7* backBuffer = nullptr;
    IDirectDrawClipper* clipper = nullptr;
    POINT origin{};
};

TEST_F(ScreenBlitTest, SixteenBitPixelsLandWidenedInTheWindow) {
    for (Format format : {Format::Rgb565, Format::Rgb555}) {
        Prepare(format, 0);
        const bool is565 = format == Format::Rgb565;
        WriteAtClient(0, 0, 0xFFFF, 2);
        WriteAtClient(1, 0, is565 ? 0xF800 : 0x7C00, 2);
        // Each channel holds the smallest step that five bits can show: 0x0841 is 1, 2, 1 in 5-6-5
        // and 0x0421 is 1, 1, 1 in 5-5-5. Widened, 1 of five bits gives 8 and 2 of six bits gives
        // 8, so both formats must show 0x080808.
        WriteAtClient(2, 0, is565 ? 0x0841 : 0x0421, 2);
        WriteAtClient(kClientWidth - 1, kClientHeight - 1, is565 ? 0x07E0 : 0x03E0, 2);
        RECT screen = ClientOnScreen();
        ASSERT_EQ(primary->Blt(&screen, backBuffer, &screen, DDBLT_WAIT, nullptr), DD_OK);
        EXPECT_EQ(window.Pixel(0, 0), 0xFFFFFFu) << "white stays white";
        EXPECT_EQ(window.Pixel(1, 0), 0xFF0000u);
        EXPECT_EQ(window.Pixel(2, 0), 0x080808u);
        EXPECT_EQ(window.Pixel(3, 0), 0x000000u);
        EXPECT_EQ(window.Pixel(kClientWidth - 1, kClientHeight - 1), 0x00FF00u);
        // A second primary is refused while the first exists, so this round's must go before the
        // next Prepare.
        Close();
    }
}

// Rows of 29 pixels from column 1: a run of 16, one of 8 and five pixels left over.
TEST_F(ScreenBlitTest, EveryFiveSixFivePixelLandsWithItsChannelsWidenedByBitReplication) {
    Prepare(Format::Rgb565, 0);
    // The value moves to the top of the byte and its own high bits fill the gap. For five bits, 16
    // becomes 128 | 4 = 132 and 31 becomes 248 | 7 = 255; for six bits, 63 becomes 252 | 3 = 255.
    const auto widen = [](std::uint32_t v, int bits) { return (v << (8 - bits)) | (v >> (2 * bits - 8)); };
    constexpr int kLeft = 1, kWidth = 29;
    // Each round shows 29 * 30 = 870 consecutive values, so 76 rounds cover all 65536. The last
    // starts at 65250 and runs past the end; the mask wraps it round to 0 again.
    for (std::uint32_t first = 0; first < 65536; first += kWidth * kClientHeight) {
        for (int y = 0; y < kClientHeight; ++y)
            for (int x = 0; x < kWidth; ++x) WriteAtClient(kLeft + x, y, (first + y * kWidth + x) & 0xFFFF, 2);
        RECT screen = ClientOnScreen(kLeft, 0, kWidth - kClientWidth, 0);
        ASSERT_EQ(primary->Blt(&screen, backBuffer, &screen, DDBLT_WAIT, nullptr), DD_OK);
        for (int y = 0; y < kClientHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const std::uint32_t p = (first + y * kWidth + x) & 0xFFFF;
                const std::uint32_t expected = widen(p >> 11, 5) << 16 | widen((p >> 5) & 63, 6) << 8 | widen(p & 31, 5);
                ASSERT_EQ(window.Pixel(kLeft + x, y), expected) << "pixel " << std::hex << p;
            }
    }
}

TEST_F(ScreenBlitTest, TheWindowShowsWhatGdiReadsFromTheBackBuffer) {
    for (Format format : {Format::Rgb565, Format::Rgb555}) {
        Prepare(format, 0);
        // The multiplier is odd, so the 1200 products stay distinct modulo 65536. Pixel 1 gets
        // 40503, which already sets the top bit that Rgb555 does not use for colour.
        for (int y = 0; y < kClientHeight; ++y)
            for (int x = 0; x < kClientWidth; ++x)
                WriteAtClient(x, y, ((y * kClientWidth + x) * 40503u) & 0xFFFF, 2);  // values spread over 16 bits
        RECT screen = ClientOnScreen();
        ASSERT_EQ(primary->Blt(&screen, backBuffer, &screen, DDBLT_WAIT, nullptr), DD_OK);
        HDC dc = nullptr;
        // The context is taken after the blit and given back before Close, since it holds the
        // surface the way a lock does.
        ASSERT_EQ(backBuffer->GetDC(&dc), DD_OK);
        for (int y = 0; y < kClientHeight; ++y)
            for (int x = 0; x < kClientWidth; ++x) {
                const COLORREF read = GetPixel(dc, origin.x + x, origin.y + y);
                // A COLORREF keeps red in its lowest byte, while Pixel returns red in the highest
                // of three, so the channels are reassembled in that order.
                const std::uint32_t rgb = (GetRValue(read) << 16) | (GetGValue(read) << 8) | GetBValue(read);
                ASSERT_EQ(window.Pixel(x, y), rgb) << x << "," << y;
            }
        ASSERT_EQ(backBuffer->ReleaseDC(dc), DD_OK);
        Close();
    }
}

TEST_F(ScreenBlitTest, BlitsLeaveTheChildWindowsThatCoverTheClient) {
    Prepare(Format::Rgb565, 0xFFFF);
    TestWindow parent{200, 150};
    // The fixture's own window has already registered this class. The child spans 20 to 120 across
    // and 10 to 90 down in the parent's client area.
    HWND child = CreateWindowExA(0, "LayerGraphicsTestWindow", "Child", WS_CHILD | WS_VISIBLE | WS_CAPTION, 20, 10,
                                 100, 80, parent.handle, nullptr, nullptr, nullptr);
    ASSERT_NE(child, nullptr);
    testing_window::PumpMessages();
    ASSERT_EQ(testing_window::ClientPixel(child, 5, 5), 0u) << "the child starts black, as its class paints it";
    // The clipper is already attached to the primary, so binding it to another window is enough to
    // redirect the next blit.
    ASSERT_EQ(clipper->SetHWnd(0, parent.handle), DD_OK);
    const POINT corner = parent.ClientOrigin();
    RECT screen = {corner.x, corner.y, corner.x + 200, corner.y + 150};
    ASSERT_EQ(primary->Blt(&screen, backBuffer, &screen, DDBLT_WAIT, nullptr), DD_OK);
    EXPECT_EQ(parent.Pixel(5, 5), 0xFFFFFFu);
    // This point lies beyond the child's far corner and (5, 5) before its near one, so both belong
    // to the parent alone.
    EXPECT_EQ(parent.Pixel(190, 140), 0xFFFFFFu);
    EXPECT_EQ(testing_window::ClientPixel(child, 5, 5), 0u) << "the child's pixels stay its own";
    EXPECT_EQ(testing_window::ClientPixel(child, 50, 30), 0u);
    DestroyWindow(child);
}

TEST_F(ScreenBlitTest, BlitsAreClippedToTheClientArea) {
    Prepare(Format::Rgb565, 0xFFFF);
    RECT first = ClientOnScreen();
    ASSERT_EQ(primary->Blt(&first, backBuffer, &first, DDBLT_WAIT, nullptr), DD_OK);
    DDBLTFX fx{};
    fx.dwSize = sizeof(fx);
    fx.dwFillColor = 0xF800;
    ASSERT_EQ(backBuffer->Blt(nullptr, nullptr, nullptr, DDBLT_COLORFILL, &fx), DD_OK);
    // The rectangle keeps its size but moves 10 left and 5 up, so the red covers client columns 0
    // to 29 and rows 0 to 24. The first white column is 30 and the first white row 25.
    RECT overhanging = ClientOnScreen(-10, -5, 0, 0);
    ASSERT_EQ(primary->Blt(&overhanging, backBuffer, &overhanging, DDBLT_WAIT, nullptr), DD_OK);
    EXPECT_EQ(window.Pixel(0, 0), 0xFF0000u);
    EXPECT_EQ(window.Pixel(kClientWidth - 11, kClientHeight - 6), 0xFF0000u);
    EXPECT_EQ(window.Pixel(kClientWidth - 10, 0), 0xFFFFFFu) << "right of the blit";
    EXPECT_EQ(window.Pixel(0, kClientHeight - 5), 0xFFFFFFu) << "below the blit";
    RECT beyondScreen = {-50, -50, 400, 300};
    // The source stays within the back buffer; the destination alone hangs over the screen's
    // top-left corner.
    RECT whole = {0, 0, kScreenWidth, kScreenHeight};
    EXPECT_EQ(primary->Blt(&beyondScreen, backBuffer, &whole, DDBLT_WAIT, nullptr), DD_OK)
        << "the clipper, not the screen, bounds the destination";
}

TEST_F(ScreenBlitTest, StretchedBlitToTheWindow) {
    Prepare(Format::Rgb565, 0);
    WriteAtClient(0, 0, 0xFFFF, 2);
    RECT source = ClientOnScreen(0, 0, 1 - kClientWidth, 1 - kClientHeight);  // one pixel
    RECT dest = ClientOnScreen(0, 0, 4 - kClientWidth, 4 - kClientHeight);    // four by four
    ASSERT_EQ(primary->Blt(&dest, backBuffer, &source, DDBLT_WAIT, nullptr), DD_OK);
    EXPECT_EQ(window.Pixel(3, 3), 0xFFFFFFu);
    // The neighbour just right of the four by four block stays black, so the stretch must not
    // spill over its edge.
    EXPECT_EQ(window.Pixel(4, 3), 0u);
}

TEST_F(ScreenBlitTest, IndexedPixelsGoThroughThePrimarysPalette) {
    for (Format format : {Format::Indexed8, Format::Indexed4}) {
        Prepare(format, 0);
        PALETTEENTRY entries[256] = {};
        // Index 5 exists in 16-entry and 256-entry palettes alike. The other entries are black, so
        // the cleared pixels at index 0 show black.
        entries[5] = {10, 20, 30, 0};
        IDirectDrawPalette* palette = nullptr;
        ASSERT_EQ(dd->CreatePalette(format == Format::Indexed8 ? DDPCAPS_8BIT : DDPCAPS_4BIT, entries, &palette,
                                    nullptr),
                  DD_OK);
        ASSERT_EQ(primary->SetPalette(palette), DD_OK);
        // The primary keeps its own reference, so the palette lives on after this one is given up.
        palette->Release();
        HDC dc = nullptr;
        ASSERT_EQ(backBuffer->GetDC(&dc), DD_OK);
        // WriteAtClient addresses whole bytes and cannot reach one 4-bit pixel, so GDI writes it,
        // matching the colour to a palette index.
        SetPixel(dc, origin.x + 1, origin.y, RGB(10, 20, 30));
        ASSERT_EQ(backBuffer->ReleaseDC(dc), DD_OK);
        RECT screen = ClientOnScreen();
        ASSERT_EQ(primary->Blt(&screen, backBuffer, &screen, DDBLT_WAIT, nullptr), DD_OK);
        EXPECT_EQ(window.Pixel(1, 0), 0x0A141Eu);
        EXPECT_EQ(window.Pixel(0, 0), 0u);
        Close();
    }
}

TEST_F(ScreenBlitTest, ThirtyTwoBitPixelsLandAsTheyAre) {
    Prepare(Format::Rgb32, 0x123456);
    RECT screen = ClientOnScreen();
    ASSERT_EQ(primary->Blt(&screen, backBuffer, &screen, DDBLT_WAIT, nullptr), DD_OK);
    EXPECT_EQ(window.Pixel(5, 5), 0x123456u);
}

TEST_F(ScreenBlitTest, AClipperWithoutAWindowHasNoClipList) {
    Prepare(Format::Rgb565, 0);
    IDirectDrawClipper* empty = nullptr;
    ASSERT_EQ(dd->CreateClipper(0, &empty, nullptr), DD_OK);
    ASSERT_EQ(primary->SetClipper(empty), DD_OK);
    RECT screen = ClientOnScreen();
    EXPECT_EQ(primary->Blt(&screen, backBuffer, &screen, DDBLT_WAIT, nullptr), DDERR_NOCLIPLIST);
    // Starting from a value that is not null proves that GetHWnd wrote the result.
    HWND bound = reinterpret_cast<HWND>(1);
    ASSERT_EQ(clipper->GetHWnd(&bound), DD_OK);
    EXPECT_EQ(bound, window.handle);
    EXPECT_EQ(clipper->SetHWnd(0, reinterpret_cast<HWND>(0x4321)), DDERR_INVALIDPARAMS) << "not a window";
    // Detaching drops the primary's reference, so the Release below gives up the last one.
    ASSERT_EQ(primary->SetClipper(nullptr), DD_OK);
    empty->Release();
}

}  // namespace
