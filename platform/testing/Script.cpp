/*
 * Runs queued steps one at a time as the message loop falls idle. When the queue is empty it posts
 * a single quit message, and after that it reports that it has nothing to do.
 */
#include <testing/window.h>

#include "window/Messages.h"

namespace testing_window {

Script::Script() {
    platform::SetIdleHandler([this] { return RunNext(); });
}

Script::~Script() { platform::SetIdleHandler(nullptr); }

Script& Script::Then(std::function<void()> step) {
    steps_.push_back(std::move(step));
    return *this;
}

bool Script::RunNext() {
    if (!steps_.empty()) {
        // Taken off the queue before it runs: a step may pump messages and so enter RunNext again,
        // or add steps.
        std::function<void()> step = std::move(steps_.front());
        steps_.pop_front();
        step();
        return true;
    }
    if (ranOut_) return false;
    ranOut_ = true;
    PostQuitMessage(kRanOutExitCode);
    return true;
}

void PumpMessages() {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            // Left for the test to find, as a loop of the program would.
            PostQuitMessage(static_cast<int>(msg.wParam));
            return;
        }
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

}  // namespace testing_window
