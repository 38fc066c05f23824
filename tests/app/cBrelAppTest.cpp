// Runs the real editor application in the test process with a scripted user.
#include "Tool/support/Assert.h"
#include "app/cBrelApp.h"
#include "res/MenuIds.h"
#include "support/EditorRun.h"

#include <platform_testing.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace testing_window;

namespace {

int RunEditor() { return test_support::RunEditorMain("--not-read map.map"); }

// Also called after a run, where a null handle is expected.
HWND MainWindow() { return g_App.GetMainWindow()->GetHandle(); }

// Nothing empties this list; only the failed-creation test sets the hook that fills it.
std::vector<std::string> g_assertions;

void RecordAssertion(const char* expression, const char* source) {
    g_assertions.push_back(std::string(expression) + " @ " + source);
}

}  // namespace

TEST(cBrelAppTest, ExitCommandEndsTheRunWithZeroAndRunDestroysTheMainWindow) {
    Script script;
    HWND main = nullptr;
    // The step is only queued here and runs inside RunEditor, which returns when the editor has
    // ended. The handle is kept outside the step so that it can be checked afterwards.
    script.Then([&] {
        main = MainWindow();
        EXPECT_TRUE(ChooseMenu(main, "&App", "Exit"));
    });
    EXPECT_EQ(RunEditor(), 0);
    EXPECT_FALSE(script.RanOut());
    EXPECT_FALSE(IsWindow(main));
    EXPECT_EQ(MainWindow(), nullptr);
}

TEST(cBrelAppTest, CloseBoxEndsTheRunWithZero) {
    Script script;
    HWND main = nullptr;
    script.Then([&] {
        main = MainWindow();
        EXPECT_TRUE(CloseWithCloseBox(main));
        EXPECT_FALSE(IsWindow(main)) << "closing destroys at once, asking nothing";
    });
    EXPECT_EQ(RunEditor(), 0);
    EXPECT_FALSE(script.RanOut());
    EXPECT_EQ(MainWindow(), nullptr);
}

TEST(cBrelAppTest, MainWindowOpensTopLeftOneMenuBarShorterThanTheFullScreenMetric) {
    Script script;
    script.Then([] {
        HWND main = MainWindow();
        RECT outer;
        ASSERT_TRUE(GetWindowRect(main, &outer));
        EXPECT_EQ(outer.left, 0);
        EXPECT_EQ(outer.top, 0);
        RECT client;
        GetClientRect(main, &client);
        EXPECT_EQ(client.right, GetSystemMetrics(SM_CXFULLSCREEN));
        EXPECT_EQ(client.bottom, GetSystemMetrics(SM_CYFULLSCREEN) - GetSystemMetrics(SM_CYMENU));
        char title[64];
        GetWindowTextA(main, title, sizeof(title));
        EXPECT_STREQ(title, "Zarn Map Editor");
        EXPECT_TRUE(IsWindowVisible(main));
        EXPECT_EQ(GetMenuItemCount(GetMenu(main)), 6);
        EXPECT_TRUE(CloseWithCloseBox(main));
    });
    EXPECT_EQ(RunEditor(), 0);
}

TEST(cBrelAppTest, CommandsFromAcceleratorsAndEntriesWithoutActionDoNothing) {
    Script script;
    script.Then([] {
        // The high word of WM_COMMAND's wParam is 1 for an accelerator and 0 for a menu, so even
        // the Exit id must do nothing here. Had it worked, the window would be gone by the next
        // step.
        PostMessageA(MainWindow(), WM_COMMAND, MAKEWPARAM(ID_APP_EXIT, 1), 0);
        EXPECT_TRUE(ChooseMenu(MainWindow(), ID_MAP_PROPERTIES));
        EXPECT_TRUE(ChooseMenu(MainWindow(), ID_TILE_SAVE));
    });
    script.Then([] {
        EXPECT_TRUE(IsWindow(MainWindow())) << "the loop still runs";
        EXPECT_TRUE(CloseWithCloseBox(MainWindow()));
    });
    EXPECT_EQ(RunEditor(), 0);
    // No step left over shows that the run did not end during the first one.
    EXPECT_EQ(script.Pending(), 0u);
    EXPECT_FALSE(script.RanOut());
}

TEST(cBrelAppTest, FailedMainWindowCreationEndsTheRunWithAFailureCode) {
    // A class registered first under the main window's name refuses every window; an earlier
    // run's class of that name goes first, and the refusing one after the run.
    UnregisterClassA("cBrelAppWindow", platform::ModuleInstance());
    WNDCLASSEXA refusing{};
    refusing.cbSize = sizeof(refusing);
    // Answering 0 to WM_NCCREATE makes CreateWindowEx give up and return null, so the editor gets
    // no main window.
    refusing.lpfnWndProc = [](HWND, UINT, WPARAM, LPARAM) -> LRESULT { return 0; };
    refusing.lpszClassName = "cBrelAppWindow";
    ASSERT_NE(RegisterClassExA(&refusing), 0);
    // The hook covers just this run and turns the failure into text that can be compared.
    SetAssertionHook(RecordAssertion);
    EXPECT_EQ(RunEditor(), cBrelApp::kNoMainWindow);
    SetAssertionHook(nullptr);
    UnregisterClassA("cBrelAppWindow", platform::ModuleInstance());
#ifndef NDEBUG
    // Compared only in builds without NDEBUG. The whole list is compared, so a second assertion on
    // the way out would fail the test too.
    EXPECT_EQ(g_assertions, (std::vector<std::string>{"FALSE @ cBrelApp"}));
#endif
}
