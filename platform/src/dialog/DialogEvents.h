// What the Qt hosts of dialogs and controls report to the dialog manager; all of it is sent to
// the dialog at once, as the platform sends dialog notifications.
#pragma once

#include <windows.h>

#include <string>

namespace platform {

// A push button was clicked: BN_CLICKED to its dialog.
void ButtonClicked(HWND button);

// The user changed an edit's text (now `text`, code page 949): EN_CHANGE to its dialog.
void EditChangedByUser(HWND edit, const std::string& text);

// Enter: the default push button's command, IDOK when the dialog has none.
void PressDefaultButton(HWND dialog);

// Escape, and the close box through WM_CLOSE: the IDCANCEL command.
void PressCancel(HWND dialog);

}  // namespace platform
