/*
 * Supplies the dialog that tests run and notes in a Probe what its procedure receives. Run
 * registers the template and passes the Probe's address to DialogBoxParamA as the initialisation
 * value. WM_INITDIALOG stores that address in the window's user data, where later messages find
 * it; messages that arrive earlier find null and go unrecorded. The caller owns the Probe, which
 * must outlive the dialog.
 */
#include "ProbeDialog.h"

#include <resources/DialogTemplate.h>
#include <resources/Registry.h>

namespace probe {

namespace {

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;

const platform::DialogItemTemplate kItems[] = {
    {"EDIT", "12", kNumberEdit, kChild | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 0, 10, 10, 60, 14},
    {"EDIT", "", kDigitsEdit, kChild | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL | ES_NUMBER, 0, 10, 30, 60, 14},
    {"STATIC", "Label", kLabel, kChild | SS_LEFT, 0, 80, 10, 40, 8},
    {"BUTTON", "OK", IDOK, kChild | BS_DEFPUSHBUTTON | WS_TABSTOP, 0, 130, 7, 50, 14},
    {"BUTTON", "Cancel", IDCANCEL, kChild | BS_PUSHBUTTON | WS_TABSTOP, 0, 130, 24, 50, 14},
    {"BUTTON", "Apply", kApply, kChild | BS_PUSHBUTTON | WS_TABSTOP, 0, 130, 41, 50, 14},
    {"EDIT", "", kTextBox, kChild | ES_MULTILINE | ES_READONLY | ES_AUTOHSCROLL, WS_EX_STATICEDGE, 10, 50, 100, 40},
};

const platform::DialogTemplate kDialog = {
    platform::DialogForm::Standard, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT, 0,
    0, 0, 190, 100, "Probe", 8, "MS Sans Serif", kItems, static_cast<int>(std::size(kItems))};

Probe* ProbeOf(HWND dialog) { return reinterpret_cast<Probe*>(GetWindowLongPtrA(dialog, GWL_USERDATA)); }

}  // namespace

void RegisterTemplate() { platform::RegisterDialogTemplate(kInstance, kTemplate, &kDialog); }

INT_PTR CALLBACK Procedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        SetWindowLongPtrA(dialog, GWL_USERDATA, lParam);
        Probe* probe = reinterpret_cast<Probe*>(lParam);
        probe->initParam = lParam;
        // These are the first and the last entries of kItems, so finding both shows that the table
        // was worked through before WM_INITDIALOG.
        probe->controlsAtInit = GetDlgItem(dialog, kNumberEdit) && GetDlgItem(dialog, kTextBox);
        char text[16] = {};
        GetDlgItemTextA(dialog, kNumberEdit, text, sizeof text);
        probe->numberTextAtInit = text;
    }
    Probe* probe = ProbeOf(dialog);
    if (!probe) return FALSE;
    probe->messages.push_back(message);
    if (message == WM_COMMAND) {
        const int id = LOWORD(wParam);
        probe->commands.push_back({id, HIWORD(wParam), reinterpret_cast<HWND>(lParam)});
        // Once a command finds the owner disabled, the flag stays false for the rest of the run.
        if (probe->owner) probe->ownerEnabledWhileOpen = probe->ownerEnabledWhileOpen && IsWindowEnabled(probe->owner);
        // Edit controls send WM_COMMAND too, so the notification code is checked along with the
        // identifier.
        if (HIWORD(wParam) == BN_CLICKED && (id == IDOK || id == IDCANCEL || (id == kApply && probe->endOnApply))) {
            EndDialog(dialog, id);
            return TRUE;
        }
    }
    // FALSE leaves the message to the dialog manager's own handling. For WM_INITDIALOG it also
    // means that the manager does not set the default focus.
    return FALSE;
}

INT_PTR Run(Probe& probe, HWND owner) {
    RegisterTemplate();
    probe.owner = owner;
    return DialogBoxParamA(kInstance, MAKEINTRESOURCEA(kTemplate), owner, Procedure, reinterpret_cast<LPARAM>(&probe));
}

}  // namespace probe
