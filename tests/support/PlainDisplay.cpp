/*
 * Registers one window class on first use, opens windows of it and drives the global g_Display.
 * The window has to exist first, because StartDisplay hands it to Init.
 */
#include "support/PlainDisplay.h"

#include <ddraw.h>

#include "Tool/graphics/cDisplay.h"

namespace test_support {

namespace {

constexpr char kClassName[] = "PlainTestWindow";
constexpr DWORD kStyle = WS_OVERLAPPEDWINDOW;

bool RegisterPlainClass() {
    // The initializer runs once per process, so later windows reuse the class and a failed
    // registration is not retried.
    static const bool registered = [] {
        WNDCLASSEXA windowClass = {};
        windowClass.cbSize = sizeof(windowClass);
        windowClass.lpfnWndProc = DefWindowProcA;
        windowClass.lpszClassName = kClassName;
        return RegisterClassExA(&windowClass) != 0;
    }();
    return registered;
}

}  // namespace

HWND CreatePlainWindow(int clientWidth, int clientHeight) {
    if (!RegisterPlainClass()) return nullptr;
    RECT frame = {0, 0, clientWidth, clientHeight};
    // Grows the rectangle by borders and caption; left and top can turn negative, so the window's
    // size is a difference of sides.
    AdjustWindowRectEx(&frame, kStyle, FALSE, 0);
    HWND window = CreateWindowExA(0, kClassName, "Plain", kStyle, 0, 0, frame.right - frame.left,
                                  frame.bottom - frame.top, nullptr, nullptr, nullptr, nullptr);
    if (window) ShowWindow(window, SW_SHOW);
    return window;
}

// Stops at the first failing step and leaves the earlier ones in place.
const char* StartDisplay(HWND window, int width, int height) {
    if (!g_Display.Init(window)) return "the display manager starts";
    if (!g_Display.SetCooperativeLevel(DDSCL_NORMAL)) return "the normal cooperative level";
    if (!g_Display.CreateSurfaces(width, height, false)) return "the display's surfaces";
    return nullptr;
}

void StopDisplay() {
    g_Display.ReleaseSurfaces();
    g_Display.Release();
}

}  // namespace test_support
