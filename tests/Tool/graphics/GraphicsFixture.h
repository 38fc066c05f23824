// Brings g_Display up for a plain window in a chosen emulated display mode, the way the main
// window does, and takes it down after the test; plus pixel helpers for 16-bit pictures.
#pragma once

#include <platform_testing.h>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <vector>

#include "Tool/graphics/cDisplay.h"

class GraphicsTest : public ::testing::Test {
protected:
    static constexpr int kScreenWidth = 320;
    static constexpr int kScreenHeight = 240;

    // Init, the normal cooperative level and CreateSurfaces(screen size, no flip).
    void StartDisplay(testing_display::Format format = testing_display::Format::Rgb565);
    // Init alone, for tests that go on differently.
    void InitDisplay(testing_display::Format format);
    void StopDisplay();
    void TearDown() override;

    // A system-memory off-screen picture, released when the test ends.
    cPicture& NewPicture(int width, int height);
    // A picture kept until the test ends, for tests that fill it themselves.
    cPicture& KeepPicture();

    HWND window = nullptr;

private:
    // The emulated display's format and size, and a plain window on it.
    void OpenWindow(testing_display::Format format);

    std::deque<cPicture> m_Pictures;
};

using PixelFunction = std::function<WORD(int x, int y)>;

// Reads and writes the 16-bit pixels of a picture through Lock, row by row.
std::vector<WORD> Pixels16(cPicture& picture);
void SetPixels16(cPicture& picture, const PixelFunction& pixel);
void Fill16(cPicture& picture, WORD value);

// A distinct, never black value for every position of a picture up to 256 × 128.
WORD Pattern(int x, int y);
