/*
 * Closes the dialog on OK or Cancel with that ID, leaving other messages unhandled.
 */
#include "dialogs/cAboutDialog.h"

cAboutDialog::cAboutDialog() = default;

BOOL cAboutDialog::DlgProc(UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
        End(LOWORD(wParam));
        return TRUE;
    }
    return FALSE;
}
