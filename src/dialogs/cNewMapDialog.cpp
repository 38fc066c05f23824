/*
 * Shows m_Width and m_Height when the dialog starts and reads both back on OK; Cancel leaves them
 * as they were.
 */
#include "dialogs/cNewMapDialog.h"

#include "res/ResourceIds.h"

// A caller that sets no size offers 10 x 10.
cNewMapDialog::cNewMapDialog() : m_Width(10), m_Height(10) {}

BOOL cNewMapDialog::DlgProc(UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_INITDIALOG) {
        SetItemInt(IDC_NEWMAP_WIDTH, m_Width);
        SetItemInt(IDC_NEWMAP_HEIGHT, m_Height);
        return FALSE;
    }
    if (message != WM_COMMAND) return FALSE;
    switch (LOWORD(wParam)) {
    case IDOK:
        m_Width = GetItemInt(IDC_NEWMAP_WIDTH);
        m_Height = GetItemInt(IDC_NEWMAP_HEIGHT);
        End(IDOK);
        return TRUE;
    case IDCANCEL: End(IDCANCEL); return TRUE;
    default: return FALSE;
    }
}
