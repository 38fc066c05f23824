/*
 * Answers the dialog item calls from the window records: a control is found by scanning its
 * dialog's children for the id, and the text calls pass the handle found to the ordinary window
 * text functions.
 */
#include "dialog/DialogTable.h"
#include "dialog/DialogUnits.h"
#include "window/Window.h"

using namespace platform;

// Converts in place, scaling edges rather than sizes: with a horizontal base unit of 6, left 7
// becomes 42 / 4, rounded to 11.
BOOL WINAPI MapDialogRect(HWND dialog, LPRECT rect) {
    const Dialog* found = FindDialog(dialog);
    if (!found || !rect) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    *rect = DialogUnitsToPixels(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top,
                                TemplateBaseUnits(*found->dialogTemplate));
    return TRUE;
}

HWND WINAPI GetDlgItem(HWND dialog, int id) {
    const Window* window = FindWindow(dialog);
    if (!window) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return nullptr;
    }
    // Looks at direct children only; when ids repeat, the first child in the list wins.
    for (HWND child : window->children)
        if (const Window* control = FindWindow(child); control && static_cast<int>(control->id) == id) return child;
    SetLastError(ERROR_CONTROL_ID_NOT_FOUND);
    return nullptr;
}

int WINAPI GetDlgCtrlID(HWND control) {
    const Window* window = FindWindow(control);
    return window && window->IsChild() ? static_cast<int>(window->id) : 0;
}

UINT WINAPI GetDlgItemTextA(HWND dialog, int id, LPSTR buffer, int capacity) {
    HWND control = GetDlgItem(dialog, id);
    if (!control) {
        // Leaves an empty string, so a caller that ignores the result does not read old contents.
        if (buffer && capacity > 0) buffer[0] = '\0';
        return 0;
    }
    return static_cast<UINT>(GetWindowTextA(control, buffer, capacity));
}

BOOL WINAPI SetDlgItemTextA(HWND dialog, int id, LPCSTR text) {
    HWND control = GetDlgItem(dialog, id);
    return control ? SetWindowTextA(control, text) : FALSE;
}
