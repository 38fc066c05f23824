/*
 * Creates real windows through cWindow and starts a cApp, then checks how messages, handles,
 * menus, scroll bars and the quit code are dealt with. A window subclass records the messages that
 * reach it and can run a callback during WM_CREATE, which lets a test create one window inside
 * another. The window class is registered once before the window tests, since Create depends on
 * it. The app tests replace Run with one that quits at once.
 */
#include "Tool/window/cApp.h"
#include "Tool/window/cWindow.h"

#include <platform_testing.h>
#include <resources/MenuTemplate.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

// A window object that records what reached it and can act on creation.
class cTestWindow : public cWindow {
public:
    const char* GetClassName() override { return className; }
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        messages.push_back(message);
        // Looked up while the first message is being handled, since by the time Create returns the
        // handle would be bound anyway.
        if (messages.size() == 1) boundOnFirstMessage = FromHandle(m_hWnd) == this;
        // The callback runs while this window's own Create call is still in progress.
        if (message == WM_CREATE && onCreate) onCreate();
        // The two scroll messages end in their handlers; the others, WM_DESTROY among them, go on
        // to DefaultProc, which clears the handle when the window goes.
        if (message == WM_HSCROLL) return OnHScroll(wParam, lParam);
        if (message == WM_VSCROLL) return OnVScroll(wParam, lParam);
        return DefaultProc(message, wParam, lParam);
    }
    int Count(UINT message) const { return static_cast<int>(std::count(messages.begin(), messages.end(), message)); }

    // Read through GetClassName, so a test that wants another class, or none, must set it before
    // Create.
    const char* className = "cTestWindow";
    std::vector<UINT> messages;
    bool boundOnFirstMessage = false;
    std::function<void()> onCreate;
};

constexpr DWORD kView = WS_CHILD | WS_VISIBLE | WS_CAPTION | WS_THICKFRAME | WS_HSCROLL | WS_VSCROLL;

class cWindowTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // COLOR_WINDOW + 1 cast to a brush is the Win32 way to name a system colour as a class
        // background.
        cWindow::RegisterWindowClass("cTestWindow", CS_DBLCLKS, nullptr, LoadCursorA(nullptr, IDC_ARROW),
                                     reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1), nullptr);
    }
    // Handles messages still in the queue, so they do not carry over into the next test.
    void TearDown() override { testing_window::PumpMessages(); }

    SCROLLINFO SetBar(cWindow& window, int min, int max, UINT page, int pos) {
        // The values follow SCROLLINFO's field order: size, mask, range, page, position and track
        // position. Just the horizontal bar is set, and the returned copy holds the requested
        // values, not what the window made of them.
        SCROLLINFO info{sizeof(SCROLLINFO), SIF_RANGE | SIF_PAGE | SIF_POS, min, max, page, pos, 0};
        window.SetScrollInfo(SB_HORZ, info, true);
        return info;
    }

    cTestWindow main_;
};

TEST_F(cWindowTest, BindsOnTheFirstMessageAndSurvivesNestedCreation) {
    cTestWindow child;
    // The child is created from inside the main window's WM_CREATE, so g_pWindowBeingCreated names
    // the child while the main window still has messages to come. Those must find their object by
    // its handle, which the WM_SIZE count below confirms.
    main_.onCreate = [&] { EXPECT_TRUE(child.Create(0, "Child", kView, 5, 5, 100, 80, &main_, nullptr)); };
    ASSERT_TRUE(main_.Create(0, "Main", WS_OVERLAPPEDWINDOW, 0, 0, 400, 300, nullptr, nullptr));
    EXPECT_TRUE(main_.boundOnFirstMessage);
    EXPECT_TRUE(child.boundOnFirstMessage);
    EXPECT_EQ(cWindow::FromHandle(main_.GetHandle()), &main_);
    EXPECT_EQ(cWindow::FromHandle(child.GetHandle()), &child);
    EXPECT_EQ(g_pWindowBeingCreated, &child) << "the global pointer is never cleared";
    EXPECT_EQ(main_.Count(WM_SIZE), 1) << "the main window's later messages still reach it";
    EXPECT_EQ(child.GetRootObject(), &main_);
    EXPECT_EQ(main_.GetRootObject(), &main_);
    main_.Destroy();
}

TEST_F(cWindowTest, DestroyDestroysOnceAndChildrenGoWithTheirParent) {
    cTestWindow child;
    ASSERT_TRUE(main_.Create(0, "Main", WS_OVERLAPPEDWINDOW, 0, 0, 400, 300, nullptr, nullptr));
    ASSERT_TRUE(child.Create(0, "Child", kView, 5, 5, 100, 80, &main_, nullptr));
    // Kept aside because the object's own handle is null once the window is gone.
    HWND childWindow = child.GetHandle();
    main_.Destroy();
    // The second call finds no window and sends nothing, so WM_DESTROY is counted once.
    main_.Destroy();
    EXPECT_EQ(main_.GetHandle(), nullptr);
    EXPECT_EQ(main_.Count(WM_DESTROY), 1);
    EXPECT_EQ(child.GetHandle(), nullptr) << "WM_DESTROY reaching DefaultProc cleared it";
    EXPECT_FALSE(IsWindow(childWindow));
    // The child's window went with its parent, so this call must not add a second WM_DESTROY.
    child.Destroy();
    EXPECT_EQ(child.Count(WM_DESTROY), 1);
    ASSERT_TRUE(main_.Create(0, "Again", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr, nullptr)) << "made again";
    main_.Destroy();
}

TEST_F(cWindowTest, ObjectGoingOutOfScopeDestroysItsWindow) {
    // Declared outside the block so that the handle can still be tested after its object is gone.
    HWND window;
    {
        cTestWindow scoped;
        ASSERT_TRUE(scoped.Create(0, "Scoped", WS_OVERLAPPEDWINDOW, 0, 0, 50, 50, nullptr, nullptr));
        window = scoped.GetHandle();
    }
    EXPECT_FALSE(IsWindow(window));
}

TEST_F(cWindowTest, MenuAllowanceOnlyForAMenuHandleOfATopLevelWindow) {
    const char* menuClass = "cTestWindowWithMenu";
    HMENU bar = CreateMenu();
    HMENU popup = CreatePopupMenu();
    AppendMenuA(popup, MF_STRING, 1, "&Item");
    AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(popup), "&Menu");
    static const platform::MenuItemTemplate items[] = {{"&Item", 1}};
    static const platform::MenuPopupTemplate popups[] = {{"&Menu", items, 1}};
    static const platform::MenuTemplate resource = {popups, 1};
    platform::RegisterMenu(g_hInstance, 77, &resource);
    // The class names menu 77, registered just above, so its windows get a menu bar without a
    // handle being passed to Create.
    cWindow::RegisterWindowClass(menuClass, 0, nullptr, nullptr, nullptr, MAKEINTRESOURCEA(77));

    struct Case {
        const char* name;
        bool classMenu;
        HMENU menu;
        int expectedHeight;
    };
    const int menuBar = GetSystemMetrics(SM_CYMENU);
    // Create adds the bar's height when it is given a menu handle, so the client area keeps the
    // 200 asked for. For a menu that comes from the class nothing is added, and the bar takes its
    // height out of the 200.
    const Case cases[] = {
        {"no menu", false, nullptr, 200},
        {"menu handle", false, bar, 200},
        {"class menu only", true, nullptr, 200 - menuBar},
    };
    for (const Case& each : cases) {
        cTestWindow window;
        if (each.classMenu) window.className = menuClass;
        ASSERT_TRUE(window.Create(0, each.name, WS_OVERLAPPEDWINDOW, 0, 0, 300, 200, nullptr, each.menu)) << each.name;
        cRect client;
        ASSERT_TRUE(window.GetClientRect(client));
        EXPECT_EQ(client.Width(), 300) << each.name;
        EXPECT_EQ(client.Height(), each.expectedHeight) << each.name;
    }

    ASSERT_TRUE(main_.Create(0, "Main", WS_OVERLAPPEDWINDOW, 0, 0, 400, 300, nullptr, nullptr));
    cTestWindow child;
    // For a child window Win32 reads the menu argument as a control id, so the 5 is an id and not
    // a handle.
    ASSERT_TRUE(child.Create(0, "Child", WS_CHILD | WS_VISIBLE | WS_CAPTION, 0, 0, 120, 90, &main_,
                             reinterpret_cast<HMENU>(5)));
    cRect client;
    child.GetClientRect(client);
    EXPECT_EQ(client.Height(), 90) << "a child never gets a menu allowance";
    main_.Destroy();
}

TEST_F(cWindowTest, ClassWithoutNameCannotBeCreated) {
    cTestWindow nameless;
    // With no class name Create must fail and leave the handle null.
    nameless.className = nullptr;
    EXPECT_FALSE(nameless.Create(0, "", WS_OVERLAPPEDWINDOW, 0, 0, 10, 10, nullptr, nullptr));
    EXPECT_EQ(nameless.GetHandle(), nullptr);
}

TEST_F(cWindowTest, ScrollCodesMoveThePositionAndThePlatformClampsIt) {
    // The highest position is 100 - 10 + 1 = 91, so a line down from 91 and SB_BOTTOM both end
    // there. SB_THUMBTRACK moves to the thumb value, while SB_THUMBPOSITION leaves the position at
    // 50 although it carries 30. The unknown code 99 changes nothing.
    struct Case {
        int start;
        WORD code;
        WORD thumb;
        int expected;
    };
    // Range 0..100 with a page of 10: positions 0..91.
    const Case cases[] = {
        {50, SB_LINEUP, 0, 49},       {50, SB_LINEDOWN, 0, 51},   {0, SB_LINEUP, 0, 0},
        {91, SB_LINEDOWN, 0, 91},     {50, SB_PAGEUP, 0, 40},     {5, SB_PAGEUP, 0, 0},
        {50, SB_PAGEDOWN, 0, 60},     {50, SB_THUMBTRACK, 70, 70}, {50, SB_THUMBPOSITION, 30, 50},
        {50, SB_TOP, 0, 0},           {50, SB_BOTTOM, 0, 91},     {50, SB_ENDSCROLL, 0, 50},
        {50, 99, 0, 50},
    };
    ASSERT_TRUE(main_.Create(0, "Main", WS_OVERLAPPEDWINDOW, 0, 0, 400, 300, nullptr, nullptr));
    cTestWindow view;
    ASSERT_TRUE(view.Create(0, "View", kView, 5, 5, 200, 100, &main_, nullptr));
    for (const Case& each : cases) {
        // Sets the bar anew for each case, so no case depends on where the last one ended.
        SetBar(view, 0, 100, 10, each.start);
        // The code travels in the low word and the thumb position in the high word; an lParam of 0
        // marks the window's own bar rather than a scroll bar control.
        SendMessageA(view.GetHandle(), WM_HSCROLL, MAKEWPARAM(each.code, each.thumb), 0);
        EXPECT_EQ(view.GetScrollPos(SB_HORZ), each.expected) << "code " << each.code << " from " << each.start;
    }
    EXPECT_EQ(view.GetScrollPos(SB_VERT), 0) << "only the horizontal bar moved";
    main_.Destroy();
}

TEST_F(cWindowTest, ThumbPositionFollowsTheTrackAndHasSixteenBits) {
    ASSERT_TRUE(main_.Create(0, "Main", WS_OVERLAPPEDWINDOW, 0, 0, 400, 300, nullptr, nullptr));
    cTestWindow view;
    ASSERT_TRUE(view.Create(0, "View", kView, 5, 5, 200, 100, &main_, nullptr));
    // The range goes far beyond 65535, so the result below is the limit of a 16-bit word and not a
    // clamp to the range.
    SetBar(view, 0, 100000, 1, 0);
    SendMessageA(view.GetHandle(), WM_HSCROLL, MAKEWPARAM(SB_THUMBTRACK, 65535), 0);
    SendMessageA(view.GetHandle(), WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 65535), 0);
    EXPECT_EQ(view.GetScrollPos(SB_HORZ), 65535) << "the highest position a thumb message can carry";
    main_.Destroy();
}

class cTestApp : public cApp {
public:
    int Run(int showCommand) override {
        shownWith = showCommand;
        // The quit message is posted before the loop starts, so MessageLoop ends by itself and
        // returns 42.
        PostQuitMessage(42);
        return MessageLoop();
    }
    // Starts at -1 so that the value checked later must have come from Run.
    int shownWith = -1;
};

TEST(cAppTest, StartStoresTheInstanceAndReturnsTheLoopsQuitCode) {
    cTestApp app;
    char commandLine[] = "ignored arguments";
    HINSTANCE instance = platform::ModuleInstance();
    // The 42 comes back from Run through Start, and the show command reaches Run unchanged.
    EXPECT_EQ(app.Start(instance, commandLine, SW_SHOWMAXIMIZED), 42);
    EXPECT_EQ(app.shownWith, SW_SHOWMAXIMIZED);
    EXPECT_EQ(app.GetInstance(), instance);
    EXPECT_EQ(g_hInstance, instance);
}

TEST(cAppTest, FormatNeverWritesPastItsBuffer) {
    cTestApp app;
    std::string longText(3000, 'x');
    const char* text = app.Format("%s-%d", longText.c_str(), 7);
    // The text is cut to 1023 characters, which with the terminating zero makes 1024 bytes; the
    // "-7" is lost.
    EXPECT_EQ(std::strlen(text), 1023u);
    EXPECT_STREQ(app.Format("%d %s", 12, "ab"), "12 ab");
}

}  // namespace
