// The cell values drawn over the map: a number in a cell of a tile's size or larger, a colour
// mixed half and half into a smaller cell, nothing outside the area drawn.
#include "views/CellValueMarks.h"

#include "Tool/graphics/cDisplay.h"
#include "support/PlainDisplay.h"

#include <gtest/gtest.h>

namespace {

constexpr int kWidth = 96;
constexpr int kHeight = 64;
constexpr WORD kGrey = 0x8410;  // 5-6-5: half of each channel

class CellValueMarksTest : public ::testing::Test {
protected:
    void SetUp() override {
        window_ = test_support::CreatePlainWindow(kWidth, kHeight);
        ASSERT_NE(window_, nullptr);
        ASSERT_EQ(test_support::StartDisplay(window_, kWidth, kHeight), nullptr);
        cRect all;
        all.Set(0, 0, kWidth, kHeight);
        ASSERT_TRUE(Buffer().ColorFill(&all, kGrey));
    }
    void TearDown() override {
        test_support::StopDisplay();
        DestroyWindow(window_);
    }

    static cPicture& Buffer() { return g_Display.GetBackBuffer(); }

    // How many pixels of the box are no longer the grey it was filled with.
    static int Changed(int left, int top, int right, int bottom) {
        int changed = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x) changed += Buffer().ReadPixel16(x, y) != kGrey;
        return changed;
    }

    HWND window_ = nullptr;
};

sCellMark Mark(int left, int top, int side, std::uint16_t value) {
    sCellMark mark{};
    mark.place.Set(left, top, left + side, top + side);
    mark.value = value;
    return mark;
}

TEST_F(CellValueMarksTest, CellOfATilesSizeShowsItsNumberAndKeepsMostOfTheTile) {
    cRect area;
    area.Set(0, 0, kWidth, kHeight);
    DrawCellMarks(Buffer(), {Mark(0, 0, kNumberCellSize, 42)}, kNumberCellSize, area);
    const int changed = Changed(0, 0, kNumberCellSize, kNumberCellSize);
    EXPECT_GT(changed, 10) << "the digits are drawn";
    EXPECT_LT(changed, kNumberCellSize * kNumberCellSize / 2) << "the tile stays visible around them";
    EXPECT_EQ(Changed(kNumberCellSize + 8, 0, kWidth, kHeight), 0);
}

TEST_F(CellValueMarksTest, SmallerCellTakesItsValuesColourMixedHalfAndHalf) {
    constexpr int side = kNumberCellSize / 2;
    cRect area;
    area.Set(0, 0, side + side / 2, kHeight);  // cuts the second mark in half
    DrawCellMarks(Buffer(), {Mark(0, 0, side, 1), Mark(side, 0, side, 17)}, side, area);
    const COLORREF colour = CellValueColour(1);
    EXPECT_EQ(CellValueColour(17), colour) << "16 colours, by value";
    const WORD mixed = Buffer().ReadPixel16(3, 3);
    EXPECT_EQ(mixed >> 11, ((kGrey >> 11) >> 1) + ((GetRValue(colour) >> 3) >> 1));
    EXPECT_EQ(Changed(0, 0, side + side / 2, side), (side + side / 2) * side);
    EXPECT_EQ(Changed(side + side / 2, 0, kWidth, kHeight), 0) << "nothing outside the area";
    EXPECT_NE(CellValueColour(2), colour);
}

}  // namespace
