/*
 * Shows m_Value in the field and closes on OK only when ReadValue accepts what was typed; Cancel
 * leaves m_Value as it was.
 */
#include "dialogs/cCellValueDialog.h"

#include "res/ResourceIds.h"

#include <charconv>
#include <cstring>

namespace {

constexpr unsigned long kLargest = 65535;

}  // namespace

cCellValueDialog::cCellValueDialog() : m_Value(0) {}

BOOL cCellValueDialog::DlgProc(UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_INITDIALOG) {
        SetItemInt(IDC_CELL_VALUE, m_Value);
        return FALSE;
    }
    if (message != WM_COMMAND) return FALSE;
    const int id = LOWORD(wParam);
    if (id == IDOK) {
        if (ReadValue())
            End(IDOK);
        else
            MessageBox("The cell value must be a whole number from 0 to 65535.", "Error", MB_OK);
        return TRUE;
    }
    if (id == IDCANCEL) {
        End(IDCANCEL);
        return TRUE;
    }
    return FALSE;
}

// The whole field is the number, in decimal digits only.
bool cCellValueDialog::ReadValue() {
    char text[16];
    const UINT length = GetItemText(IDC_CELL_VALUE, text, sizeof text);
    unsigned long value = 0;
    const auto [end, error] = std::from_chars(text, text + length, value);
    // A length of 15 fills the buffer and may be a text cut short, so it is refused. Of the rest,
    // "12a" stops before the end, "-1" is no unsigned number, and "70000" parses but exceeds
    // kLargest.
    if (length == 0 || length >= sizeof text - 1 || error != std::errc() || end != text + length || value > kLargest)
        return false;
    m_Value = static_cast<std::uint16_t>(value);
    return true;
}
