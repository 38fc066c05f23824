#include "dialog/ModalLoop.h"

namespace platform {

bool RunModalLoop(const std::function<bool()>& done) {
    MSG message;
    while (!done()) {
        if (GetMessageA(&message, nullptr, 0, 0) <= 0) {
            PostQuitMessage(static_cast<int>(message.wParam));
            return false;
        }
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return true;
}

// A message posted to no window goes to the thread's queue and ends its wait.
void WakeModalLoop() { PostMessageA(nullptr, WM_NULL, 0, 0); }

OwnerDisabled::OwnerDisabled(HWND owner) : owner_(owner), wasEnabled_(owner && IsWindowEnabled(owner)) {
    if (wasEnabled_) EnableWindow(owner_, FALSE);
}

OwnerDisabled::~OwnerDisabled() {
    if (wasEnabled_) EnableWindow(owner_, TRUE);
}

}  // namespace platform
