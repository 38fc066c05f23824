// The on-screen form of a message box (the Qt side).
#pragma once

#include <windows.h>

#include <memory>

namespace platform {

class MessageBoxHost {
public:
    virtual ~MessageBoxHost() = default;
    // The button the user chose (IDOK, IDCANCEL, IDYES, IDNO), or 0 while the box is open.
    virtual int Answer() const = 0;
};

// Shows a box over `owner` (or alone); when the user answers it, a WM_NULL is posted so that a
// waiting loop looks again.
std::unique_ptr<MessageBoxHost> OpenMessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT type);

}  // namespace platform
