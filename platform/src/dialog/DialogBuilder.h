// Makes a dialog window and its controls from a template of the module's resources.
#pragma once

#include <windows.h>

namespace platform {

// The window that owns a dialog of `owner`: its top-level window.
HWND DialogOwner(HWND owner);

// Makes the dialog, its controls placed from dialog units, then gives the procedure
// WM_INITDIALOG. Null when the template is missing, a control cannot be made, or the
// procedure destroyed the dialog.
HWND MakeDialog(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC procedure, LPARAM initParam,
                bool modal);

}  // namespace platform
