/*
 * Ties dialog windows to cDialog objects and wraps access to their items. DoModal and
 * CreateModeless put the object in g_pWindowBeingCreated first, because messages arrive before the
 * creating call returns. StaticDlgProc binds the object to the window on the first of them and
 * passes each message on to DlgProc. The item methods work through the handle stored there.
 */
#include "Tool/window/cDialog.h"

#include "Tool/window/cApp.h"

#include <climits>
#include <cstdio>
#include <cstdlib>

cDialog::cDialog() = default;

cDialog::~cDialog() = default;

LRESULT cDialog::WndProc(UINT message, WPARAM wParam, LPARAM lParam) { return DefaultProc(message, wParam, lParam); }

INT_PTR cDialog::DoModal(cApp* app, int templateNumber, cWindow* parent) {
    g_pWindowBeingCreated = this;
    const INT_PTR result = DialogBoxParamA(app->GetInstance(), MAKEINTRESOURCEA(templateNumber),
                                           parent ? parent->GetHandle() : nullptr, StaticDlgProc, 0);
    // The dialog window is gone now, and no message of the dialog path cleared the handle.
    m_hWnd = nullptr;
    return result;
}

bool cDialog::CreateModeless(cApp* app, int templateNumber, cWindow* parent) {
    g_pWindowBeingCreated = this;
    return CreateDialogParamA(app->GetInstance(), MAKEINTRESOURCEA(templateNumber),
                              parent ? parent->GetHandle() : nullptr, StaticDlgProc, 0) != nullptr;
}

INT_PTR CALLBACK cDialog::StaticDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* dialog = reinterpret_cast<cDialog*>(GetWindowLongPtrA(window, GWL_USERDATA));
    if (!dialog) {
        // The user data is 0 until the first message, which takes the object waiting in the
        // global; later messages find it in the window itself, so the global can then serve
        // another dialog.
        dialog = static_cast<cDialog*>(g_pWindowBeingCreated);
        SetWindowLongPtrA(window, GWL_USERDATA, reinterpret_cast<LONG_PTR>(dialog));
        dialog->m_hWnd = window;
    }
    return dialog->DlgProc(message, wParam, lParam);
}

// DoModal returns the value given here.
BOOL cDialog::End(INT_PTR result) { return EndDialog(m_hWnd, result); }

UINT cDialog::GetItemText(int id, char* buffer, int capacity) { return GetDlgItemTextA(m_hWnd, id, buffer, capacity); }

bool cDialog::SetItemText(int id, const char* text) { return SetDlgItemTextA(m_hWnd, id, text) == 1; }

int cDialog::GetItemInt(int id) {
    char text[256] = {};
    // An empty field gives 0, "12abc" gives 12 and "3000000000" gives 2147483647.
    GetItemText(id, text, sizeof text);
    // atoi's rules; a number beyond the int range stops at its end instead of being undefined.
    const long long value = std::strtoll(text, nullptr, 10);
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

bool cDialog::SetItemInt(int id, int value) {
    char text[256];
    std::snprintf(text, sizeof text, "%d", value);
    return SetItemText(id, text);
}
