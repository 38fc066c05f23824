// For tests only: the scripted user in dialogs and file dialogs. Like the functions of
// testing/window.h these act at once with real Qt input; call them inside Script steps while a
// dialog runs. Texts are what the user reads and types, in UTF-8 (the program's code page 949
// decoded); paths are the file system's bytes.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace testing_dialog {

// The newest dialog window on screen, or null when none is.
HWND OpenDialog();

// What a control of the dialog shows: an edit's or a label's text, a button's or a group
// box's caption (a multi-line edit's lines joined by CR LF). Empty for a missing control.
std::string ItemText(HWND dialog, int id);

// Gives the control the keyboard focus, selects what it holds and types `text` over it key by
// key (an empty text deletes the selection). False for a missing control.
bool TypeInto(HWND dialog, int id, const std::string& text);

// Clicks a button of the dialog with the mouse. False for a missing or hidden control.
bool ClickButton(HWND dialog, int id);

// Presses and releases a key (VK_RETURN, VK_ESCAPE, VK_TAB, VK_SPACE) where the dialog's
// keyboard focus is, or on the dialog itself when no control has it.
bool PressKey(HWND dialog, int virtualKey);

// Clicks the dialog's close box.
bool CloseDialog(HWND dialog);

// The open or save dialog on screen now.
struct FileDialogInfo {
    std::string title;
    std::vector<std::string> filters;  // the descriptions, in order
    int filterIndex;                   // 0-based, the filter chosen
    std::string folder;                // the folder shown
    std::string name;                  // the file-name field
    std::string warning;               // a warning shown over the dialog, empty when none
};
// False when no file dialog is open.
bool OpenFileDialog(FileDialogInfo* info);

// Types `path` (absolute, or relative to the folder shown) into the file-name field and
// presses Enter. A name the dialog refuses leaves it open with a warning. False when no file
// dialog is open.
bool AnswerFileDialog(const std::string& path);

// Chooses the filter at `index` (0-based). False when there is none.
bool ChooseFileFilter(int index);

// Cancels the open file dialog (its warning, if one is shown, goes with it).
bool CancelFileDialog();

}  // namespace testing_dialog
