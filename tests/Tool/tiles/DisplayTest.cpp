#include "Tool/tiles/DisplayTest.h"

#include <ddraw.h>
#include <platform_testing.h>

#include "Tool/cDisplay.h"

namespace {

constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 480;

LRESULT CALLBACK TestWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcA(window, message, wParam, lParam);
}

HWND CreateTestWindow() {
    static const char* const kClassName = "TileTestWindow";
    static bool registered = false;
    if (!registered) {
        WNDCLASSEXA windowClass = {};
        windowClass.cbSize = sizeof(windowClass);
        windowClass.lpfnWndProc = TestWindowProc;
        windowClass.lpszClassName = kClassName;
        registered = RegisterClassExA(&windowClass) != 0;
    }
    return CreateWindowExA(0, kClassName, "Tiles", WS_OVERLAPPEDWINDOW, 0, 0, 400, 300, nullptr, nullptr, nullptr,
                           nullptr);
}

}  // namespace

void DisplayTest::SetUp() {
    testing_display::Reset();
    testing_display::UseSize(kScreenWidth, kScreenHeight);
    window = CreateTestWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(g_Display.Init(window));
    ASSERT_TRUE(g_Display.SetCooperativeLevel(DDSCL_NORMAL));
    ASSERT_TRUE(g_Display.CreateSurfaces(kScreenWidth, kScreenHeight, false));
}

void DisplayTest::TearDown() {
    for (cPicture& target : targets) target.Release();
    targets.clear();
    g_Display.ReleaseSurfaces();
    g_Display.Release();
    if (window != nullptr) DestroyWindow(window);
    testing_display::Reset();
}

cPicture& DisplayTest::MakeTarget(int width, int height) {
    cPicture& target = targets.emplace_back();
    EXPECT_TRUE(target.CreateOffscreen(width, height, DDSCAPS_SYSTEMMEMORY));
    return target;
}
