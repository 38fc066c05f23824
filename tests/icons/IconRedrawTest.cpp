// The icon redrawn at the theme's larger sizes keeps the artwork: its margin, frame, grid,
// every tile's ground colour and the one selected tile, on whole pixels.
#include <gtest/gtest.h>

#include <resources/IconImage.h>
#include <resources/Registry.h>

#include <algorithm>
#include <map>

#include "IconRedraw.h"
#include "res/Icon.h"
#include "res/ResourceIds.h"

namespace {

// The 32 x 32 image of icon resource 102, or null.
const platform::IconImage* LargeImage() {
    RegisterIcon(platform::ModuleInstance());
    const platform::IconGroup* icon = platform::FindIconGroup(platform::ModuleInstance(), MAKEINTRESOURCEA(IDI_ZARN));
    for (int i = 0; icon && i < icon->imageCount; ++i)
        if (icon->images[i].width == 32) return &icon->images[i];
    return nullptr;
}

// The colour most of a square area holds.
QRgb Ground(const QImage& picture, int left, int top, int side) {
    std::map<QRgb, int> counts;
    for (int y = top; y < top + side; ++y)
        for (int x = left; x < left + side; ++x) ++counts[picture.pixel(x, y)];
    return std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
}

constexpr QRgb kBlack = 0xFF000000, kGrey = 0xFF808080, kWhite = 0xFFFFFFFF;
constexpr QRgb kGrass = 0xFF008000, kWater = 0xFF000080, kSand = 0xFF808000, kBrick = 0xFFFF0000;
const QRgb kTiles[4][4] = {
    {kGrass, kGrass, kWater, kWater},
    {kGrass, kSand, kWater, kWater},
    {kSand, kSand, kGrass, kBrick},
    {kGrass, kGrass, kBrick, kBrick},
};

TEST(IconRedraw, KeepsTheArtworksLayoutAtEachSize) {
    struct Size {
        int size, margin, frame, tile, line;
    };
    const platform::IconImage* large = LargeImage();
    ASSERT_NE(large, nullptr);
    for (const Size& s : {Size{48, 2, 2, 8, 2}, Size{256, 8, 8, 48, 8}}) {
        SCOPED_TRACE(s.size);
        const QImage picture = RedrawIcon(*large, s.size);
        ASSERT_EQ(picture.size(), QSize(s.size, s.size));
        auto start = [&](int index) { return s.margin + s.frame + index * (s.tile + s.line); };
        EXPECT_EQ(qAlpha(picture.pixel(s.margin - 1, s.margin - 1)), 0);
        EXPECT_EQ(picture.pixel(s.margin, s.size / 2), kBlack);
        EXPECT_EQ(picture.pixel(s.size - s.margin - 1, s.size / 2), kBlack);
        for (int row = 0; row < 4; ++row)
            for (int column = 0; column < 4; ++column)
                EXPECT_EQ(Ground(picture, start(column), start(row), s.tile), kTiles[row][column])
                    << "tile " << column << ", " << row;
        // The selection frames tile (1, 1) on the grid lines around it, and no other tile.
        const int lineBefore = start(1) - 1, lineAfter = start(2) - 1, middle = start(1) + s.tile / 2;
        for (const QPoint point : {QPoint(lineBefore, middle), QPoint(lineAfter, middle), QPoint(middle, lineBefore),
                                   QPoint(middle, lineAfter)})
            EXPECT_EQ(picture.pixel(point), kWhite) << point.x() << ", " << point.y();
        EXPECT_EQ(picture.pixel(start(3) - 1, middle), kGrey);
        EXPECT_EQ(picture.pixel(middle, start(3) - 1), kGrey);
    }
}

}  // namespace
