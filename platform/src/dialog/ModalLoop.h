// The nested message loop of modal dialogs and file dialogs: while one runs, the messages of
// every window are dispatched as in the program's own loop, so other windows go on painting.
#pragma once

#include <windows.h>

#include <functional>

namespace platform {

// Fetches and dispatches messages until `done` answers true. Returns false when a quit
// message arrived first; the quit message is posted again for the outer loop.
bool RunModalLoop(const std::function<bool()>& done);

// Makes a waiting modal loop look at its condition again.
void WakeModalLoop();

// Disables `owner` (when there is one) for its lifetime and enables it again afterwards.
class OwnerDisabled {
public:
    explicit OwnerDisabled(HWND owner);
    ~OwnerDisabled();
    OwnerDisabled(const OwnerDisabled&) = delete;
    OwnerDisabled& operator=(const OwnerDisabled&) = delete;

private:
    HWND owner_;
    bool wasEnabled_;
};

}  // namespace platform
