/*
 * Runs modal dialogs to their end and opens modeless ones, both on windows built by MakeDialog.
 * EndDialog destroys nothing: it records the result, marks the dialog ended and wakes the loop,
 * and DialogBoxParamA then reads the result and destroys the window.
 */
#include "dialog/DialogBuilder.h"
#include "dialog/DialogTable.h"
#include "dialog/ModalLoop.h"

using namespace platform;

namespace {

// A missing record counts as ended, so the loop also stops when the dialog is gone without
// EndDialog.
bool Ended(HWND window) {
    const Dialog* dialog = FindDialog(window);
    return !dialog || dialog->ended;
}

}  // namespace

INT_PTR WINAPI DialogBoxParamA(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC dialogProc,
                               LPARAM initParam) {
    HWND window = MakeDialog(instance, templateName, owner, dialogProc, initParam, true);
    if (!window) return -1;
    INT_PTR result = 0;
    {
        // The owner is enabled again before the dialog goes, so that it becomes active.
        OwnerDisabled disabled(DialogOwner(owner));
        // The procedure may have called EndDialog during WM_INITDIALOG; such a dialog is not
        // shown.
        if (!Ended(window)) ShowWindow(window, SW_SHOW);
        RunModalLoop([window] { return Ended(window); });
        if (const Dialog* dialog = FindDialog(window)) result = dialog->result;
    }
    if (IsWindow(window)) DestroyWindow(window);
    return result;
}

HWND WINAPI CreateDialogParamA(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC dialogProc,
                               LPARAM initParam) {
    HWND window = MakeDialog(instance, templateName, owner, dialogProc, initParam, false);
    // MakeDialog creates the window without WS_VISIBLE, so the template's wish is honoured here.
    if (window && (FindDialog(window)->dialogTemplate->style & WS_VISIBLE)) ShowWindow(window, SW_SHOW);
    return window;
}

BOOL WINAPI EndDialog(HWND window, INT_PTR result) {
    Dialog* dialog = FindDialog(window);
    if (!dialog) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    dialog->result = result;
    dialog->ended = true;
    ShowWindow(window, SW_HIDE);
    WakeModalLoop();
    return TRUE;
}
