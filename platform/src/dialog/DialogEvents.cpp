/*
 * Turns what the user does to a control into a WM_COMMAND for the parent window, which has handled
 * it by the time the call returns. Clicks and edits report their own control, while Enter and
 * Escape start from an id and look the button up first.
 */
#include "dialog/DialogEvents.h"

#include "window/Window.h"
#include "window/WindowClass.h"

#include <strings.h>

namespace platform {

namespace {

void SendCommand(HWND dialog, int id, WORD code, HWND control) {
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, code), reinterpret_cast<LPARAM>(control));
}

// A command a key stands for goes nowhere while the button that gives it is disabled.
void PressButtonOf(HWND dialog, int id) {
    HWND control = GetDlgItem(dialog, id);
    // Only a disabled button blocks the command. With no such control it still goes out, with a
    // null handle, so Escape works in a dialog without a Cancel button.
    if (control && !IsWindowEnabled(control)) return;
    SendCommand(dialog, id, BN_CLICKED, control);
}

bool IsDefaultPushButton(const Window& control) {
    return strcasecmp(control.windowClass->name.c_str(), "BUTTON") == 0 &&
           (control.style & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
}

int DefaultButtonId(HWND dialog) {
    if (const Window* window = FindWindow(dialog))
        for (HWND child : window->children)
            if (const Window* control = FindWindow(child); control && IsDefaultPushButton(*control))
                return static_cast<int>(control->id);
    return IDOK;
}

}  // namespace

void ButtonClicked(HWND button) { SendCommand(GetParent(button), GetDlgCtrlID(button), BN_CLICKED, button); }

void EditChangedByUser(HWND edit, const std::string& text) {
    Window* window = FindWindow(edit);
    if (!window) return;
    // Written straight into the record, since WM_SETTEXT would make EditWindowProc send an
    // EN_CHANGE of its own. It comes before the notification so that the handler finds the new
    // text.
    window->text = text;
    SendCommand(window->parent, static_cast<int>(window->id), EN_CHANGE, edit);
}

void PressDefaultButton(HWND dialog) { PressButtonOf(dialog, DefaultButtonId(dialog)); }

void PressCancel(HWND dialog) { PressButtonOf(dialog, IDCANCEL); }

}  // namespace platform
