/*
 * Routes the main window's messages to their handlers and turns the answers into window results.
 * Register must run before a window of this class is made. Closing goes from WM_CLOSE through the
 * default handling, which destroys the window, to WM_DESTROY, where the posted quit message ends
 * the message loop.
 */
#include "cBrelAppWindow.h"

#include "cBrelApp.h"
#include "res/MenuIds.h"
#include "res/ResourceIds.h"

namespace {

constexpr char kClassName[] = "cBrelAppWindow";

}  // namespace

cBrelAppWindow::cBrelAppWindow() = default;

cBrelAppWindow::~cBrelAppWindow() = default;

const char* cBrelAppWindow::GetClassName() { return kClassName; }

bool cBrelAppWindow::Register() {
    HICON icon = LoadIconA(g_App.GetInstance(), MAKEINTRESOURCEA(IDI_ZARN));
    // A system color stands in for a class brush as its index plus one.
    return RegisterWindowClass(kClassName, CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS, icon, LoadCursorA(nullptr, IDC_ARROW),
                               reinterpret_cast<HBRUSH>(COLOR_APPWORKSPACE + 1), MAKEINTRESOURCEA(IDR_MAINMENU));
}

LRESULT cBrelAppWindow::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    // An answer of -1 makes the creation of the window fail.
    case WM_CREATE: return OnCreate() ? 0 : -1;
    case WM_DESTROY: OnDestroy(); return DefaultProc(message, wParam, lParam);
    case WM_MOVE:
    case WM_SIZE: OnSize(); return 0;
    case WM_PAINT: OnPaint(); return 0;
    // A true answer from OnClose keeps the window open, since it is the default handling that
    // destroys it.
    case WM_CLOSE: return OnClose() ? 0 : DefaultProc(message, wParam, lParam);
    case WM_KEYDOWN:
    case WM_KEYUP: OnKey(); return 0;
    case WM_COMMAND: OnCommand(wParam, lParam); return 0;
    default:
        if (message >= WM_MOUSEMOVE && message <= WM_RBUTTONDBLCLK) {
            OnMouse();
            return 0;
        }
        return DefaultProc(message, wParam, lParam);
    }
}

bool cBrelAppWindow::OnCreate() { return true; }

void cBrelAppWindow::OnDestroy() { PostQuitMessage(0); }

void cBrelAppWindow::OnSize() {}

void cBrelAppWindow::OnPaint() {
    PAINTSTRUCT paint;
    // The pair is needed even with nothing to draw: it marks the window as painted, and without it
    // WM_PAINT would keep coming.
    BeginPaint(paint);
    EndPaint(paint);
}

bool cBrelAppWindow::OnClose() { return false; }

void cBrelAppWindow::OnKey() {}

void cBrelAppWindow::OnCommand(WPARAM wParam, LPARAM) {
    // Accelerators and control notifications carry a nonzero high word.
    if (HIWORD(wParam) != 0) return;
    switch (LOWORD(wParam)) {
    case ID_APP_EXIT: PostQuitMessage(0); break;
    default: break;
    }
}

void cBrelAppWindow::OnMouse() {}
