// The dialog manager's record of each dialog window, beside the window's own record.
#pragma once

#include <resources/DialogTemplate.h>

#include <windows.h>

namespace platform {

struct Dialog {
    HWND handle = nullptr;
    const DialogTemplate* dialogTemplate = nullptr;
    HINSTANCE instance = nullptr;
    DLGPROC procedure = nullptr;  // set once the controls exist, so WM_INITDIALOG comes first
    bool modal = false;
    bool ended = false;           // EndDialog was called
    INT_PTR result = 0;           // the value given to EndDialog
};

// The dialog of a window handle; null for a window that is no dialog.
Dialog* FindDialog(HWND handle);
Dialog& AddDialog(HWND handle);
void RemoveDialog(HWND handle);

}  // namespace platform
