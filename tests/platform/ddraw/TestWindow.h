// A plain top-level window of a class the test registers, with a client area of a given size,
// for drawing into its backing image.
#pragma once

#include <platform_testing.h>

class TestWindow {
public:
    TestWindow(int clientWidth, int clientHeight) {
        WNDCLASSEXA windowClass{};
        windowClass.cbSize = sizeof(windowClass);
        windowClass.lpfnWndProc = DefWindowProcA;
        windowClass.hbrBackground = reinterpret_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
        windowClass.lpszClassName = "LayerGraphicsTestWindow";
        RegisterClassExA(&windowClass);  // already there after the first window of the program
        RECT frame = {0, 0, clientWidth, clientHeight};
        AdjustWindowRectEx(&frame, WS_OVERLAPPEDWINDOW, FALSE, 0);
        handle = CreateWindowExA(0, windowClass.lpszClassName, "Test", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 30, 20,
                                 frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr, nullptr, nullptr);
        testing_window::PumpMessages();
    }

    ~TestWindow() {
        DestroyWindow(handle);
        testing_window::PumpMessages();
    }

    TestWindow(const TestWindow&) = delete;
    TestWindow& operator=(const TestWindow&) = delete;

    // Where the client area's top-left corner is on the screen.
    POINT ClientOrigin() const {
        POINT origin = {0, 0};
        ClientToScreen(handle, &origin);
        return origin;
    }

    std::uint32_t Pixel(int x, int y) const { return testing_window::ClientPixel(handle, x, y) & 0x00FFFFFF; }

    HWND handle = nullptr;
};
