// Accelerator tables: key combinations turned into commands before the key reaches a window.
#include "window/HandleTable.h"

#include <vector>

namespace platform {

namespace {

struct AcceleratorTable {
    std::vector<ACCEL> entries;
};

HandleTable<AcceleratorTable, HACCEL>& Tables() {
    static HandleTable<AcceleratorTable, HACCEL> table(0x30010);
    return table;
}

// A held key sets the top bit of the SHORT, making it negative; the toggle bit alone does not.
bool IsDown(int virtualKey) { return GetKeyState(virtualKey) < 0; }

// A virtual-key entry matches its key with exactly its modifier keys held.
bool Matches(const ACCEL& entry, WPARAM key) {
    if (!(entry.fVirt & FVIRTKEY) || entry.key != key) return false;
    // An entry with FCONTROL alone fails when Shift is held too: IsDown(VK_SHIFT) is true while
    // its FSHIFT bit is clear. Ctrl+S and Ctrl+Shift+S can therefore be separate entries.
    return IsDown(VK_SHIFT) == ((entry.fVirt & FSHIFT) != 0) && IsDown(VK_CONTROL) == ((entry.fVirt & FCONTROL) != 0) &&
           IsDown(VK_MENU) == ((entry.fVirt & FALT) != 0);
}

}  // namespace

}  // namespace platform

using namespace platform;

HACCEL WINAPI CreateAcceleratorTableA(LPACCEL entries, int count) {
    if (!entries || count <= 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    auto table = std::make_unique<AcceleratorTable>();
    // The entries are copied, so the caller may free or reuse its array afterwards.
    table->entries.assign(entries, entries + count);
    return Tables().Add(std::move(table));
}

BOOL WINAPI DestroyAcceleratorTable(HACCEL handle) {
    if (!Tables().Find(handle)) return FALSE;
    Tables().Remove(handle);
    return TRUE;
}

// Returns 1 when the key became a command, which tells the message loop not to dispatch it as
// well. The first matching entry wins.
int WINAPI TranslateAcceleratorA(HWND window, HACCEL handle, LPMSG msg) {
    const AcceleratorTable* table = Tables().Find(handle);
    if (!table || !msg || msg->message != WM_KEYDOWN || !IsWindow(window)) return 0;
    for (const ACCEL& entry : table->entries) {
        if (!Matches(entry, msg->wParam)) continue;
        // The 1 in the high word marks the command as coming from an accelerator. Nothing reads
        // the table after this call, so the handler may destroy it.
        SendMessageA(window, WM_COMMAND, MAKEWPARAM(entry.cmd, 1), 0);
        return 1;
    }
    return 0;
}
