// The map view's zoom in the running editor: the cell under the pointer at every level, for
// stamping, picking, filling and Ctrl+wheel; the scaled pixels; the scroll ranges in cells;
// the View menu with its keys and greyed items; the grid; the thumbnail's outline of the view;
// and hand panning.
#include "EditorFixture.h"

#include "Tool/map/cTileMap.h"
#include "app/cBrelAppWindow.h"
#include "res/MenuIds.h"

#include <memory>

namespace editor_test {
namespace {

using ZoomTest = EditorFixture;

constexpr int kLevels = 7;
constexpr int kActual = 2;
// The side of a cell on screen at each level, 400 % down to 6.25 %.
constexpr int kCellSizes[kLevels] = {128, 64, 32, 16, 8, 4, 2};

cBrelMapWindow& View() { return *MainWindow().GetMapWindow(); }

int Level() { return View().GetZoom().GetLevel(); }

// Steps of the View menu's Zoom In or Zoom Out, one a level, from level `from` to `to`.
void ZoomTo(testing_window::Script& script, int from, int to) {
    for (int level = from; level != to; level += to > from ? 1 : -1)
        script.Then([to, from] { ASSERT_TRUE(testing_window::ChooseMenu(Main(), to < from ? ID_VIEW_ZOOM_IN : ID_VIEW_ZOOM_OUT)); });
    script.Then([to] { ASSERT_EQ(Level(), to); });
}

void ScrollMapView(int column, int row) {
    SendMessageA(MapView(), WM_HSCROLL, MAKEWPARAM(SB_THUMBTRACK, column), 0);
    SendMessageA(MapView(), WM_VSCROLL, MAKEWPARAM(SB_THUMBTRACK, row), 0);
}

// The map cell under client point (x, y) from the scroll positions and the level's cell side.
cPoint CellUnder(int x, int y) {
    const int cell = kCellSizes[Level()];
    return cPoint(GetScrollPos(MapView(), SB_HORZ) + x / cell, GetScrollPos(MapView(), SB_VERT) + y / cell);
}

// The 5-6-5 mean of the tile's pixels in the square of `box` pixels at (x, y), rounded.
std::uint16_t BoxMean565(int index, int x, int y, int box) {
    int sums[3] = {0, 0, 0};
    for (int dy = 0; dy < box; ++dy)
        for (int dx = 0; dx < box; ++dx) {
            const std::uint16_t pixel = TilePixel(index, x + dx, y + dy);
            sums[0] += pixel >> 11;
            sums[1] += pixel >> 5 & 63;
            sums[2] += pixel & 31;
        }
    const int n = box * box;
    return static_cast<std::uint16_t>((sums[0] + n / 2) / n << 11 | (sums[1] + n / 2) / n << 5 | (sums[2] + n / 2) / n);
}

class LevelTest : public EditorFixture, public ::testing::WithParamInterface<int> {};

// A click stamps, a right click picks and a Shift+click fills the cell under the pointer, in
// a view scrolled away from the map's corner; the preview covers that cell.
TEST_P(LevelTest, PointerActsOnTheCellUnderIt) {
    const int level = GetParam();
    LoadBigMap();
    SelectStampTile();
    ZoomTo(script_, kActual, level);
    const int x = 77, y = 53, pickX = 150, pickY = 120;
    script_.Then([] { ScrollMapView(9, 7); })
        .Then([=] { ASSERT_TRUE(testing_window::MoveMouse(MapView(), x, y)); })
        .Then([=] {
            const cPoint cell = CellUnder(x, y);
            const int cellSide = kCellSizes[level];
            // The preview's pixel at the cell's top-left corner is the stamp tile's, brightened.
            const int px = (cell.x - GetScrollPos(MapView(), SB_HORZ)) * cellSide;
            const int py = (cell.y - GetScrollPos(MapView(), SB_VERT)) * cellSide;
            const std::uint16_t tile = cellSide >= kTile ? TilePixel(kStampedTile, 0, 0)
                                                         : BoxMean565(kStampedTile, 0, 0, kTile / cellSide);
            EXPECT_EQ(testing_window::ClientPixel(MapView(), px, py), Expand565(Brightened565(tile)));
            ASSERT_TRUE(testing_window::Click(MapView(), x, y));
        })
        .Then([=] {
            const cPoint cell = CellUnder(x, y);
            std::vector<int> expected;
            for (int row = 0; row < kBigHeight; ++row)
                for (int column = 0; column < kBigWidth; ++column)
                    expected.push_back(row == cell.y && column == cell.x ? kStampedTile : BigIndex(row, column));
            EXPECT_EQ(CellIndices(), expected);
            ASSERT_TRUE(testing_window::TypeKey(MapView(), 'Z', MK_CONTROL));
        })
        .Then([=] {
            const cPoint cell = CellUnder(x, y);
            EXPECT_EQ(Map().CellAt(cell.y, cell.x)->tileIndex, BigIndex(cell.y, cell.x)) << "undone";
            ASSERT_TRUE(testing_window::TypeKey(MapView(), 'Y', MK_CONTROL));
        })
        .Then([=] {
            const cPoint cell = CellUnder(x, y);
            EXPECT_EQ(Map().CellAt(cell.y, cell.x)->tileIndex, kStampedTile) << "redone";
            EXPECT_EQ(Level(), level) << "the level stays";
            ASSERT_TRUE(testing_window::Click(MapView(), pickX, pickY, testing_window::Button::Right));
        })
        .Then([=] {
            const cPoint cell = CellUnder(pickX, pickY);
            const int index = BigIndex(cell.y, cell.x);
            EXPECT_EQ(Selection().left, index % 16);
            EXPECT_EQ(Selection().top, index / 16);
            ASSERT_TRUE(testing_window::MoveMouse(MapView(), x, y + kCellSizes[level]));
        })
        .Then([=] { ASSERT_TRUE(testing_window::Click(MapView(), x, y + kCellSizes[level], testing_window::Button::Left, MK_SHIFT)); })
        .Then([=] {
            // Neighbours all differ, so the fill's area is the one cell under the pointer.
            const cPoint cell = CellUnder(x, y + kCellSizes[level]);
            const cPoint picked = CellUnder(pickX, pickY);
            EXPECT_EQ(Map().CellAt(cell.y, cell.x)->tileIndex, BigIndex(picked.y, picked.x));
        });
    Exit();
    EXPECT_EQ(RunEditor(), 0);
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelTest, ::testing::Values(0, 1, 2, 3, 4, 5, 6),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Cell" + std::to_string(kCellSizes[info.param]) + "px";
                         });

// Each notch away from the user zooms in a level, towards the user out; the cell under the
// pointer stays under it, except where the map's top-left edge stops the view.
TEST_F(ZoomTest, CtrlWheelKeepsTheCellUnderThePointer) {
    LoadBigMap();
    const int x = 150, y = 100;
    auto turn = [=](int notches) {
        return [=] {
            ASSERT_TRUE(testing_window::TurnWheel(MapView(), x, y, notches * WHEEL_DELTA,
                                                  testing_window::WheelAxis::Vertical, MK_CONTROL));
        };
    };
    script_.Then([] { ScrollMapView(100, 80); });
    const cPoint before(100 + x / kTile, 80 + y / kTile);
    int level = kActual;
    for (int notches : {1, 1, -1, -1, -1, -1, -1, -1, 3}) {
        level = std::clamp(level - notches, 0, kLevels - 1);
        script_.Then(turn(notches)).Then([=] {
            EXPECT_EQ(Level(), level);
            EXPECT_EQ(CellUnder(x, y), before) << "at " << kCellSizes[level] << " px";
            EXPECT_EQ(ScrollBarInfo(MapView(), SB_HORZ).nMax, kBigWidth) << "ranges stay in cells";
        });
    }
    script_.Then([] { ScrollMapView(0, 0); }).Then(turn(-1)).Then([] {
        EXPECT_EQ(GetScrollPos(MapView(), SB_HORZ), 0) << "the edge stops the view";
        EXPECT_EQ(CellUnder(x, y), cPoint(x / kCellSizes[Level()], y / kCellSizes[Level()]));
    });
    Exit();
    EXPECT_EQ(RunEditor(), 0);
}

// Below 100 % each pixel is the mean of the square of tile pixels it covers; above, each
// tile pixel is a square of screen pixels.
TEST_F(ZoomTest, ScaledTilesAreBoxMeansBelowAndSquaresAbove) {
    LoadBigMap();
    ZoomTo(script_, kActual, 3);
    script_.Then([] {
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 3; ++column)
                for (int y = 0; y < 16; y += 5)
                    for (int x = 0; x < 16; x += 3)
                        EXPECT_EQ(testing_window::ClientPixel(MapView(), column * 16 + x, row * 16 + y),
                                  Expand565(BoxMean565(BigIndex(row, column), 2 * x, 2 * y, 2)));
    });
    // At 12.5 % and 6.25 % also past the map's right and bottom edges, which are black.
    for (int level : {5, 6}) {
        ZoomTo(script_, level == 5 ? 3 : 5, level);
        script_.Then([level] {
            ScrollMapView(kBigWidth - 20, kBigHeight - 10);
            testing_window::PumpMessages();
            const int cell = kCellSizes[level], box = kTile / cell;
            const int posH = GetScrollPos(MapView(), SB_HORZ), posV = GetScrollPos(MapView(), SB_VERT);
            for (int row = posV; row <= kBigHeight; ++row)
                for (int column = posH; column <= kBigWidth; ++column)
                    for (int y = 0; y < cell; ++y)
                        for (int x = 0; x < cell; ++x) {
                            const bool inside = row < kBigHeight && column < kBigWidth;
                            const std::uint32_t expected =
                                inside ? Expand565(BoxMean565(BigIndex(row, column), x * box, y * box, box)) : 0;
                            ASSERT_EQ(testing_window::ClientPixel(MapView(), (column - posH) * cell + x, (row - posV) * cell + y),
                                      expected)
                                << "cell " << row << ", " << column;
                        }
        });
    }
    ZoomTo(script_, 6, 0);
    script_.Then([] {
        ScrollMapView(0, 0);
        testing_window::PumpMessages();
        for (int y = 0; y < 128; y += 7)
            for (int x = 0; x < 128; x += 5)
                EXPECT_EQ(testing_window::ClientPixel(MapView(), 128 + x, y), Expand565(TilePixel(BigIndex(0, 1), x / 4, y / 4)));
    });
    Exit();
    EXPECT_EQ(RunEditor(), 0);
}

struct Format {
    const char* name;
    testing_display::Format format;
    int step;      // how far a widened channel may lie from the mean of the four it stands for
    bool palette;  // palette indices cannot be averaged: the square's top-left pixel stands for it
};

void PrintTo(const Format& format, std::ostream* out) { *out << format.name; }

using ZoomFormatTest = FormatFixture<Format>;

// At 50 % every display format shows each pixel as the mean of the 2 × 2 the view shows at
// 100 %, to the format's step.
TEST_P(ZoomFormatTest, HalfSizeShowsTheMeanOfEachTwoByTwo) {
    const Format format = GetParam();
    LoadBigMap();
    auto actual = std::make_shared<std::vector<std::uint32_t>>();
    constexpr int kSide = 96;
    script_.Then([actual] {
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x) actual->push_back(testing_window::ClientPixel(MapView(), x, y));
    });
    ZoomTo(script_, kActual, 3);
    script_.Then([format, actual] {
        auto at = [&](int x, int y) { return (*actual)[static_cast<std::size_t>(y) * kSide + x]; };
        for (int y = 0; y < kSide / 2; ++y)
            for (int x = 0; x < kSide / 2; ++x) {
                const std::uint32_t shown = testing_window::ClientPixel(MapView(), x, y);
                if (format.palette) {
                    EXPECT_EQ(shown, at(2 * x, 2 * y));
                    continue;
                }
                for (int shift : {16, 8, 0}) {
                    const int sum = (at(2 * x, 2 * y) >> shift & 0xFF) + (at(2 * x + 1, 2 * y) >> shift & 0xFF) +
                                    (at(2 * x, 2 * y + 1) >> shift & 0xFF) + (at(2 * x + 1, 2 * y + 1) >> shift & 0xFF);
                    EXPECT_NEAR(static_cast<int>(shown >> shift & 0xFF), sum / 4.0, format.step) << x << ", " << y;
                }
            }
    });
    Exit();
    EXPECT_EQ(RunEditor(), 0);
}

INSTANTIATE_TEST_SUITE_P(Formats, ZoomFormatTest,
                         ::testing::Values(Format{"Rgb555", testing_display::Format::Rgb555, 8, false},
                                           Format{"Rgb32", testing_display::Format::Rgb32, 1, false},
                                           Format{"Indexed8", testing_display::Format::Indexed8, 0, true}),
                         [](const ::testing::TestParamInfo<Format>& info) { return std::string(info.param.name); });

// The page is the cells that fit whole; resizing and loading keep the level, and the keys
// scroll a page of cells.
TEST_F(ZoomTest, RangesStayInCellsThroughResizeLoadAndKeys) {
    LoadBigMap();
    ZoomTo(script_, kActual, 4);
    script_.Then([] {
        RECT client;
        GetClientRect(MapView(), &client);
        const SCROLLINFO info = ScrollBarInfo(MapView(), SB_VERT);
        EXPECT_EQ(static_cast<int>(info.nPage), client.bottom / 8);
        EXPECT_EQ(info.nMax, kBigHeight);
        ASSERT_TRUE(testing_window::TypeKey(MapView(), VK_NEXT));
    }).Then([] {
        EXPECT_EQ(GetScrollPos(MapView(), SB_VERT), static_cast<int>(ScrollBarInfo(MapView(), SB_VERT).nPage));
        ASSERT_TRUE(testing_window::TypeKey(MapView(), VK_END));
    }).Then([] {
        const SCROLLINFO info = ScrollBarInfo(MapView(), SB_HORZ);
        EXPECT_EQ(info.nPos, kBigWidth - static_cast<int>(info.nPage) + 1);
    });
    ResizeTo("50", "40");
    script_.Then([] {
        EXPECT_EQ(Level(), 4);
        const SCROLLINFO info = ScrollBarInfo(MapView(), SB_HORZ);
        EXPECT_EQ(info.nMax, 50);
        EXPECT_LE(info.nPos, std::max(0, 50 - static_cast<int>(info.nPage) + 1)) << "the position clamps";
    });
    LoadDiscarding("big.map");
    script_.Then([] { EXPECT_EQ(Level(), 4); });
    Exit();
    EXPECT_EQ(RunEditor(), 0);
}

// The keys reach the View menu's commands, which grey where they cannot act; Fit Map takes the
// largest level at which the whole map fits.
TEST_F(ZoomTest, ViewMenuKeysAndGreyedItems) {
    LoadSampleTiles();
    script_.Then([] {
        EXPECT_FALSE(testing_window::MenuItemShownEnabled(Main(), ID_VIEW_ACTUAL_SIZE));
        EXPECT_TRUE(testing_window::MenuItemShownEnabled(Main(), ID_VIEW_ZOOM_IN));
        for (int i = 0; i < 3; ++i) ASSERT_TRUE(testing_window::TypeKey(MapView(), VK_OEM_PLUS, MK_CONTROL));
    }).Then([] {
        EXPECT_EQ(Level(), 0);
        EXPECT_FALSE(testing_window::MenuItemShownEnabled(Main(), ID_VIEW_ZOOM_IN));
        EXPECT_TRUE(testing_window::MenuItemShownEnabled(Main(), ID_VIEW_ZOOM_OUT));
        for (int i = 0; i < 7; ++i) ASSERT_TRUE(testing_window::TypeKey(MapView(), VK_OEM_MINUS, MK_CONTROL));
    }).Then([] {
        EXPECT_EQ(Level(), kLevels - 1);
        EXPECT_FALSE(testing_window::MenuItemShownEnabled(Main(), ID_VIEW_ZOOM_OUT));
        ASSERT_TRUE(testing_window::TypeKey(MapView(), '0', MK_CONTROL));
    }).Then([] {
        EXPECT_EQ(Level(), kActual);
        EXPECT_EQ(GetMenuState(GetMenu(Main()), ID_VIEW_SHOW_GRID, MF_BYCOMMAND) & MF_CHECKED, 0u) << "off at start";
        ASSERT_TRUE(testing_window::TypeKey(MapView(), 'G', MK_CONTROL));
    }).Then([] {
        EXPECT_TRUE(View().IsGridShown());
        EXPECT_EQ(GetMenuState(GetMenu(Main()), ID_VIEW_SHOW_GRID, MF_BYCOMMAND) & MF_CHECKED, static_cast<UINT>(MF_CHECKED));
    });
    ResizeTo("20", "15");
    script_.Then([] {
        ScrollMapView(3, 3);
        ASSERT_TRUE(testing_window::ChooseMenu(Main(), ID_VIEW_FIT_MAP));
    }).Then([] {
        // 20 × 15 cells of 16 pixels fit the view's client area; of 32 they do not.
        EXPECT_EQ(Level(), 3);
        EXPECT_EQ(GetScrollPos(MapView(), SB_HORZ), 0);
        EXPECT_EQ(GetScrollPos(MapView(), SB_VERT), 0);
    });
    Exit();
    EXPECT_EQ(RunEditor(), 0);
}

// The grid flips the top bit of each channel along every cell's left and top edge, where a cell
// is 8 pixels or more.
TEST_F(ZoomTest, GridLinesRunAlongTheCellEdgesFromEightPixels) {
    LoadBigMap();
    script_.Then([] { ASSERT_TRUE(testing_window::ChooseMenu(Main(), ID_VIEW_SHOW_GRID)); }).Then([] {
        const std::uint16_t flip = 0x8410;
        EXPECT_EQ(testing_window::ClientPixel(MapView(), 32, 5), Expand565(TilePixel(BigIndex(0, 1), 0, 5) ^ flip));
        EXPECT_EQ(testing_window::ClientPixel(MapView(), 37, 32), Expand565(TilePixel(BigIndex(1, 1), 5, 0) ^ flip));
        EXPECT_EQ(testing_window::ClientPixel(MapView(), 33, 5), Expand565(TilePixel(BigIndex(0, 1), 1, 5)));
    });
    ZoomTo(script_, kActual, 4);
    script_.Then([] {
        EXPECT_EQ(testing_window::ClientPixel(MapView(), 8, 3), Expand565(BoxMean565(BigIndex(0, 1), 0, 12, 4) ^ 0x8410));
        EXPECT_EQ(testing_window::ClientPixel(MapView(), 9, 3), Expand565(BoxMean565(BigIndex(0, 1), 4, 12, 4)));
    });
    ZoomTo(script_, 4, 5);
    script_.Then([] {
        EXPECT_EQ(testing_window::ClientPixel(MapView(), 4, 1), Expand565(BoxMean565(BigIndex(0, 1), 0, 8, 8)))
            << "no grid on cells of 4 pixels";
    });
    Exit();
    EXPECT_EQ(RunEditor(), 0);
}

// The thumbnail frames the cells the map view shows, and follows scrolling and zooming.
TEST_F(ZoomTest, ThumbnailOutlinesTheCellsTheViewShows) {
    LoadBigMap();
    auto expectFrame = [] {
        RECT client;
        GetClientRect(MapView(), &client);
        const int cell = kCellSizes[Level()];
        const int left = GetScrollPos(MapView(), SB_HORZ), top = GetScrollPos(MapView(), SB_VERT);
        const int right = left + (client.right + cell - 1) / cell - 1;
        const int bottom = top + (client.bottom + cell - 1) / cell - 1;
        const int middle = (top + bottom) / 2;
        auto plain = [](int row, int column) { return Expand565(TilePixel(BigIndex(row, column), 0, 0)); };
        const std::uint32_t flip = kOutlineFlip565;
        EXPECT_EQ(testing_window::ClientPixel(Thumb(), left, middle), plain(middle, left) ^ flip);
        EXPECT_EQ(testing_window::ClientPixel(Thumb(), right, middle), plain(middle, right) ^ flip);
        EXPECT_EQ(testing_window::ClientPixel(Thumb(), left + 2, top), plain(top, left + 2) ^ flip);
        EXPECT_EQ(testing_window::ClientPixel(Thumb(), left + 2, bottom), plain(bottom, left + 2) ^ flip);
        EXPECT_EQ(testing_window::ClientPixel(Thumb(), left + 1, middle), plain(middle, left + 1)) << "inside";
        EXPECT_EQ(testing_window::ClientPixel(Thumb(), right + 1, middle), plain(middle, right + 1)) << "outside";
    };
    script_.Then([=] {
        ScrollMapView(5, 4);
        testing_window::PumpMessages();
        expectFrame();
        ASSERT_TRUE(testing_window::ChooseMenu(Main(), ID_VIEW_ZOOM_OUT));
    }).Then([=] {
        expectFrame();
        // A click in the thumbnail centres the view on the cell, in cells of the level.
        ASSERT_TRUE(testing_window::Click(Thumb(), 60, 50));
    }).Then([=] {
        EXPECT_EQ(GetScrollPos(MapView(), SB_HORZ), 60 - static_cast<int>(ScrollBarInfo(MapView(), SB_HORZ).nPage) / 2);
        EXPECT_EQ(GetScrollPos(MapView(), SB_VERT), 50 - static_cast<int>(ScrollBarInfo(MapView(), SB_VERT).nPage) / 2);
        expectFrame();
    });
    Exit();
    EXPECT_EQ(RunEditor(), 0);
}

struct Pan {
    const char* name;
    int level;
    bool space;  // the left button with Space held, or the middle button
};

void PrintTo(const Pan& pan, std::ostream* out) { *out << pan.name; }

class PanTest : public EditorFixture, public ::testing::WithParamInterface<Pan> {};

// The view follows the pointer in whole cells, shows the hand meanwhile and changes no cell.
TEST_P(PanTest, DragMovesTheViewWithThePointer) {
    const Pan pan = GetParam();
    LoadBigMap();
    SelectStampTile();
    ZoomTo(script_, kActual, pan.level);
    const testing_window::Button button = pan.space ? testing_window::Button::Left : testing_window::Button::Middle;
    const DWORD held = pan.space ? MK_LBUTTON : MK_MBUTTON;
    const int cell = kCellSizes[pan.level];
    script_.Then([] { ScrollMapView(20, 20); })
        .Then([=] {
            if (pan.space) {
                ASSERT_TRUE(testing_window::PressKey(MapView(), VK_SPACE));
            }
        })
        .Then([=] { ASSERT_TRUE(testing_window::PressMouse(MapView(), 200, 150, button)); })
        .Then([=] {
            EXPECT_EQ(GetCursor(), LoadCursorA(nullptr, IDC_HAND));
            ASSERT_TRUE(testing_window::MoveMouse(MapView(), 200 - 3 * cell, 150 + 2 * cell, held));
        })
        .Then([=] {
            EXPECT_EQ(GetScrollPos(MapView(), SB_HORZ), 23);
            EXPECT_EQ(GetScrollPos(MapView(), SB_VERT), 18);
            ASSERT_TRUE(testing_window::ReleaseMouse(MapView(), 200 - 3 * cell, 150 + 2 * cell, button));
        })
        .Then([=] {
            if (pan.space) {
                ASSERT_TRUE(testing_window::ReleaseKey(MapView(), VK_SPACE));
            }
        })
        .Then([] {
            EXPECT_EQ(GetCursor(), LoadCursorA(nullptr, IDC_ARROW));
            EXPECT_EQ(Map().CellAt(0, 0)->tileIndex, BigIndex(0, 0));
            std::vector<int> expected;
            for (int row = 0; row < kBigHeight; ++row)
                for (int column = 0; column < kBigWidth; ++column) expected.push_back(BigIndex(row, column));
            EXPECT_EQ(CellIndices(), expected) << "panning stamps nothing";
        });
    Exit();
    EXPECT_EQ(RunEditor(), 0);
}

INSTANTIATE_TEST_SUITE_P(Pans, PanTest,
                         ::testing::Values(Pan{"MiddleAt100", kActual, false}, Pan{"SpaceAt200", 1, true},
                                           Pan{"MiddleAt25", 4, false}),
                         [](const ::testing::TestParamInfo<Pan>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace editor_test
