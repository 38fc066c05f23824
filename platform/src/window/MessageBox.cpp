/*
 * Runs a modal box as a message loop of its own: the owner is disabled, messages for all windows
 * are still dispatched, and the loop ends on an answer or on quit.
 */
#include "window/MessageBoxHost.h"

using namespace platform;

int WINAPI MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
    if (owner && !IsWindow(owner)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    // An owner that was already disabled stays so afterwards.
    bool ownerWasEnabled = owner && IsWindowEnabled(owner);
    if (ownerWasEnabled) EnableWindow(owner, FALSE);
    std::unique_ptr<MessageBoxHost> box = OpenMessageBox(owner, text ? text : "", caption ? caption : "Error", type);
    MSG msg;
    while (!box->Answer()) {
        if (GetMessageA(&msg, nullptr, 0, 0) <= 0) {
            // A quit message ends the box; the loop outside must still see it.
            PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    int answer = box->Answer();
    box.reset();
    if (ownerWasEnabled && IsWindow(owner)) EnableWindow(owner, TRUE);
    // Without an answer, a box with only OK counts as confirmed and others as cancelled.
    return answer ? answer : ((type & MB_TYPEMASK) == MB_OK ? IDOK : IDCANCEL);
}
