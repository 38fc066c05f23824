/*
 * Drives windows with simulated mouse, keyboard, menu and close box input and checks the messages
 * that reach their window procedures. Most tests follow one path: create a window, pump to settle
 * it, clear the log, give the input, pump again and read the log. Calls that run a loop of their
 * own, such as MessageBoxA, do not return until answered, so their input is queued beforehand as
 * steps of a Script. The colour and number of paints are checked here too.
 */
#include "WindowFixture.h"

using namespace testing_window;

namespace {

// The bar takes over both pop-ups when they are appended, and a window created with the bar takes
// over the bar, so the caller has no menu left to destroy.
HMENU TwoPopupMenu() {
    HMENU bar = CreateMenu();
    HMENU file = CreatePopupMenu();
    AppendMenuA(file, MF_STRING, 201, "&Open");
    AppendMenuA(file, MF_STRING, 202, "E&xit");
    HMENU edit = CreatePopupMenu();
    AppendMenuA(edit, MF_STRING, 301, "&Copy");
    AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(file), "&File");
    AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(edit), "&Edit");
    return bar;
}

}  // namespace

TEST_F(WindowTest, MouseMessagesCarryKeyFlagsAndClientCoordinates) {
    HWND window = CreateTopLevel(300, 200);
    PumpMessages();
    Log().clear();
    ASSERT_TRUE(MoveMouse(window, 10, 20));
    ASSERT_TRUE(PressMouse(window, 11, 21, Button::Left, MK_SHIFT));
    ASSERT_TRUE(MoveMouse(window, 12, 22));
    ASSERT_TRUE(ReleaseMouse(window, 12, 22, Button::Left, MK_CONTROL));
    ASSERT_TRUE(Click(window, 30, 40, Button::Right));
    PumpMessages();
    struct Expected {
        UINT message;
        WPARAM flags;
        int x, y;
    };
    // The flags describe the state after the event: a press includes its own button, a release no
    // longer does. That is why the left release carries only MK_CONTROL and the right release
    // nothing.
    const Expected expected[] = {
        {WM_MOUSEMOVE, 0, 10, 20},          {WM_LBUTTONDOWN, MK_LBUTTON | MK_SHIFT, 11, 21},
        {WM_MOUSEMOVE, MK_LBUTTON, 12, 22}, {WM_LBUTTONUP, MK_CONTROL, 12, 22},
        {WM_RBUTTONDOWN, MK_RBUTTON, 30, 40}, {WM_RBUTTONUP, 0, 30, 40},
    };
    std::vector<RecordedMessage> mouse;
    for (const RecordedMessage& each : Log())
        if (each.message >= WM_MOUSEFIRST && each.message <= WM_MOUSELAST) mouse.push_back(each);
    // Only a lower bound, because extra moves may be among the recorded messages.
    ASSERT_GE(mouse.size(), std::size(expected));
    std::size_t next = 0;
    // Matches the table as a subsequence: next advances only when the message number fits. While
    // WM_RBUTTONDOWN is awaited, for instance, an added move to 30,40 is passed over.
    for (const RecordedMessage& each : mouse) {
        // Qt may add a move before a press at a new place; those are not in the table.
        if (next < std::size(expected) && each.message == expected[next].message) {
            EXPECT_EQ(each.wParam, expected[next].flags) << next;
            EXPECT_EQ(GET_X_LPARAM(each.lParam), expected[next].x) << next;
            EXPECT_EQ(GET_Y_LPARAM(each.lParam), expected[next].y) << next;
            ++next;
        }
    }
    // Proves that no row was left waiting, which the loop alone would not report.
    EXPECT_EQ(next, std::size(expected));
}

TEST_F(WindowTest, CapturedMouseReportsNegativeCoordinatesOutsideTheClient) {
    HWND parent = CreateTopLevel(500, 400);
    HWND child = CreateChild(parent, kCaptioned, 200, 100);
    PumpMessages();
    ASSERT_TRUE(PressMouse(child, 50, 50));
    PumpMessages();
    // SetCapture returns the previous holder. Null shows that the button press alone did not count
    // as a capture.
    EXPECT_EQ(SetCapture(child), nullptr);
    EXPECT_EQ(GetCapture(), child);
    Log().clear();
    ASSERT_TRUE(MoveMouse(child, -5, -7));
    PumpMessages();
    std::vector<RecordedMessage> moves = Messages(WM_MOUSEMOVE, child);
    ASSERT_EQ(moves.size(), 1u);
    // The coordinates are signed 16-bit halves: -5 is stored as 0xFFFB, which LOWORD would read as
    // 65531.
    EXPECT_EQ(GET_X_LPARAM(moves[0].lParam), -5);
    EXPECT_EQ(GET_Y_LPARAM(moves[0].lParam), -7);
    // The pointer has left the child's client area, and without the capture such a move would not
    // be the child's to receive.
    EXPECT_TRUE(Messages(WM_MOUSEMOVE, parent).empty());
    ReleaseMouse(child, -5, -7);
    EXPECT_TRUE(ReleaseCapture());
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(Messages(WM_CAPTURECHANGED, child).size(), 1u);
}

TEST_F(WindowTest, DoubleClicksNeedTheClassStyle) {
    WNDCLASSEXA plain{};
    plain.cbSize = sizeof(plain);
    // Windows of this class do not use the fixture's procedure, so this one writes to the shared
    // log itself. It captures nothing, which lets it convert to a plain function pointer.
    plain.lpfnWndProc = [](HWND window, UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
        WindowTest::Log().push_back({window, message, wParam, lParam});
        return DefWindowProcA(window, message, wParam, lParam);
    };
    // The style stays zero, so the class lacks CS_DBLCLKS.
    plain.lpszClassName = "NoDoubleClicks";
    RegisterClassExA(&plain);
    HWND withStyle = CreateTopLevel(100, 100);
    HWND without = CreateWindowExA(0, "NoDoubleClicks", "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 300, 20, 120, 120,
                                   nullptr, nullptr, nullptr, nullptr);
    windows_.push_back(without);
    PumpMessages();
    Log().clear();
    ASSERT_TRUE(DoubleClick(withStyle, 5, 5));
    ASSERT_TRUE(DoubleClick(without, 5, 5));
    PumpMessages();
    // With the style, the second press arrives as WM_LBUTTONDBLCLK in place of a second
    // WM_LBUTTONDOWN; without it, both presses are plain downs.
    EXPECT_EQ(Messages(WM_LBUTTONDBLCLK, withStyle).size(), 1u);
    EXPECT_EQ(Messages(WM_LBUTTONDOWN, withStyle).size(), 1u);
    EXPECT_TRUE(Messages(WM_LBUTTONDBLCLK, without).empty());
    EXPECT_EQ(Messages(WM_LBUTTONDOWN, without).size(), 2u);
}

TEST_F(WindowTest, KeysArriveAsVirtualKeyCodes) {
    HWND window = CreateTopLevel(100, 100);
    PumpMessages();
    Log().clear();
    ASSERT_TRUE(PressKey(window, 'A'));
    ASSERT_TRUE(ReleaseKey(window, 'A'));
    // Left pressed on purpose: two key downs but just one key up are expected.
    ASSERT_TRUE(PressKey(window, VK_LEFT));
    PumpMessages();
    std::vector<RecordedMessage> downs = Messages(WM_KEYDOWN, window);
    ASSERT_EQ(downs.size(), 2u);
    EXPECT_EQ(downs[0].wParam, static_cast<WPARAM>('A'));
    EXPECT_EQ(downs[1].wParam, static_cast<WPARAM>(VK_LEFT));
    ASSERT_EQ(Messages(WM_KEYUP, window).size(), 1u);
    EXPECT_EQ(Messages(WM_KEYUP, window)[0].wParam, static_cast<WPARAM>('A'));
}

TEST_F(WindowTest, ChoosingAMenuItemPostsItsCommand) {
    HWND window = CreateWindowExA(0, kClass, "Menu", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 400, 300, nullptr,
                                  TwoPopupMenu(), nullptr, nullptr);
    windows_.push_back(window);
    PumpMessages();
    Log().clear();
    ASSERT_TRUE(ChooseMenu(window, 301));
    PumpMessages();
    // Chooses by the texts along the path this time, where the call above used the command number.
    ASSERT_TRUE(ChooseMenu(window, "&File", "E&xit"));
    PumpMessages();
    EXPECT_FALSE(ChooseMenu(window, 999));
    std::vector<RecordedMessage> commands = Messages(WM_COMMAND, window);
    ASSERT_EQ(commands.size(), 2u);
    // A high word of 0 marks a menu choice, as opposed to 1 for an accelerator.
    EXPECT_EQ(commands[0].wParam, MAKEWPARAM(301, 0));
    EXPECT_EQ(commands[1].wParam, MAKEWPARAM(202, 0));
    EXPECT_EQ(commands[1].lParam, 0);
}

TEST_F(WindowTest, CloseBoxSendsCloseWhichDestroysByDefault) {
    HWND parent = CreateTopLevel(400, 300);
    HWND child = CreateChild(parent, kCaptioned, 100, 50);
    PumpMessages();
    // Nothing is pumped before the checks, so the close must be complete when this returns. The
    // child goes first, since destroying the parent would take it along.
    ASSERT_TRUE(CloseWithCloseBox(child));
    EXPECT_EQ(Messages(WM_CLOSE, child).size(), 1u);
    EXPECT_FALSE(IsWindow(child));
    ASSERT_TRUE(CloseWithCloseBox(parent));
    EXPECT_FALSE(IsWindow(parent));
}

TEST_F(WindowTest, EraseFillsWithTheClassBrushAndPaintComesOnceWhenIdle) {
    HWND window = CreateTopLevel(60, 40);
    PumpMessages();
    COLORREF workspace = GetSysColor(COLOR_APPWORKSPACE);
    // COLORREF keeps red in the lowest byte, while the pixel has it in the highest: RGB(1, 2, 3)
    // is 0x030201 as a COLORREF and 0x010203 here.
    std::uint32_t expected = (GetRValue(workspace) << 16) | (GetGValue(workspace) << 8) | GetBValue(workspace);
    EXPECT_EQ(ClientPixel(window, 0, 0), expected);
    // The last pixel of a 60 by 40 client, so the brush must cover it to the far corner.
    EXPECT_EQ(ClientPixel(window, 59, 39), expected);

    Log().clear();
    // Two invalidations before one pump merge into a single paint. Only the second asks for an
    // erase, and that request must survive the merging.
    InvalidateRect(window, nullptr, FALSE);
    RECT part{5, 5, 10, 10};
    InvalidateRect(window, &part, TRUE);
    PumpMessages();
    EXPECT_EQ(Messages(WM_PAINT, window).size(), 1u);
    EXPECT_EQ(Messages(WM_ERASEBKGND, window).size(), 1u);
}

TEST_F(WindowTest, MessageBoxIsAnsweredInsideItsOwnLoopWithTheOwnerDisabled) {
    HWND owner = CreateTopLevel(300, 200);
    PumpMessages();
    Script script;
    // Starts as true, so the false expected later must have been read while the box was open.
    bool ownerEnabled = true;
    std::vector<MessageBoxInfo> seen;
    // Queued before the call below, which blocks. The step runs inside the box's own loop, where
    // it notes the state and gives the answer that lets MessageBoxA return.
    script.Then([&] {
        seen = OpenMessageBoxes();
        ownerEnabled = IsWindowEnabled(owner);
        EXPECT_TRUE(AnswerMessageBox(IDOK));
    });
    EXPECT_EQ(MessageBoxA(owner, "Map cannot be resized.", "Error", MB_OK), IDOK);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].text, "Map cannot be resized.");
    EXPECT_EQ(seen[0].caption, "Error");
    EXPECT_EQ(seen[0].owner, owner);
    EXPECT_FALSE(ownerEnabled);
    // The owner must be usable again once the box is closed.
    EXPECT_TRUE(IsWindowEnabled(owner));
    EXPECT_TRUE(OpenMessageBoxes().empty());
    EXPECT_FALSE(script.RanOut());
}

TEST_F(WindowTest, ScriptStepsRunInTheProgramsLoopAndEndARunThatForgotToStop) {
    HWND window = CreateTopLevel(100, 100);
    Script script;
    // The click and its check are separate steps, because the loop has to dispatch the messages in
    // between.
    script.Then([&] { EXPECT_TRUE(Click(window, 3, 4)); }).Then([&] {
        EXPECT_EQ(Messages(WM_LBUTTONUP, window).size(), 1u) << "the click was dispatched before this step";
    });
    // Neither step ends the loop, so the script does so once its steps are used up, and its exit
    // code tells this from an ordinary quit.
    EXPECT_EQ(RunLoop(), Script::kRanOutExitCode);
    EXPECT_TRUE(script.RanOut());
    EXPECT_EQ(script.Pending(), 0u);
}
