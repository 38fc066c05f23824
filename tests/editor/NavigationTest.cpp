// Moving around in the running editor without the scroll bars: the wheel over each view, the
// map view's keys, and the thumbnail steering the map view.
#include "EditorFixture.h"

#include "Tool/map/cTileMap.h"

namespace editor_test {
namespace {

using testing_window::WheelAxis;

using NavigationFixture = EditorFixture;
using NavigationTest = NavigationFixture;

// The page of a view's bar: the cells (or rows) it shows.
int Page(HWND window, int bar) {
    // nPage is unsigned. The cast keeps sums such as column - Page(...) / 2 signed; unsigned, they
    // would wrap round instead of going below zero.
    return static_cast<int>(ScrollBarInfo(window, bar).nPage);
}

enum class View { Map, Palette, Thumb };

// The map view is the default branch, so a window is returned on every path.
HWND WindowOf(View view) {
    switch (view) {
    case View::Palette: return Palette();
    case View::Thumb: return Thumb();
    default: return MapView();
    }
}

// What the view shows at its top-left pixel, from its scroll positions: the picture follows
// the bars.
void ExpectPictureFollowsTheBars(View view) {
    // Needs the big map loaded and the cell at the view's top-left corner unchanged, because the
    // expected tile is computed with BigIndex and not read from the map.
    HWND window = WindowOf(view);
    const int posH = GetScrollPos(window, SB_HORZ);
    const int posV = GetScrollPos(window, SB_VERT);
    switch (view) {
    case View::Map:
        // Positions count cells, so the vertical one is the row and the horizontal one the column
        // of the cell in the corner.
        EXPECT_EQ(testing_window::ClientPixel(window, 3, 5), Expand565(TilePixel(BigIndex(posV, posH), 3, 5)));
        break;
    case View::Palette:
        // Positions count tiles here: at row 2, column 0 the corner shows tile 2 * 16 + 0 = 32.
        EXPECT_EQ(testing_window::ClientPixel(window, 3, 5), Expand565(TilePixel(posV * 16 + posH, 3, 5)));
        break;
    case View::Thumb:
        // The thumbnail has one pixel per cell, so its corner is the first pixel of the tile in
        // the corner cell.
        EXPECT_EQ(ThumbPixel(0, 0), Expand565(TilePixel(BigIndex(posV, posH), 0, 0)));
        break;
    }
}

// One case of the wheel test. The bar not named in `bar` is expected to stay at 0, so a case
// cannot describe a turn that moves both.
struct Wheel {
    const char* name;
    View view;
    WheelAxis axis;
    int delta;  // of each turn
    int turns;
    DWORD keys;
    int bar;       // the bar that moves
    int expected;  // its position after the turns
};

void PrintTo(const Wheel& wheel, std::ostream* out) { *out << wheel.name; }

class WheelTest : public NavigationFixture, public ::testing::WithParamInterface<Wheel> {};

// Checks the bar that should move, the one that should not, the picture, and that another view has
// not scrolled along.
TEST_P(WheelTest, NotchesScrollThroughTheBars) {
    const Wheel wheel = GetParam();
    LoadBigMap();
    script_.Then([wheel] {
        // The turns are sent one after the other within a single step, which lets fine turns add
        // up without anything else happening in between.
        for (int i = 0; i < wheel.turns; ++i)
            ASSERT_TRUE(testing_window::TurnWheel(WindowOf(wheel.view), 20, 20, wheel.delta, wheel.axis, wheel.keys));
    }).Then([wheel] {
        HWND window = WindowOf(wheel.view);
        const int other = wheel.bar == SB_HORZ ? SB_VERT : SB_HORZ;
        EXPECT_EQ(GetScrollPos(window, wheel.bar), wheel.expected);
        EXPECT_EQ(GetScrollPos(window, other), 0);
        ExpectPictureFollowsTheBars(wheel.view);
        // The neighbour looked at is the thumbnail when the map view was turned, and the map view
        // otherwise; only its vertical bar is compared.
        EXPECT_EQ(GetScrollPos(wheel.view == View::Map ? Thumb() : MapView(), SB_VERT), 0) << "other views stay";
    });
    Exit();
    EXPECT_EQ(RunEditor(), 0);
}

// One notch is 120 in Windows. A negative vertical delta is a turn towards the user and scrolls
// down; a positive horizontal one is a tilt to the right.
constexpr int kNotch = WHEEL_DELTA;

// A notch is three cells in the map view and the thumbnail but one row in the palette. Four turns
// of -30 make -120, one full notch, hence row 3; a single turn of -60 is only half a notch, so the
// bar stays at 0. Two notches in one message count twice: 2 * 3 = 6. At the top, a notch away from
// the user has nowhere to go and leaves 0.
INSTANTIATE_TEST_SUITE_P(
    Views, WheelTest,
    ::testing::Values(
        Wheel{"MapNotchTowardsScrollsThreeRowsDown", View::Map, WheelAxis::Vertical, -kNotch, 1, 0, SB_VERT, 3},
        Wheel{"MapTwoNotchesInOneTurn", View::Map, WheelAxis::Vertical, -2 * kNotch, 1, 0, SB_VERT, 6},
        Wheel{"MapFineTurnsAddUpToANotch", View::Map, WheelAxis::Vertical, -kNotch / 4, 4, 0, SB_VERT, 3},
        Wheel{"MapFineTurnBelowANotchWaits", View::Map, WheelAxis::Vertical, -kNotch / 2, 1, 0, SB_VERT, 0},
        Wheel{"MapNotchAwayAtTheTopStays", View::Map, WheelAxis::Vertical, kNotch, 1, 0, SB_VERT, 0},
        Wheel{"MapShiftScrollsColumns", View::Map, WheelAxis::Vertical, -kNotch, 1, MK_SHIFT, SB_HORZ, 3},
        Wheel{"MapTiltRightScrollsColumns", View::Map, WheelAxis::Horizontal, kNotch, 2, 0, SB_HORZ, 6},
        Wheel{"PaletteNotchIsOneRow", View::Palette, WheelAxis::Vertical, -kNotch, 2, 0, SB_VERT, 2},
        Wheel{"ThumbNotchIsThreeCells", View::Thumb, WheelAxis::Vertical, -kNotch, 1, 0, SB_VERT, 3},
        Wheel{"ThumbShiftScrollsColumns", View::Thumb, WheelAxis::Vertical, -kNotch, 1, MK_SHIFT, SB_HORZ, 3}),
    [](const ::testing::TestParamInfo<Wheel>& info) { return std::string(info.param.name); });

// The cursor stays where it was while the map moves under it: the preview and the stamp go
// to the cell now under the cursor.
TEST_F(NavigationTest, StampAfterTheWheelLandsOnTheCellUnderTheCursor) {
    LoadBigMap();
    DragInPalette(4 * kPitch + 5, kPitch + 5, 4 * kPitch + 5, kPitch + 5);  // tile 20
    // The point lies in the second column and second row of the view, which is cell (1, 1) as long
    // as nothing is scrolled.
    script_.Then([] { ASSERT_TRUE(testing_window::MoveMouse(MapView(), kTile + 10, kTile + 10)); })
        .Then([] { ASSERT_TRUE(testing_window::TurnWheel(MapView(), kTile + 10, kTile + 10, -kNotch)); })
        .Then([] {
            // No mouse move was sent after the wheel, so the preview has to be right from the
            // scrolling alone.
            EXPECT_EQ(testing_window::ClientPixel(MapView(), kTile + 3, kTile + 5),
                      Expand565(Brightened565(TilePixel(20, 3, 5))));
            ASSERT_TRUE(testing_window::Click(MapView(), kTile + 10, kTile + 10));
        })
        .Then([] {
            // One notch moved the top row to 3, so the cell under the unmoved cursor is now row 3
            // + 1 = 4, column 1. Had the old cell been remembered, the stamp would have landed on
            // (1, 1), which is checked next.
            EXPECT_EQ(Map().CellAt(4, 1)->tileIndex, 20);
            EXPECT_EQ(Map().CellAt(1, 1)->tileIndex, BigIndex(1, 1));
        });
    Exit();
    EXPECT_EQ(RunEditor(), 0);
}

// One case of the key test: the keys in the order they are pressed and the positions expected
// after the last of them.
struct Keys {
    const char* name;
    std::vector<int> keys;
    int columns;  // the horizontal position after them; -1: the last
    int rows;     // the vertical one, in screens when `inScreens`
    bool inScreens;
};

void PrintTo(const Keys& keys, std::ostream* out) { *out << keys.name; }

class KeysTest : public NavigationFixture, public ::testing::WithParamInterface<Keys> {};

// The expected positions depend on how many cells the view shows, so they are worked out from the
// bars' pages at run time instead of being fixed numbers.
TEST_P(KeysTest, MapViewKeysScroll) {
    const Keys keys = GetParam();
    LoadBigMap();
    script_.Then([keys] {
        for (int key : keys.keys) {
            ASSERT_TRUE(testing_window::PressKey(MapView(), key));
            ASSERT_TRUE(testing_window::ReleaseKey(MapView(), key));
        }
    }).Then([keys] {
        const int pageH = Page(MapView(), SB_HORZ);
        const int pageV = Page(MapView(), SB_VERT);
        // The last position leaves one empty column in view, hence the plus one: with a page of 20
        // it would be kBigWidth - 19.
        EXPECT_EQ(GetScrollPos(MapView(), SB_HORZ), keys.columns < 0 ? kBigWidth - pageH + 1 : keys.columns);
        EXPECT_EQ(GetScrollPos(MapView(), SB_VERT), keys.inScreens ? keys.rows * pageV : keys.rows);
        ExpectPictureFollowsTheBars(View::Map);
    });
    Exit();
    EXPECT_EQ(RunEditor(), 0);
}

// End is pressed after one Down to show that it changes only the column: the row stays 1. In the
// case that goes back, Right and Left return to 0, and the second Left and the Up find nothing
// left to scroll. Two Page Downs and a Page Up leave 2 - 1 = 1 screen.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeysTest,
    ::testing::Values(Keys{"RightArrowIsOneColumn", {VK_RIGHT}, 1, 0, false},
                      Keys{"DownArrowIsOneRow", {VK_DOWN, VK_DOWN}, 0, 2, false},
                      Keys{"ArrowsBackStopAtTheStart", {VK_RIGHT, VK_LEFT, VK_LEFT, VK_UP}, 0, 0, false},
                      Keys{"PageDownIsOneScreen", {VK_NEXT, VK_NEXT}, 0, 2, true},
                      Keys{"PageUpGoesBack", {VK_NEXT, VK_NEXT, VK_PRIOR}, 0, 1, true},
                      Keys{"EndShowsTheLastColumn", {VK_DOWN, VK_END}, -1, 1, false},
                      Keys{"HomeShowsTheFirstColumn", {VK_END, VK_HOME}, 0, 0, false}),
    [](const ::testing::TestParamInfo<Keys>& info) { return std::string(info.param.name); });

TEST_F(NavigationTest, ThumbnailClickCentresTheMapViewAndADragFollows) {
    LoadBigMap();
    // The cell asked for ends up half a page from the top-left corner, halves rounded down: with a
    // page of 20 columns, column 50 gives position 40. The formula does not clamp, so it suits
    // only cells at least half a page away from the map's start.
    auto expectCentredOn = [](int row, int column) {
        EXPECT_EQ(GetScrollPos(MapView(), SB_HORZ), column - Page(MapView(), SB_HORZ) / 2);
        EXPECT_EQ(GetScrollPos(MapView(), SB_VERT), row - Page(MapView(), SB_VERT) / 2);
        ExpectPictureFollowsTheBars(View::Map);
    };
    // The thumbnail is still unscrolled, so pixel (50, 40) is column 50, row 40. The lambda takes
    // the row first, the mouse functions x first.
    script_.Then([] { ASSERT_TRUE(testing_window::PressMouse(Thumb(), 50, 40)); })
        .Then([=] {
            expectCentredOn(40, 50);
            ASSERT_TRUE(testing_window::MoveMouse(Thumb(), 80, 60, MK_LBUTTON));
        })
        .Then([=] {
            expectCentredOn(60, 80);
            // The drag goes on outside the thumbnail, above and to the left of it, which asks for
            // negative cells.
            ASSERT_TRUE(testing_window::MoveMouse(Thumb(), -30, -20, MK_LBUTTON));
        })
        .Then([] {
            EXPECT_EQ(GetScrollPos(MapView(), SB_HORZ), 0) << "clamped to the range";
            EXPECT_EQ(GetScrollPos(MapView(), SB_VERT), 0);
            ASSERT_TRUE(testing_window::ReleaseMouse(Thumb(), -30, -20));
        })
        .Then([] { ASSERT_TRUE(testing_window::MoveMouse(Thumb(), 70, 70)); })
        .Then([] {
            // The button went up in the step before last, so this move must no longer steer the
            // map view. Both bars were left at 0, and (70, 70) would have moved them.
            EXPECT_EQ(GetScrollPos(MapView(), SB_HORZ), 0) << "moves without the button leave it";
            ASSERT_TRUE(testing_window::DragThumb(Thumb(), SB_HORZ, 1000));
        })
        .Then([] { ASSERT_TRUE(testing_window::Click(Thumb(), 10, 10)); })
        .Then([=] {
            // After scrolling, the thumbnail's left edge shows column `first`, so the click at x =
            // 10 means column first + 10. Vertically it was not scrolled, so y = 10 is still row
            // 10.
            const int first = GetScrollPos(Thumb(), SB_HORZ);
            ASSERT_GT(first, 0) << "the thumbnail's own scrolling counts";
            expectCentredOn(10, first + 10);
        });
    Exit();
    EXPECT_EQ(RunEditor(), 0);
}

}  // namespace
}  // namespace editor_test
