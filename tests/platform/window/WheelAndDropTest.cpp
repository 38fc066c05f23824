// The wheel and files dropped from outside, as a window hears them.
#include "WindowFixture.h"

using namespace testing_window;

namespace {

// One turn of the wheel and the message it must arrive as. The name also becomes part of the
// test's name, so it must be unique and hold only letters and digits.
struct WheelCase {
    const char* name;
    WheelAxis axis;
    int delta;
    DWORD keys;
    UINT message;
};

// GoogleTest finds this through the type's namespace, so it has to stay beside WheelCase; without
// it a failure would print the raw bytes of the struct.
void PrintTo(const WheelCase& wheel, std::ostream* out) { *out << wheel.name; }

// WindowTest derives from the plain Test class, so the parameter has to come from the second base.
class WheelTest : public WindowTest, public ::testing::WithParamInterface<WheelCase> {};

// The turn goes to the window under the mouse with its key state and the cursor's screen
// position; the child's default processing passes it on to the parent unchanged.
TEST_P(WheelTest, TurnReachesTheWindowUnderTheMouseAndItsParent) {
    const WheelCase wheel = GetParam();
    HWND parent = CreateTopLevel(500, 400);
    HWND child = CreateChild(parent, kCaptioned, 200, 100);
    PumpMessages();
    Log().clear();
    ASSERT_TRUE(TurnWheel(child, 30, 40, wheel.delta, wheel.axis, wheel.keys));
    PumpMessages();
    // The turn is given in client coordinates of the child, but lParam carries screen coordinates.
    // The parent must see the same point, not one converted for itself.
    POINT screen{30, 40};
    ClientToScreen(child, &screen);
    for (HWND window : {child, parent}) {
        const std::vector<RecordedMessage> turns = Messages(wheel.message, window);
        ASSERT_EQ(turns.size(), 1u) << (window == child ? "child" : "parent");
        // The delta is the signed high word of wParam: two notches towards the user must read as
        // -240, not as 65296.
        EXPECT_EQ(GET_WHEEL_DELTA_WPARAM(turns[0].wParam), wheel.delta);
        EXPECT_EQ(GET_KEYSTATE_WPARAM(turns[0].wParam), wheel.keys);
        EXPECT_EQ(GET_X_LPARAM(turns[0].lParam), screen.x);
        EXPECT_EQ(GET_Y_LPARAM(turns[0].lParam), screen.y);
    }
    // With no window given, Messages searches the whole log, so neither window may have heard the
    // other axis.
    const UINT other = wheel.message == WM_MOUSEWHEEL ? WM_MOUSEHWHEEL : WM_MOUSEWHEEL;
    EXPECT_TRUE(Messages(other).empty());
}

// The deltas include -15, an eighth of a notch, which must arrive as it is and not be rounded to a
// whole one.
INSTANTIATE_TEST_SUITE_P(
    Turns, WheelTest,
    ::testing::Values(WheelCase{"NotchAway", WheelAxis::Vertical, WHEEL_DELTA, 0, WM_MOUSEWHEEL},
                      WheelCase{"TwoNotchesTowardsWithShift", WheelAxis::Vertical, -2 * WHEEL_DELTA, MK_SHIFT,
                                WM_MOUSEWHEEL},
                      WheelCase{"TiltRightWithCtrl", WheelAxis::Horizontal, WHEEL_DELTA, MK_CONTROL, WM_MOUSEHWHEEL},
                      WheelCase{"FineTouchpadStrokeLeft", WheelAxis::Horizontal, -15, 0, WM_MOUSEHWHEEL}),
    [](const ::testing::TestParamInfo<WheelCase>& info) { return std::string(info.param.name); });

TEST_F(WindowTest, TurnOverAScrollBarBelongsToItsWindow) {
    HWND parent = CreateTopLevel(500, 400);
    HWND child = CreateChild(parent, kCaptioned | WS_VSCROLL, 200, 100);
    SetScrollRange(child, SB_VERT, 0, 50, TRUE);
    PumpMessages();
    Log().clear();
    RECT client;
    GetClientRect(child, &client);
    // Five pixels past the client edge lies on the vertical bar. The turn is downwards because
    // from position 0 a bar that scrolled itself could only move that way; an upward turn would
    // prove nothing.
    ASSERT_TRUE(TurnWheel(child, client.right + 5, 20, -WHEEL_DELTA));
    PumpMessages();
    const std::vector<RecordedMessage> turns = Messages(WM_MOUSEWHEEL, child);
    ASSERT_EQ(turns.size(), 1u);
    POINT screen{client.right + 5, 20};
    ClientToScreen(child, &screen);
    EXPECT_EQ(GET_X_LPARAM(turns[0].lParam), screen.x);
    EXPECT_EQ(GET_Y_LPARAM(turns[0].lParam), screen.y);
    EXPECT_EQ(GetScrollPos(child, SB_VERT), 0) << "the bar waits for the program";
}

// A drop over a child that takes no files goes to the nearest window above it that does.
TEST_F(WindowTest, DroppedFilesReachTheAcceptingWindowWithTheirNames) {
    HWND parent = CreateTopLevel(500, 400);
    HWND child = CreateChild(parent, kCaptioned, 200, 100);
    DragAcceptFiles(parent, TRUE);
    PumpMessages();
    Log().clear();
    // Spaces in both the folder and the file name show that the list is not split at them: the
    // count below must stay 2.
    const std::string spaced = "/tmp/a folder/map one.map";
    ASSERT_TRUE(DropFiles(child, 20, 20, {spaced, "/tmp/t.td"}));
    PumpMessages();
    EXPECT_TRUE(Messages(WM_DROPFILES, child).empty());
    const std::vector<RecordedMessage> drops = Messages(WM_DROPFILES, parent);
    ASSERT_EQ(drops.size(), 1u);
    // The log keeps only the handle, not the names, so every query has to come before DragFinish
    // releases the drop.
    HDROP drop = reinterpret_cast<HDROP>(drops[0].wParam);
    // The index 0xFFFFFFFF asks for the number of files instead of a name.
    EXPECT_EQ(DragQueryFileA(drop, 0xFFFFFFFF, nullptr, 0), 2u);
    // Without a buffer the call returns the length needed, 25 here, not counting the closing zero.
    EXPECT_EQ(DragQueryFileA(drop, 0, nullptr, 0), spaced.size());
    char name[64];
    EXPECT_EQ(DragQueryFileA(drop, 0, name, sizeof(name)), spaced.size());
    EXPECT_EQ(std::string(name), spaced);
    EXPECT_EQ(DragQueryFileA(drop, 1, name, 4), 3u) << "cut to the buffer, with its zero";
    EXPECT_EQ(std::string(name), "/tm");
    // Two files have the indexes 0 and 1, so 2 is the first one past the end.
    EXPECT_EQ(DragQueryFileA(drop, 2, name, sizeof(name)), 0u);
    DragFinish(drop);
}

// Both windows are top-level, so there is no parent that could take the drop in their place.
// Accepting is switched on first in each, so the refusal comes from switching it off or from the
// disabling.
TEST_F(WindowTest, WindowThatStoppedAcceptingFilesOrIsDisabledRefusesTheDrop) {
    HWND stopped = CreateTopLevel(300, 200);
    DragAcceptFiles(stopped, TRUE);
    DragAcceptFiles(stopped, FALSE);
    HWND disabled = CreateTopLevel(300, 200);
    DragAcceptFiles(disabled, TRUE);
    EnableWindow(disabled, FALSE);
    PumpMessages();
    Log().clear();
    EXPECT_FALSE(DropFiles(stopped, 20, 20, {"/tmp/t.td"}));
    EXPECT_FALSE(DropFiles(disabled, 20, 20, {"/tmp/t.td"}));
    PumpMessages();
    EXPECT_TRUE(Messages(WM_DROPFILES).empty());
}

}  // namespace
