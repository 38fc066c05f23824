// Tests that need surfaces: g_Display made ready as the main window makes it, for a plain
// window of the layer, at the normal cooperative level, with a back buffer of the display's
// size; all of it released again after the test.
#pragma once

#include <gtest/gtest.h>

#include <windows.h>

#include <list>

#include "Tool/graphics/cPicture.h"

class DisplayTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // An off-screen picture of the display's format; released after the test.
    cPicture& MakeTarget(int width, int height);
    // Pixel (x, y) of a picture, measured from its rectangle.
    static WORD Pixel(cPicture& picture, int x, int y) { return picture.ReadPixel16(x, y); }

private:
    HWND window = nullptr;
    std::list<cPicture> targets;
};
