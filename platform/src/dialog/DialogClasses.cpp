#include "dialog/DialogClasses.h"

#include "dialog/DialogEvents.h"
#include "dialog/DialogHosts.h"
#include "dialog/DialogTable.h"
#include "window/Window.h"
#include "window/WindowClass.h"
#include "window/WindowHost.h"

namespace platform {

namespace {

// A handled message returns what the dialog procedure said for WM_INITDIALOG (whether to set
// the focus) and 0 for the others; unhandled ones get the dialog's default processing.
LRESULT CALLBACK DialogWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    Dialog* dialog = FindDialog(window);
    if (dialog && dialog->procedure) {
        const INT_PTR handled = dialog->procedure(window, message, wParam, lParam);
        if (message == WM_INITDIALOG) return handled;
        if (handled) return 0;
    }
    switch (message) {
    case WM_CLOSE:
        PressCancel(window);
        return 0;
    case WM_NCDESTROY:
        RemoveDialog(window);
        break;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

// Setting an edit's text, by the program or the user, tells its dialog with EN_CHANGE.
LRESULT CALLBACK EditWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const LRESULT result = DefWindowProcA(window, message, wParam, lParam);
    if (message == WM_SETTEXT && result)
        SendMessageA(GetParent(window), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(window), EN_CHANGE),
                     reinterpret_cast<LPARAM>(window));
    return result;
}

LRESULT CALLBACK ControlWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcA(window, message, wParam, lParam);
}

// A button keeps a radio button's state; its host shows it.
LRESULT CALLBACK ButtonWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    Window* record = FindWindow(window);
    if (record && message == BM_GETCHECK) return static_cast<LRESULT>(record->check);
    if (record && message == BM_SETCHECK) {
        record->check = wParam;
        if (record->host) record->host->UpdateCheck();
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

void Register(const char* name, WNDPROC procedure, int colour, HostFactory factory) {
    WNDCLASSEXA info{};
    info.cbSize = sizeof info;
    info.style = CS_DBLCLKS;
    info.lpfnWndProc = procedure;
    info.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(colour + 1));
    info.lpszClassName = name;
    RegisterClassExA(&info);
    SetClassHostFactory(name, factory);
}

}  // namespace

void RegisterDialogClasses() {
    if (FindWindowClass(kDialogClass)) return;
    Register(kDialogClass, DialogWindowProc, COLOR_BTNFACE, CreateDialogHost);
    Register("BUTTON", ButtonWindowProc, COLOR_BTNFACE, CreateButtonHost);
    Register("EDIT", EditWindowProc, COLOR_WINDOW, CreateEditHost);
    Register("STATIC", ControlWindowProc, COLOR_BTNFACE, CreateStaticHost);
}

}  // namespace platform
