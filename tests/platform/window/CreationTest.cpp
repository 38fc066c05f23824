/*
 * Checks the life of a window from class registration through creation and destruction, and the
 * order in which its queue hands out messages. The tests create windows through the fixture, whose
 * log records what the window procedure receives, and then compare that log with the expected
 * order and counts. Where a test has to step in during a message, it installs an Override that can
 * replace the result or act from inside the handler. Handles are also used after destruction, to
 * check that calls on them fail instead of finding a window.
 */
#include "WindowFixture.h"

#include <algorithm>

namespace {

// Keeps the logged order but drops messages of other windows, so a position in the result is a
// position in this window's own sequence.
std::vector<UINT> MessageNumbers(const std::vector<RecordedMessage>& log, HWND window) {
    std::vector<UINT> numbers;
    for (const RecordedMessage& each : log)
        if (each.window == window) numbers.push_back(each.message);
    return numbers;
}

}  // namespace

TEST_F(WindowTest, RegistrationChecksSizeAndName) {
    WNDCLASSEXA windowClass{};
    windowClass.cbSize = 48;  // the original platform's size, not this layer's
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.lpszClassName = "SizeChecked";
    // A refused registration must not take the name, because the same structure registers below
    // once its size is right.
    EXPECT_EQ(RegisterClassExA(&windowClass), 0);

    windowClass.cbSize = sizeof(windowClass);
    EXPECT_NE(RegisterClassExA(&windowClass), 0);
    EXPECT_EQ(RegisterClassExA(&windowClass), 0) << "a name registers once";
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CLASS_ALREADY_EXISTS));
    EXPECT_EQ(CreateWindowExA(0, "NoSuchClass", "", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr), nullptr);
    EXPECT_EQ(CreateWindowExA(0, nullptr, "", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr), nullptr);
}

TEST_F(WindowTest, CreationSendsItsMessagesInOrderFirstNcCreate) {
    HWND window = CreateTopLevel(100, 80);
    ASSERT_NE(window, nullptr);
    std::vector<UINT> numbers = MessageNumbers(Log(), window);
    // Stops the test here if messages are missing, since the lines below index the first four.
    ASSERT_GE(numbers.size(), 4u);
    EXPECT_EQ(numbers[0], static_cast<UINT>(WM_NCCREATE));
    EXPECT_EQ(numbers[1], static_cast<UINT>(WM_CREATE));
    EXPECT_EQ(numbers[2], static_cast<UINT>(WM_SIZE));
    EXPECT_EQ(numbers[3], static_cast<UINT>(WM_MOVE));
    // The client size is packed with the width in the low word and the height in the high word:
    // 100 + 80 * 65536 = 5242980.
    EXPECT_EQ(Messages(WM_SIZE, window)[0].lParam, MAKELPARAM(100, 80));
}

TEST_F(WindowTest, CreateReturningMinusOneAbortsCreation) {
    Override() = [](HWND, UINT message, WPARAM, LPARAM, LRESULT& result) {
        // Set for each message, but it counts only for WM_CREATE, the one for which the function
        // returns true.
        result = -1;
        return message == WM_CREATE;
    };
    EXPECT_EQ(CreateTopLevel(50, 50), nullptr);
    // The window already existed when WM_CREATE failed, so it still gets one WM_DESTROY before its
    // handle dies. That message is also the only way to learn the handle, as creation returned
    // null.
    ASSERT_EQ(Messages(WM_DESTROY).size(), 1u);
    EXPECT_FALSE(IsWindow(Messages(WM_DESTROY)[0].window));
}

TEST_F(WindowTest, DestroyTellsParentFirstThenChildrenAndOnlyOnce) {
    HWND parent = CreateTopLevel(300, 200);
    HWND child = CreateChild(parent, kCaptioned, 100, 50);
    HWND grandchild = CreateChild(child, WS_CHILD | WS_VISIBLE, 20, 20);
    ASSERT_NE(grandchild, nullptr);
    // Drops the creation messages, so that the log holds only what the destruction sends.
    Log().clear();

    EXPECT_TRUE(DestroyWindow(parent));
    std::vector<RecordedMessage> destroyed = Messages(WM_DESTROY);
    ASSERT_EQ(destroyed.size(), 3u);
    EXPECT_EQ(destroyed[0].window, parent);
    EXPECT_EQ(destroyed[1].window, child);
    EXPECT_EQ(destroyed[2].window, grandchild);
    for (HWND gone : {parent, child, grandchild}) EXPECT_FALSE(IsWindow(gone));
    EXPECT_FALSE(DestroyWindow(parent)) << "a destroyed window is not destroyed again";
    EXPECT_EQ(Messages(WM_DESTROY).size(), 3u);
}

TEST_F(WindowTest, ChildDestroyedDuringParentsDestroyIsNotDestroyedTwice) {
    HWND parent = CreateTopLevel(300, 200);
    HWND child = CreateChild(parent, kCaptioned, 100, 50);
    Override() = [parent, child](HWND window, UINT message, WPARAM, LPARAM, LRESULT&) {
        // Destroys the child from inside the parent's handler, before the parent's own destruction
        // gets to its children. That later step must notice that the child is gone, or the child
        // would be told twice.
        if (window == parent && message == WM_DESTROY) DestroyWindow(child);
        return false;
    };
    DestroyWindow(parent);
    EXPECT_EQ(Messages(WM_DESTROY, child).size(), 1u);
    EXPECT_EQ(Messages(WM_DESTROY, parent).size(), 1u);
}

TEST_F(WindowTest, CloseReachingDefaultProcessingDestroys) {
    HWND window = CreateTopLevel(100, 100);
    // No Override is set, so the message reaches DefWindowProcA, which destroys the window before
    // SendMessageA returns.
    EXPECT_EQ(SendMessageA(window, WM_CLOSE, 0, 0), 0);
    EXPECT_FALSE(IsWindow(window));
    EXPECT_EQ(Messages(WM_DESTROY, window).size(), 1u);
}

TEST_F(WindowTest, ChildStyleNeedsAParentAndStaleHandlesFindNothing) {
    EXPECT_EQ(CreateWindowExA(0, kClass, "", WS_CHILD, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr), nullptr);
    HWND window = CreateTopLevel(10, 10);
    DestroyWindow(window);
    // Zero is also what a live window without user data gives, so the failing post and client
    // query below are the clearer signs of a dead handle.
    EXPECT_EQ(GetWindowLongPtrA(window, GWL_USERDATA), 0);
    EXPECT_EQ(SetWindowLongPtrA(window, GWL_USERDATA, 5), 0);
    EXPECT_FALSE(PostMessageA(window, WM_USER, 0, 0));
    RECT rect;
    EXPECT_FALSE(GetClientRect(window, &rect));
}

TEST_F(WindowTest, UserDataParentAndText) {
    HWND parent = CreateTopLevel(200, 100);
    HWND child = CreateChild(parent, WS_CHILD, 20, 20);
    EXPECT_EQ(GetWindowLongPtrA(child, GWL_USERDATA), 0);
    // Returns the value it replaces, which is 0 for a new window.
    EXPECT_EQ(SetWindowLongPtrA(child, GWL_USERDATA, 1234), 0);
    EXPECT_EQ(GetWindowLongPtrA(child, GWL_USERDATA), 1234);
    EXPECT_EQ(GetParent(child), parent);
    EXPECT_EQ(GetParent(parent), nullptr);
    char text[8];
    EXPECT_EQ(GetWindowTextA(parent, text, sizeof(text)), 4);
    EXPECT_STREQ(text, "Test");
    SetWindowTextA(parent, "A longer title");
    // Eight bytes hold seven characters and the terminator, and the result counts only the seven:
    // "A longe".
    EXPECT_EQ(GetWindowTextA(parent, text, sizeof(text)), 7) << "cut to the buffer";
    EXPECT_STREQ(text, "A longe");
}

TEST_F(WindowTest, PostedMessagesComeBeforeQuitAndPaintComesLast) {
    HWND window = CreateTopLevel(50, 50);
    // Empties the queue of creation messages, which would otherwise come out ahead of those posted
    // below.
    testing_window::PumpMessages();
    // Invalidated before anything is posted, yet its WM_PAINT must come out last, because a paint
    // is made only when nothing else waits.
    InvalidateRect(window, nullptr, TRUE);
    PostMessageA(window, WM_USER, 1, 2);
    PostQuitMessage(3);
    MSG msg;
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_USER));
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_QUIT));
    EXPECT_EQ(msg.wParam, 3u);
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_PAINT));
    // Default processing validates the window here; while it stays invalid, WM_PAINT keeps coming
    // back.
    DispatchMessageA(&msg);
    EXPECT_FALSE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) << "default processing validated the window";
}
