// Device contexts of windows: drawing lands in the window's client backing image.
#include "../ddraw/TestWindow.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr int kWidth = 60;
constexpr int kHeight = 40;

// A COLORREF has red in its low byte, while the window's pixels are 0x00RRGGBB. RGB(255, 0, 0) is
// 0x0000FF and becomes 0xFF0000.
std::uint32_t Rgb(COLORREF c) { return (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c); }

// Rows follow one another from the top, so pixel (x, y) is at y * kWidth + x.
std::vector<std::uint32_t> Snapshot(const TestWindow& window) {
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) pixels.push_back(window.Pixel(x, y));
    return pixels;
}

TEST(WindowDCTest, GetDCIsForLiveWindowsAndReleasedOnce) {
    TestWindow window(kWidth, kHeight);
    // Cleared first, so the code read below can come just from the failed GetDC.
    SetLastError(0);
    EXPECT_EQ(GetDC(reinterpret_cast<HWND>(0x777)), nullptr);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_WINDOW_HANDLE));
    HDC dc = GetDC(window.handle);
    ASSERT_NE(dc, nullptr);
    HDC other = GetDC(window.handle);
    EXPECT_NE(other, dc) << "each call gives a context of its own";
    EXPECT_EQ(ReleaseDC(window.handle, other), 1);
    EXPECT_EQ(ReleaseDC(window.handle, dc), 1);
    // The context is already released, so a second release reports 0.
    EXPECT_EQ(ReleaseDC(window.handle, dc), 0);
}

TEST(WindowDCTest, FillRectPaintsTheClientArea) {
    TestWindow window(kWidth, kHeight);
    HDC dc = GetDC(window.handle);
    RECT all = {0, 0, kWidth, kHeight};
    ASSERT_TRUE(FillRect(dc, &all, reinterpret_cast<HBRUSH>(COLOR_APPWORKSPACE + 1)));
    // Right and bottom are exclusive: (19, 14) is the last white pixel, and (20, 14) keeps the
    // first fill.
    RECT part = {10, 10, 20, 15};
    ASSERT_TRUE(FillRect(dc, &part, reinterpret_cast<HBRUSH>(GetStockObject(WHITE_BRUSH))));
    EXPECT_EQ(window.Pixel(0, 0), Rgb(GetSysColor(COLOR_APPWORKSPACE)));
    EXPECT_EQ(window.Pixel(10, 10), 0xFFFFFFu);
    EXPECT_EQ(window.Pixel(19, 14), 0xFFFFFFu);
    EXPECT_EQ(window.Pixel(20, 14), Rgb(GetSysColor(COLOR_APPWORKSPACE)));
    ReleaseDC(window.handle, dc);
}

TEST(WindowDCTest, RubberBandWithNotXorPenInvertsAndDrawnTwiceRestores) {
    TestWindow window(kWidth, kHeight);
    HDC dc = GetDC(window.handle);
    // The channels reach 59 * 4 = 236 and 39 * 6 = 234, so none overflows its byte.
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) SetPixel(dc, x, y, RGB(x * 4, y * 6, 100));
    const std::vector<std::uint32_t> before = Snapshot(window);
    SetROP2(dc, R2_NOTXORPEN);
    // Both passes must cover the same pixels for the second to undo the first. With end points
    // left out, each corner is inverted once a pass.
    auto outline = [&] {
        MoveToEx(dc, 5, 5, nullptr);
        LineTo(dc, 50, 5);
        LineTo(dc, 50, 30);
        LineTo(dc, 5, 30);
        LineTo(dc, 5, 5);
    };
    outline();
    // The pixel was (20, 30, 100). Subtracting from 0xFFFFFF inverts all three channels at once,
    // as no channel borrows from the next.
    EXPECT_EQ(window.Pixel(5, 5), 0xFFFFFFu - ((20u << 16) | (30u << 8) | 100u));
    EXPECT_EQ(window.Pixel(50, 30), 0xFFFFFFu - ((200u << 16) | (180u << 8) | 100u));
    EXPECT_EQ(window.Pixel(6, 6), before[6 * kWidth + 6]);
    outline();
    EXPECT_EQ(Snapshot(window), before);
    ReleaseDC(window.handle, dc);
}

TEST(WindowDCTest, TextIsDrawnInTheTextColourWithinItsCell) {
    TestWindow window(kWidth, kHeight);
    HDC dc = GetDC(window.handle);
    RECT all = {0, 0, kWidth, kHeight};
    // On a black ground each pixel that is not 0 must be ink.
    FillRect(dc, &all, reinterpret_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    // The setters return the previous value, which here shows a new context's defaults: opaque
    // background and black text.
    EXPECT_EQ(SetBkMode(dc, TRANSPARENT), OPAQUE);
    EXPECT_EQ(SetTextColor(dc, RGB(255, 255, 0)), RGB(0, 0, 0));
    ASSERT_TRUE(TextOutA(dc, 10, 8, "Map", lstrlenA("Map")));
    int inked = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const std::uint32_t pixel = window.Pixel(x, y);
            if (pixel == 0) continue;
            EXPECT_EQ(pixel, 0xFFFF00u) << "no smoothing: text colour or untouched";
            EXPECT_GE(x, 10);
            EXPECT_GE(y, 8);
            ++inked;
        }
    // The checks in the loop would also pass if nothing had been drawn, so a minimum of ink is
    // required.
    EXPECT_GT(inked, 10);
    SetBkMode(dc, OPAQUE);
    SetBkColor(dc, RGB(0, 0, 255));
    // The length counts bytes: two characters of two bytes each.
    ASSERT_TRUE(TextOutA(dc, 0, 0, "\xC1\xF6\xB5\xB5", 4));  // Hangul in code page 949
    EXPECT_EQ(window.Pixel(0, 0), 0x0000FFu) << "an opaque background fills the cell";
    // Empty text succeeds with nothing to draw, but a null pointer with a length is refused.
    EXPECT_TRUE(TextOutA(dc, 0, 0, "", 0));
    EXPECT_FALSE(TextOutA(dc, 0, 0, nullptr, 3));
    ReleaseDC(window.handle, dc);
}

}  // namespace
