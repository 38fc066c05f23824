/*
 * Fills the text field from g_HelpText when the dialog starts, and closes on OK or Cancel with
 * that ID.
 */
#include "dialogs/cHelpDialog.h"

#include "res/HelpText.h"
#include "res/ResourceIds.h"

cHelpDialog::cHelpDialog() = default;

BOOL cHelpDialog::DlgProc(UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_INITDIALOG) {
        SetItemText(IDC_HELP_TEXT, g_HelpText);
        return FALSE;
    }
    if (message == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
        End(LOWORD(wParam));
        return TRUE;
    }
    return FALSE;
}
