/*
 * Puts the emulated display into a known state for each graphics test and gives 16-bit pixel
 * access to its pictures. InitDisplay and StartDisplay both go through OpenWindow, which resets
 * the emulation before choosing format and size, and differ in how far they then bring the display
 * up. Pictures handed to a test stay in m_Pictures until StopDisplay releases them ahead of the
 * display.
 */
#include "GraphicsFixture.h"

#include "support/PlainDisplay.h"

void GraphicsTest::OpenWindow(testing_display::Format format) {
    testing_display::Reset();
    testing_display::UseFormat(format);
    testing_display::UseSize(kScreenWidth, kScreenHeight);
    window = test_support::CreatePlainWindow(200, 150);
    ASSERT_NE(window, nullptr);
}

void GraphicsTest::InitDisplay(testing_display::Format format) {
    // A fatal assertion returns only from the function it stands in, so this wrapper is what ends
    // the setup here when OpenWindow fails.
    ASSERT_NO_FATAL_FAILURE(OpenWindow(format));
    ASSERT_TRUE(g_Display.Init(window));
}

void GraphicsTest::StartDisplay(testing_display::Format format) {
    ASSERT_NO_FATAL_FAILURE(OpenWindow(format));
    ASSERT_EQ(test_support::StartDisplay(window, kScreenWidth, kScreenHeight), nullptr);
}

void GraphicsTest::StopDisplay() {
    for (cPicture& picture : m_Pictures) picture.Release();
    m_Pictures.clear();
    test_support::StopDisplay();
}

void GraphicsTest::TearDown() {
    StopDisplay();
    if (window) DestroyWindow(window);
    // Clearing the handle lets TearDown run twice, as happens when a test calls it itself.
    window = nullptr;
    testing_display::Reset();
}

cPicture& GraphicsTest::NewPicture(int width, int height) {
    cPicture& picture = KeepPicture();
    EXPECT_TRUE(picture.CreateOffscreen(width, height, DDSCAPS_SYSTEMMEMORY));
    return picture;
}

// A deque keeps references to its elements valid when it grows at the end, so pictures handed out
// earlier stay usable.
cPicture& GraphicsTest::KeepPicture() { return m_Pictures.emplace_back(); }

std::vector<WORD> Pixels16(cPicture& picture) {
    std::vector<WORD> pixels;
    const BYTE* bits = static_cast<const BYTE*>(picture.Lock(nullptr, DDLOCK_WAIT));
    EXPECT_NE(bits, nullptr);
    if (!bits) return pixels;
    for (int y = 0; y < picture.GetHeight(); ++y) {
        // The pitch counts bytes and may exceed twice the width, so the row is found on the byte
        // pointer before the cast.
        const WORD* row = reinterpret_cast<const WORD*>(bits + y * picture.GetPitch());
        pixels.insert(pixels.end(), row, row + picture.GetWidth());
    }
    picture.Unlock();
    return pixels;
}

void SetPixels16(cPicture& picture, const PixelFunction& pixel) {
    BYTE* bits = static_cast<BYTE*>(picture.Lock(nullptr, DDLOCK_WAIT));
    ASSERT_NE(bits, nullptr);
    for (int y = 0; y < picture.GetHeight(); ++y) {
        WORD* row = reinterpret_cast<WORD*>(bits + y * picture.GetPitch());
        for (int x = 0; x < picture.GetWidth(); ++x) row[x] = pixel(x, y);
    }
    picture.Unlock();
}

void Fill16(cPicture& picture, WORD value) {
    SetPixels16(picture, [value](int, int) { return value; });
}

// Bit 15 keeps the value from being zero, y starts at bit 8 and x at bit 0: (37, 7) gives 0x8725.
WORD Pattern(int x, int y) { return static_cast<WORD>(0x8000 | (y << 8) | x); }
