// A window class whose procedure records every message, for tests of the window layer.
#pragma once

#include <platform_testing.h>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

struct RecordedMessage {
    HWND window;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

class WindowTest : public ::testing::Test {
public:
    static std::vector<RecordedMessage>& Log();
    // Called by the recording procedure before default processing; answering true skips it
    // and returns `result`.
    static std::function<bool(HWND, UINT, WPARAM, LPARAM, LRESULT& result)>& Override();

    static constexpr const char* kClass = "RecordingWindow";
    static constexpr DWORD kCaptioned = WS_CHILD | WS_VISIBLE | WS_CAPTION | WS_THICKFRAME | WS_SYSMENU;

protected:

    void SetUp() override;
    void TearDown() override;

    // A visible top-level window of the recording class with the given client size.
    HWND CreateTopLevel(int clientWidth, int clientHeight, DWORD style = WS_OVERLAPPEDWINDOW);
    HWND CreateChild(HWND parent, DWORD style, int clientWidth, int clientHeight);

    // The recorded messages of one kind (of one window, when given).
    std::vector<RecordedMessage> Messages(UINT message, HWND window = nullptr) const;

    // Runs a message loop until a quit message; returns its code.
    static int RunLoop();

    std::vector<HWND> windows_;
};
