/*
 * Gives the window tests a class whose procedure logs each message, hands it to an optional
 * override and then to default processing. The log and the override are static, because the
 * procedure has no fixture object to ask, and so they outlive a single test. SetUp therefore
 * empties both, and TearDown destroys the windows and drains the queue before the next test
 * starts.
 */
#include "WindowFixture.h"

namespace {

LRESULT CALLBACK RecordingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    WindowTest::Log().push_back({window, message, wParam, lParam});
    LRESULT result = 0;
    // The message is logged already, so one the override answers still shows up in Messages. The
    // first check is needed because calling an empty std::function throws.
    if (WindowTest::Override() && WindowTest::Override()(window, message, wParam, lParam, result)) return result;
    return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

std::vector<RecordedMessage>& WindowTest::Log() {
    static std::vector<RecordedMessage> log;
    return log;
}

std::function<bool(HWND, UINT, WPARAM, LPARAM, LRESULT&)>& WindowTest::Override() {
    static std::function<bool(HWND, UINT, WPARAM, LPARAM, LRESULT&)> override;
    return override;
}

void WindowTest::SetUp() {
    WNDCLASSEXA windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.style = CS_DBLCLKS;
    windowClass.lpfnWndProc = RecordingProc;
    // Win32 takes a system colour in place of a brush only as its index plus one, since zero means
    // no brush.
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_APPWORKSPACE + 1);
    windowClass.lpszClassName = kClass;
    RegisterClassExA(&windowClass);  // already there after the first test of the program
    Log().clear();
    Override() = nullptr;
}

void WindowTest::TearDown() {
    // Must come first: destroying windows sends messages, and the override may refer to locals of
    // the test that has just ended.
    Override() = nullptr;
    for (HWND window : windows_)
        if (IsWindow(window)) DestroyWindow(window);
    testing_window::PumpMessages();
    MSG msg;
    // Drops what is still queued without dispatching it; a quit message left here would end the
    // next test's RunLoop at once.
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    }
}

HWND WindowTest::CreateTopLevel(int clientWidth, int clientHeight, DWORD style) {
    RECT rect{0, 0, clientWidth, clientHeight};
    AdjustWindowRectEx(&rect, style, FALSE, 0);
    HWND window = CreateWindowExA(0, kClass, "Test", style | WS_VISIBLE, 20, 20, rect.right - rect.left,
                                  rect.bottom - rect.top, nullptr, nullptr, nullptr, nullptr);
    // Only top-level windows are kept, as destroying one destroys its children too.
    windows_.push_back(window);
    return window;
}

HWND WindowTest::CreateChild(HWND parent, DWORD style, int clientWidth, int clientHeight) {
    RECT rect{0, 0, clientWidth, clientHeight};
    AdjustWindowRectEx(&rect, style, FALSE, 0);
    return CreateWindowExA(0, kClass, "Child", style, 10, 10, rect.right - rect.left, rect.bottom - rect.top, parent,
                           nullptr, nullptr, nullptr);
}

std::vector<RecordedMessage> WindowTest::Messages(UINT message, HWND window) const {
    // The result is a copy, so it stays valid while later messages make the log grow.
    std::vector<RecordedMessage> found;
    for (const RecordedMessage& each : Log())
        if (each.message == message && (!window || each.window == window)) found.push_back(each);
    return found;
}

int WindowTest::RunLoop() {
    MSG msg;
    // GetMessageA returns 0 for the quit message, whose wParam is the exit code returned below.
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return static_cast<int>(msg.wParam);
}
