// The cursor over a client area: the window chooses it in WM_SETCURSOR as the pointer moves.
#include "WindowFixture.h"

using namespace testing_window;

TEST_F(WindowTest, WindowChoosesTheCursorInSetCursorAsThePointerMoves) {
    HWND window = CreateTopLevel(300, 200);
    PumpMessages();
    LPCSTR chosen = IDC_CROSS;
    Override() = [&](HWND, UINT message, WPARAM, LPARAM lParam, LRESULT& result) {
        if (message != WM_SETCURSOR || LOWORD(lParam) != HTCLIENT) return false;
        SetCursor(LoadCursorA(nullptr, chosen));
        result = TRUE;
        return true;
    };
    int x = 10;
    for (LPCSTR cursor : {IDC_CROSS, IDC_NO, IDC_IBEAM, IDC_ARROW}) {
        chosen = cursor;
        ASSERT_TRUE(MoveMouse(window, x += 10, 20));  // Qt drops a move to where the pointer is
        PumpMessages();
        EXPECT_TRUE(ShowsCursor(window, cursor)) << reinterpret_cast<ULONG_PTR>(cursor);
    }
    const std::vector<RecordedMessage> asked = Messages(WM_SETCURSOR, window);
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(HIWORD(asked.back().lParam), WM_MOUSEMOVE);
    Override() = nullptr;
}
