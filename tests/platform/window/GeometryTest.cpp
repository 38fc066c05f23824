/*
 * Checks how outer window rectangles, client areas and screen positions relate, for top-level
 * windows and for children. Client sizes are turned into outer sizes with AdjustWindowRectEx, and
 * the tests compare the client area a window then reports with the size first asked for. Screen
 * positions are compared with the place where Qt shows the client, so that the coordinate
 * functions are not merely checked against each other. Moves and placements are read back through
 * logged messages and GetWindowPlacement.
 */
#include "WindowFixture.h"

using testing_window::Click;
using testing_window::PumpMessages;

TEST_F(WindowTest, ClientSizeIsWhatTheSizeComputationAskedFor) {
    struct Case {
        const char* name;
        DWORD style;
        bool child;
    };
    const Case cases[] = {
        {"overlapped top-level", WS_OVERLAPPEDWINDOW, false},
        {"borderless pop-up", WS_POPUP, false},
        {"captioned child", kCaptioned, true},
        {"bordered child", WS_CHILD | WS_VISIBLE | WS_BORDER, true},
        {"plain child", WS_CHILD | WS_VISIBLE, true},
    };
    HWND parent = CreateTopLevel(600, 400);
    for (const Case& each : cases) {
        // 123 by 45 is the client size whatever the style, so each frame has to be added outside
        // it. A client rectangle starts at 0,0, which makes its right and bottom the width and
        // height.
        HWND window = each.child ? CreateChild(parent, each.style, 123, 45) : CreateTopLevel(123, 45, each.style);
        RECT client;
        ASSERT_TRUE(GetClientRect(window, &client)) << each.name;
        EXPECT_EQ(client.right, 123) << each.name;
        EXPECT_EQ(client.bottom, 45) << each.name;
    }
}

TEST_F(WindowTest, ClassMenuWithoutMenuAllowanceCostsOneMenuBar) {
    HMENU menu = CreateMenu();
    HMENU popup = CreatePopupMenu();
    AppendMenuA(popup, MF_STRING, 100, "&Item");
    AppendMenuA(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(popup), "&Menu");
    // AdjustWindowRectEx grows a client rectangle to the outer one, so left and top may become
    // negative and sizes must be taken as differences.
    RECT withoutAllowance{0, 0, 300, 200};
    AdjustWindowRectEx(&withoutAllowance, WS_OVERLAPPEDWINDOW, FALSE, 0);
    RECT withAllowance{0, 0, 300, 200};
    AdjustWindowRectEx(&withAllowance, WS_OVERLAPPEDWINDOW, TRUE, 0);
    EXPECT_EQ(withAllowance.bottom - withAllowance.top - (withoutAllowance.bottom - withoutAllowance.top),
              GetSystemMetrics(SM_CYMENU));

    // The outer size is the one computed without a menu, so the menu bar has to take its height
    // out of the client area: 200 less SM_CYMENU remains, while the width stays 300.
    HWND window = CreateWindowExA(0, kClass, "Menu", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0,
                                  withoutAllowance.right - withoutAllowance.left,
                                  withoutAllowance.bottom - withoutAllowance.top, nullptr, menu, nullptr, nullptr);
    windows_.push_back(window);
    RECT client;
    GetClientRect(window, &client);
    EXPECT_EQ(client.right, 300);
    EXPECT_EQ(client.bottom, 200 - GetSystemMetrics(SM_CYMENU));
    EXPECT_EQ(GetMenu(window), menu);
}

TEST_F(WindowTest, MetricsDescribeTheScreenAndTheFullScreenClient) {
    // Starting from an empty rectangle leaves just the thickness of the frame, caption included.
    RECT frame{0, 0, 0, 0};
    AdjustWindowRectEx(&frame, WS_OVERLAPPEDWINDOW, FALSE, 0);
    EXPECT_GT(GetSystemMetrics(SM_CXSCREEN), 0);
    // The full-screen client and the frame around it must together fill the screen exactly.
    EXPECT_EQ(GetSystemMetrics(SM_CXFULLSCREEN) + (frame.right - frame.left), GetSystemMetrics(SM_CXSCREEN));
    EXPECT_EQ(GetSystemMetrics(SM_CYFULLSCREEN) + (frame.bottom - frame.top), GetSystemMetrics(SM_CYSCREEN));
    EXPECT_GT(GetSystemMetrics(SM_CYMENU), 0);
    EXPECT_GT(GetSystemMetrics(SM_CYCAPTION), 0);
    EXPECT_GT(GetSystemMetrics(SM_CXVSCROLL), 0);
    EXPECT_EQ(GetSystemMetrics(SM_CXVSCROLL), GetSystemMetrics(SM_CYHSCROLL));
}

TEST_F(WindowTest, ScreenCoordinatesAgreeWithWhereQtShowsTheClient) {
    HWND parent = CreateTopLevel(600, 400);
    HWND child = CreateChild(parent, kCaptioned, 200, 100);
    PumpMessages();
    // The child is tested as well because its origin depends on the parent's position and on its
    // own caption and border.
    for (HWND window : {parent, child}) {
        POINT corner{0, 0};
        ClientToScreen(window, &corner);
        POINT shown;
        // Asks for the origin as Qt shows it, an independent check: an error shared by
        // ClientToScreen and ScreenToClient would cancel out in the round trip below.
        ASSERT_TRUE(testing_window::ShownClientOrigin(window, &shown));
        EXPECT_EQ(shown.x, corner.x);
        EXPECT_EQ(shown.y, corner.y);
        POINT back = corner;
        ScreenToClient(window, &back);
        EXPECT_EQ(back.x, 0);
        EXPECT_EQ(back.y, 0);
    }
    Log().clear();
    // Closes the circle with input: a click at 17,9 in the client must arrive with those same
    // coordinates, packed as 17 + 9 * 65536.
    ASSERT_TRUE(Click(child, 17, 9));
    PumpMessages();
    ASSERT_EQ(Messages(WM_LBUTTONDOWN, child).size(), 1u);
    EXPECT_EQ(Messages(WM_LBUTTONDOWN, child)[0].lParam, MAKELPARAM(17, 9));
}

TEST_F(WindowTest, MovingAndResizingSendMoveAndSize) {
    HWND parent = CreateTopLevel(600, 400);
    HWND child = CreateChild(parent, kCaptioned, 200, 100);
    RECT outer;
    GetWindowRect(child, &outer);
    Log().clear();
    // Takes outer sizes. Ten more in width with the height unchanged must turn the client from 200
    // by 100 into 210 by 100.
    MoveWindow(child, 30, 40, outer.right - outer.left + 10, outer.bottom - outer.top, TRUE);
    ASSERT_EQ(Messages(WM_SIZE, child).size(), 1u);
    EXPECT_EQ(Messages(WM_SIZE, child)[0].lParam, MAKELPARAM(210, 100));
    ASSERT_EQ(Messages(WM_MOVE, child).size(), 1u);
    RECT margins{0, 0, 0, 0};
    AdjustWindowRectEx(&margins, kCaptioned, FALSE, 0);
    // WM_MOVE reports the client's corner, not the frame's. The margins are negative or zero at
    // the left and top, so subtracting them moves inward: a left margin of -4 would give 34.
    EXPECT_EQ(Messages(WM_MOVE, child)[0].lParam, MAKELPARAM(30 - margins.left, 40 - margins.top));
}

// Captioned children are siblings, not document windows: minimising one leaves another
// maximised, and each keeps its own normal place.
TEST_F(WindowTest, PlacementsOfSiblingsStandApart) {
    // A child with the state it is put into and the normal rectangle it must keep meanwhile.
    struct Sibling {
        HWND window;
        UINT shown;
        RECT normal;
    };
    HWND parent = CreateTopLevel(600, 400);
    const DWORD style = kCaptioned | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
    const Sibling siblings[] = {{CreateChild(parent, style, 200, 100), SW_SHOWMAXIMIZED, {30, 40, 250, 180}},
                                {CreateChild(parent, style, 150, 80), SW_SHOWMINIMIZED, {300, 50, 470, 170}}};
    // Both placements are set before either is read back, so a second call that disturbed the
    // first sibling would show.
    for (const Sibling& each : siblings) {
        WINDOWPLACEMENT place{};
        place.length = sizeof(place);
        place.showCmd = each.shown;
        place.rcNormalPosition = each.normal;
        ASSERT_TRUE(SetWindowPlacement(each.window, &place));
    }
    for (const Sibling& each : siblings) {
        WINDOWPLACEMENT place{};
        // The length has to be filled in before the call, for reading as well as for setting.
        place.length = sizeof(place);
        ASSERT_TRUE(GetWindowPlacement(each.window, &place));
        EXPECT_EQ(place.showCmd, each.shown);
        const RECT& normal = place.rcNormalPosition;
        // RECT has no equality operator, so the four sides are compared one by one.
        EXPECT_TRUE(normal.left == each.normal.left && normal.top == each.normal.top &&
                    normal.right == each.normal.right && normal.bottom == each.normal.bottom);
    }
}
